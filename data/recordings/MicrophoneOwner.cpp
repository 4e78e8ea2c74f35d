#include "data/recordings/MicrophoneOwner.h"

#include <QCoreApplication>

namespace parlonix {

bool MicrophoneOwner::claim(MicActivity activity) {
    if (activity == MicActivity::None) return false;
    if (m_owner != MicActivity::None && m_owner != activity) return false;
    if (m_owner == activity) return true;
    m_owner = activity;
    Q_EMIT ownerChanged();
    return true;
}

void MicrophoneOwner::release(MicActivity activity) {
    if (m_owner != activity || activity == MicActivity::None) return;
    m_owner = MicActivity::None;
    Q_EMIT ownerChanged();
}

QString MicrophoneOwner::busyText(MicActivity running, MicActivity wanted) {
    if (running == MicActivity::Recording && wanted == MicActivity::LiveSession)
        //: Live transcription cannot start while the recorder uses the microphone.
        //% "Recording is in progress. Stop it before starting live transcription."
        return qtTrId("micBusyRecordingForLive");
    if (running == MicActivity::LiveSession && wanted == MicActivity::Recording)
        //: The recorder cannot start while a live session uses the microphone.
        //% "Live transcription is running. Stop it before starting a recording."
        return qtTrId("micBusyLiveForRecording");
    return QString();
}

} // namespace parlonix
