#include "data/live/LiveStartError.h"

#include "core/AppLocalizations.h"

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
    case LiveStartError::MicBusy:
        return qtTrId("micBusyRecordingForLive");
    case LiveStartError::MicUnavailable:
        return qtTrId("microphoneNotOpened");
    case LiveStartError::ConnectTimedOut:
        //: Connecting to live transcription took too long; {seconds} is the time waited.
        //% "Could not connect to live transcription: the service did not answer within {seconds} seconds."
        return AppLocalizations::substitute(qtTrId("liveConnectTimedOut"), u"{seconds}",
                                            QStringLiteral("15"));
    }
    return qtTrId("couldNotConnectToLive");
}

} // namespace parlonix
