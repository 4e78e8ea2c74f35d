#include "SparkleUpdateChannel.h"

namespace parlonix::host {

SparkleUpdateChannel::SparkleUpdateChannel(void (^check)(void)) : m_check([check copy]) {}

QString SparkleUpdateChannel::name() const {
    return QString::fromLatin1(kApplicationId) + QStringLiteral("/updater");
}

HostChannel::Reply SparkleUpdateChannel::invoke(const QString &method, const QVariant &) {
    if (method != QLatin1String("checkForUpdates")) return Reply::NotImplemented;
    if (m_check) m_check();
    return Reply::Success;
}

} // namespace parlonix::host
