/*
 * Runs one upload from the file picker to its notices. run returns without doing anything when
 * nobody is signed in; otherwise it asks for an audio or video file and hands the path to upload.
 * upload shows the card, measures the media's duration, switches the card to processing and waits
 * for the audio service. Whatever the outcome, the card closes and a success or error notice
 * follows; a success also emits uploadAccepted with the new record's id.
 */
#include "features/library/upload/UploadFlow.h"

#include "data/api/ApiErrorText.h"
#include "data/api/AudioApi.h"
#include "data/auth/AuthController.h"
#include "features/library/upload/UploadDialogController.h"
#include "features/library/upload/UploadFormat.h"
#include "platform/FileDialogs.h"
#include "platform/MediaProbe.h"
#include "shared/ToastController.h"

#include <QFileInfo>
#include <QPointer>
#include <cmath>
#include <exception>

namespace parlonix {

UploadFlow::UploadFlow(AuthController &auth, FileDialogs &dialogs, MediaProbe &probe,
                       UploadDialogController &card, AudioApi &audio, ToastController &toasts,
                       QObject *parent)
    : QObject(parent), m_auth(auth), m_dialogs(dialogs), m_probe(probe), m_card(card), m_audio(audio),
      m_toasts(toasts) {}

void UploadFlow::pickAndUploadAudio() { [[maybe_unused]] auto task = run(); }

// A probe result that is NaN, infinite, zero or negative yields 0; otherwise fractions are
// dropped, so 12.9 seconds becomes 12.
qint64 UploadFlow::measureDuration(const QString &path) const {
    const double seconds = m_probe.durationSeconds(path);
    if (!std::isfinite(seconds) || !(seconds > 0)) return 0;
    return static_cast<qint64>(std::floor(seconds));
}

QCoro::Task<void> UploadFlow::run() {
    if (!m_auth.currentUser()) co_return;
    // The flow may be destroyed while the file dialog is open, so the pointer is checked after the
    // wait.
    QPointer<UploadFlow> self(this);
    const std::optional<QString> path =
        co_await m_dialogs.openFile(qtTrId("uploadAudioOrVideoFile"), audioVideoNameFilters());
    // A closed dialog or an empty path ends the flow without a card or a notice.
    if (!self || !path || path->isEmpty()) co_return;
    co_await upload(*path);
}

QCoro::Task<void> UploadFlow::upload(QString path) {
    QPointer<UploadFlow> self(this);
    const QFileInfo file(path);
    m_card.open(file.fileName(), file.size());
    const qint64 duration = measureDuration(path);
    m_card.processing();

    // failed starts true and only a completed upload clears it; the failure text is taken inside
    // the catch, while the exception is still current.
    bool failed = true;
    QString failure;
    QString recordId;
    try {
        recordId = (co_await m_audio.uploadSingleFile(duration, path)).recordId;
        failed = false;
    } catch (...) {
        failure = failureText(std::current_exception());
    }
    // The root (and with it the card and the notices) may have gone while the upload ran.
    if (!self) co_return;
    m_card.close();
    if (failed) {
        m_toasts.error(failure, qtTrId("uploadFailed"));
        co_return;
    }
    m_toasts.success(qtTrId("transcriptionStarted"), qtTrId("transcribing"));
    Q_EMIT uploadAccepted(recordId);
}

} // namespace parlonix
