#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace parlonix {

namespace LiveStartErrorNs {
Q_NAMESPACE
QML_NAMED_ELEMENT(LiveStartError)
// Why a live session did not start. MicBusy: the recorder holds the microphone; MicUnavailable:
// the device could not be opened; ConnectTimedOut: the service did not answer in time.
enum class LiveStartError {
    NotSignedIn,
    MicDenied,
    ConnectFailed,
    OutOfMinutes,
    MicBusy,
    MicUnavailable,
    ConnectTimedOut
};
Q_ENUM_NS(LiveStartError)
} // namespace LiveStartErrorNs
using LiveStartError = LiveStartErrorNs::LiveStartError;

// The reason in the UI language.
QString liveStartErrorText(LiveStartError reason);

} // namespace parlonix
