#include "host/UpdateChannel.h"

namespace parlonix::host {

QString UpdateChannel::name() const {
    return QString::fromLatin1(kApplicationId) + QStringLiteral("/updater");
}

HostChannel::Reply UpdateChannel::invoke(const QString &, const QVariant &) { return Reply::NotImplemented; }

} // namespace parlonix::host
