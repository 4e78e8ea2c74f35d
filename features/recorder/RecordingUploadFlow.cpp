#include "RecordingUploadFlow.h"

#include "data/api/ApiErrorText.h"
#include "data/api/AudioApi.h"
#include "data/auth/AuthController.h"
#include "data/recordings/LocalRecordingsController.h"
#include "data/recordings/RecordingError.h"
#include "features/library/upload/UploadDialogController.h"
#include "shared/ToastController.h"

#include <QFileInfo>
#include <QPointer>
#include <exception>

namespace parlonix {

RecordingUploadFlow::RecordingUploadFlow(AuthController &auth, UploadDialogController &card, AudioApi &audio,
                                         LocalRecordingsController &recordings, ToastController &toasts,
                                         QObject *parent)
    : QObject(parent), m_auth(auth), m_card(card), m_audio(audio), m_recordings(recordings),
      m_toasts(toasts) {}

void RecordingUploadFlow::upload(const QString &id) {
    const auto recording = m_recordings.find(id);
    // A live session the service keeps is in the library already: no second copy, no second charge.
    if (!recording || recording->keptByService) return;
    [[maybe_unused]] auto task = uploadLocalRecording(*recording);
}

QCoro::Task<void> RecordingUploadFlow::uploadLocalRecording(LocalRecording recording) {
    if (!m_auth.currentUser()) co_return;
    if (!QFileInfo(recording.filePath).isFile()) {
        m_toasts.error(qtTrId("theAudioFileIsMissing"), qtTrId("uploadFailed"));
        co_return;
    }
    // A second press while the recording is on its way would send it, and spend its minutes, again.
    if (!m_recordings.beginUpload(recording.id)) co_return;
    QPointer<RecordingUploadFlow> self(this);
    m_card.open(recording.name + QStringLiteral(".wav"), recording.sizeBytes);
    m_card.processing();

    bool failed = true;
    QString failure;
    QString recordId;
    try {
        // Announced under its name, which the library shows as its title, not under the file's.
        QCoro::Task<UploadResult> sending = m_audio.uploadSingleFile(
            recording.durationSeconds, recording.filePath, nullptr, recording.uploadFileName());
        recordId = (co_await std::move(sending)).recordId;
        failed = false;
    } catch (...) {
        failure = failureText(std::current_exception());
    }
    // The root (and with it the card, the list and the notices) may have gone meanwhile.
    if (!self) co_return;
    m_recordings.endUpload(recording.id);
    m_card.close();
    if (failed) {
        m_toasts.error(failure, qtTrId("uploadFailed"));
        co_return;
    }
    try {
        m_recordings.markUploaded(recording.id,
                                  recordId.isEmpty() ? std::nullopt : std::optional<QString>(recordId));
    } catch (const RecordingError &e) {
        // The row shows the upload; only the index lags until the next change is written.
        m_toasts.error(e.message());
    }
    m_toasts.success(qtTrId("transcriptionStarted"), qtTrId("uploaded"));
    Q_EMIT uploadAccepted(recordId);
}

} // namespace parlonix
