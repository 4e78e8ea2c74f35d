/*
 * Turns the local recordings list into the screen's view state and passes the row buttons on to
 * the shared player, the upload flow and the recordings store, turning their failures into
 * notices. Every collaborator is held through a QPointer and may be null or vanish at any time, so
 * each action checks it first and does nothing when it is absent. Changes to the recordings list
 * are relayed as viewChanged. The player's later playback failures raise a notice only for ids in
 * this list. The press methods start the coroutines without awaiting them.
 */
#include "RecordingsScreenController.h"

#include "RecordingUploadFlow.h"
#include "data/recordings/LocalRecordingsController.h"
#include "data/recordings/RecordingError.h"
#include "features/library/upload/PreviewController.h"
#include "shared/DialogService.h"
#include "shared/ToastController.h"

#include <exception>

namespace parlonix {

RecordingsScreenController::RecordingsScreenController(QObject *parent) : QObject(parent) {}

RecordingsScreenController::~RecordingsScreenController() = default;

LocalRecordingsController *RecordingsScreenController::recordings() const { return m_recordings; }
PreviewController *RecordingsScreenController::preview() const { return m_preview; }
RecordingUploadFlow *RecordingsScreenController::uploadFlow() const { return m_uploadFlow; }
ToastController *RecordingsScreenController::toasts() const { return m_toasts; }
DialogService *RecordingsScreenController::dialogs() const { return m_dialogs; }

// The connection is remade only when the list really changes, so assigning the same list twice
// never adds a second connection that would double every viewChanged. The old list's connections
// to this object are cut before the pointer moves.
void RecordingsScreenController::setRecordings(LocalRecordingsController *recordings) {
    if (recordings == m_recordings) return;
    if (m_recordings) disconnect(m_recordings, nullptr, this, nullptr);
    m_recordings = recordings;
    if (m_recordings)
        connect(m_recordings, &LocalRecordingsController::changed, this,
                &RecordingsScreenController::viewChanged);
    // Emitted even when the new list is null, so the screen falls back to Loading.
    Q_EMIT viewChanged();
}

void RecordingsScreenController::setPreview(PreviewController *preview) {
    if (preview == m_preview) return;
    if (m_preview) disconnect(m_preview, nullptr, this, nullptr);
    m_preview = preview;
    // The player reports a file it cannot play later, once it has tried.
    if (m_preview)
        connect(m_preview, &PreviewController::playbackFailed, this, [this](const QString &id) {
            // The player is shared, so its failures can be about other files; only an id still
            // found in this list raises the notice.
            if (m_recordings && m_recordings->find(id)) reportPlaybackFailure();
        });
    Q_EMIT servicesChanged();
}

void RecordingsScreenController::reportPlaybackFailure() {
    if (m_toasts) m_toasts->error(qtTrId("couldNotPlayThisRecording"), qtTrId("playback"));
}

void RecordingsScreenController::setUploadFlow(RecordingUploadFlow *flow) {
    m_uploadFlow = flow;
    Q_EMIT servicesChanged();
}

void RecordingsScreenController::setToasts(ToastController *toasts) {
    m_toasts = toasts;
    Q_EMIT servicesChanged();
}

void RecordingsScreenController::setDialogs(DialogService *dialogs) {
    m_dialogs = dialogs;
    Q_EMIT servicesChanged();
}

// Without a list the screen shows Loading, not Empty. Once loaded, a count of 0 gives Empty and a
// count of 3 gives List.
RecordingsScreenController::View RecordingsScreenController::view() const {
    if (!m_recordings) return Loading;
    switch (m_recordings->status()) {
    case LocalRecordingsController::Loading:
        return Loading;
    case LocalRecordingsController::Failed:
        return Failed;
    case LocalRecordingsController::Loaded:
        break;
    }
    return m_recordings->count() == 0 ? Empty : List;
}

QString RecordingsScreenController::countText() const {
    // A failed or missing list also gives an empty badge, never "0".
    if (!m_recordings || m_recordings->status() != LocalRecordingsController::Loaded) return {};
    return QString::number(m_recordings->count());
}

QString RecordingsScreenController::errorText() const {
    return m_recordings && m_recordings->status() == LocalRecordingsController::Failed
               ? m_recordings->errorText()
               : QString();
}

QCoro::Task<void> RecordingsScreenController::play(QString id, QString filePath) {
    // The player and this controller are held as QPointers across the await; if the controller
    // goes while the player works, no notice is raised.
    QPointer<PreviewController> preview = m_preview;
    if (!preview) co_return;
    QPointer<RecordingsScreenController> self(this);
    bool failed = false;
    try {
        // An exception here covers a file the player rejects at once; a failure found later
        // arrives through playbackFailed instead.
        co_await preview->toggleFile(id, filePath);
    } catch (...) {
        failed = true;
    }
    if (failed && self) reportPlaybackFailure();
}

QCoro::Task<void> RecordingsScreenController::deleteRecording(QString id) {
    // The list and the notices are captured before the dialog because the confirmation can wait
    // indefinitely and either may be destroyed meanwhile.
    QPointer<LocalRecordingsController> recordings = m_recordings;
    QPointer<ToastController> toasts = m_toasts;
    if (!recordings || !m_dialogs) co_return;
    const bool yes = co_await m_dialogs->confirm(
        qtTrId("deleteRecording"), qtTrId("thisPermanentlyDeletesTheAudioFromThis"), qtTrId("delete"));
    // A refusal, or a list that went away during the dialog, deletes nothing.
    if (!yes || !recordings) co_return;
    try {
        recordings->deleteRecording(id);
    } catch (const RecordingError &e) {
        if (toasts) toasts->error(e.message());
    }
}

void RecordingsScreenController::rename(const QString &id, const QString &answer) {
    // Trimming first makes an answer of only spaces count as blank: "  Talk " is stored as "Talk",
    // while "   " changes nothing.
    const QString name = answer.trimmed();
    if (name.isEmpty() || !m_recordings) return;
    try {
        m_recordings->rename(id, name);
    } catch (const RecordingError &e) {
        if (m_toasts) m_toasts->error(e.message());
    }
}

void RecordingsScreenController::pressPlay(const QString &id, const QString &filePath) {
    [[maybe_unused]] auto task = play(id, filePath);
}

// The flow itself ignores ids that are not listed or are kept by the service.
void RecordingsScreenController::pressUpload(const QString &id) {
    if (m_uploadFlow) m_uploadFlow->upload(id);
}

void RecordingsScreenController::pressDelete(const QString &id) {
    [[maybe_unused]] auto task = deleteRecording(id);
}

} // namespace parlonix
