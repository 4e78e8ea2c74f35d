#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace parlonix {

namespace LiveSttStatusNs {
Q_NAMESPACE
QML_NAMED_ELEMENT(LiveSttStatus)
// Idle is the controller's before a session and after clearing; the session publishes the rest.
enum class LiveSttStatus { Idle, Connecting, Streaming, Closed, Error };
Q_ENUM_NS(LiveSttStatus)
} // namespace LiveSttStatusNs
using LiveSttStatus = LiveSttStatusNs::LiveSttStatus;

} // namespace parlonix
