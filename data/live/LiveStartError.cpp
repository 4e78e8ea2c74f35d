#include "data/live/LiveStartError.h"

#include <QCoreApplication>

namespace parlonix {

QString liveStartErrorText(LiveStartError reason) {
    switch (reason) {
    case LiveStartError::NotSignedIn:
        return qtTrId("notSignedIn");
    case LiveStartError::MicDenied:
        return qtTrId("microphoneAccessIsDeniedEnableItIn");
    case LiveStartError::ConnectFailed:
        return qtTrId("couldNotConnectToLive");
    case LiveStartError::OutOfMinutes:
        return qtTrId("outOfMinutes");
    }
    return qtTrId("couldNotConnectToLive");
}

} // namespace parlonix
