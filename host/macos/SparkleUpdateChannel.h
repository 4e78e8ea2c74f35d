#pragma once

#include "platform/HostChannel.h"

namespace parlonix::host {

// The macOS update channel ("<application id>/updater"): "checkForUpdates" hands the check to
// Sparkle, which opens its own update window, and answers success; any other method answers
// "not implemented".
class SparkleUpdateChannel final : public HostChannel {
public:
    // `check` starts Sparkle's check (it does nothing once the application delegate is gone).
    explicit SparkleUpdateChannel(void (^check)(void));
    QString name() const override;
    Reply invoke(const QString &method, const QVariant &arguments = {}) override;

private:
    void (^m_check)(void);
};

} // namespace parlonix::host
