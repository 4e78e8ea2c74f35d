#pragma once

#include "platform/HostChannel.h"

namespace parlonix::host {

// The host's update channel ("<application id>/updater"). Linux builds have no updater yet, so
// every method, "checkForUpdates" included, answers "not implemented"; the settings screen
// ignores the reply.
class UpdateChannel final : public HostChannel {
public:
    QString name() const override;
    Reply invoke(const QString &method, const QVariant &arguments = {}) override;
};

} // namespace parlonix::host
