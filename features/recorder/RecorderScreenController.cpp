/*
 * Connects the recorder screen to the recorder, the saved recordings, notices and dialogs. The
 * setters wire the recorder's and the recordings' signals into textsChanged, so the status, hint
 * and link texts are recomputed from live state. The buttons start or stop-and-save, pause or
 * resume, and discard after a confirmation, and every failure becomes a notice. The coroutines
 * keep guarded copies of what they use, because the controller's members can change, or the
 * objects be destroyed, while they wait.
 */
#include "RecorderScreenController.h"

#include "LevelStripModel.h"
#include "data/recordings/LocalRecordingsController.h"
#include "data/recordings/RecorderController.h"
#include "data/recordings/RecordingError.h"
#include "shared/DialogService.h"
#include "shared/ToastController.h"

#include <exception>

namespace parlonix {

RecorderScreenController::RecorderScreenController(QObject *parent)
    : QObject(parent), m_strip(new LevelStripModel(this)) {}

RecorderScreenController::~RecorderScreenController() = default;

RecorderController *RecorderScreenController::recorder() const { return m_recorder; }
LocalRecordingsController *RecorderScreenController::recordings() const { return m_recordings; }
ToastController *RecorderScreenController::toasts() const { return m_toasts; }
DialogService *RecorderScreenController::dialogs() const { return m_dialogs; }
LevelStripModel *RecorderScreenController::strip() const { return m_strip; }

void RecorderScreenController::setRecorder(RecorderController *recorder) {
    if (recorder == m_recorder) return;
    // Removes all of the old recorder's links to this object first, so a second set never doubles
    // the signals.
    if (m_recorder) disconnect(m_recorder, nullptr, this, nullptr);
    m_recorder = recorder;
    // Handing the recorder to the strip also empties it.
    m_strip->setRecorder(recorder);
    if (m_recorder) {
        connect(m_recorder, &RecorderController::changed, this, &RecorderScreenController::textsChanged);
        connect(m_recorder, &RecorderController::interrupted, this, &RecorderScreenController::onInterrupted);
        connect(m_recorder, &RecorderController::microphoneBusyChanged, this,
                &RecorderScreenController::textsChanged);
    }
    // Emitted even for no recorder, so the texts fall back to their idle wording.
    Q_EMIT textsChanged();
}

void RecorderScreenController::setToasts(ToastController *toasts) {
    // Only notifies; nothing is connected to the toast service.
    m_toasts = toasts;
    Q_EMIT servicesChanged();
}

void RecorderScreenController::setDialogs(DialogService *dialogs) {
    m_dialogs = dialogs;
    Q_EMIT servicesChanged();
}

void RecorderScreenController::setRecordings(LocalRecordingsController *recordings) {
    if (recordings == m_recordings) return;
    if (m_recordings) disconnect(m_recordings, nullptr, this, nullptr);
    m_recordings = recordings;
    if (m_recordings)
        connect(m_recordings, &LocalRecordingsController::changed, this,
                &RecorderScreenController::textsChanged);
    Q_EMIT textsChanged();
}

QString RecorderScreenController::statusText() const {
    // No recorder reads as Idle, giving the "ready" text.
    switch (m_recorder ? m_recorder->status() : RecStatus::Idle) {
    case RecStatus::Recording:
        return qtTrId("recBadge");
    case RecStatus::Paused:
        return qtTrId("paused");
    case RecStatus::Idle:
        break;
    }
    return qtTrId("ready");
}

QString RecorderScreenController::hintText() const {
    switch (m_recorder ? m_recorder->status() : RecStatus::Idle) {
    case RecStatus::Recording:
        return qtTrId("recordingTapStopToSave");
    case RecStatus::Paused:
        return qtTrId("pausedResumeOrStopToSave");
    case RecStatus::Idle:
        break;
    }
    // Only in the idle state can a busy microphone's message replace the start prompt.
    if (m_recorder && m_recorder->microphoneBusy()) return m_recorder->microphoneBusyText();
    return qtTrId("tapToStartRecording");
}

QString RecorderScreenController::linkText() const {
    // The count is used only once the list has loaded; while loading, or with no controller, the
    // empty-list hint shows.
    const int n = m_recordings && m_recordings->status() == LocalRecordingsController::Loaded
                      ? m_recordings->count()
                      : 0;
    if (n == 0) return qtTrId("savedRecordingsAppearUnder");
    // n is passed as the plural count of the translation.
    return qtTrId("viewSavedRecordings", n);
}

QCoro::Task<void> RecorderScreenController::record() {
    // Guarded copies let the code after each await see whether the recorder or toasts were
    // destroyed, even if the members were replaced meanwhile.
    QPointer<RecorderController> recorder = m_recorder;
    QPointer<ToastController> toasts = m_toasts;
    if (!recorder) co_return;
    // From Idle a press starts recording; in any other status it stops and saves.
    if (recorder->status() == RecStatus::Idle) {
        try {
            co_await recorder->start();
        } catch (const MicPermissionDenied &) {
            if (toasts)
                toasts->error(qtTrId("microphoneAccessIsDeniedEnableItIn"), qtTrId("permissionNeeded"));
        } catch (...) {
            if (toasts) toasts->failure(std::current_exception(), qtTrId("couldNotStartRecording"));
        }
        co_return;
    }
    std::optional<LocalRecording> saved;
    try {
        // The optional result may be empty, in which case no success notice is shown.
        saved = co_await recorder->stopAndSave();
    } catch (const RecordingError &e) {
        // The file is on the disk and listed; only the index could not be written.
        if (toasts) toasts->error(e.message(), qtTrId("recording"));
        co_return;
    }
    if (saved && toasts) toasts->success(qtTrId("savedToThisDevice"), qtTrId("recording"));
}

void RecorderScreenController::togglePause() {
    if (!m_recorder) return;
    // Any status but Paused calls pause; only Paused resumes.
    if (m_recorder->status() != RecStatus::Paused) {
        m_recorder->pause();
        return;
    }
    try {
        // A failed resume is reported with the same title as a failed start.
        m_recorder->resume();
    } catch (const RecordingError &e) {
        if (m_toasts) m_toasts->error(e.message(), qtTrId("couldNotStartRecording"));
    }
}

QCoro::Task<void> RecorderScreenController::discard() {
    QPointer<RecorderController> recorder = m_recorder;
    // Nothing is asked when idle, since there is nothing to discard, or when there is no dialog
    // service.
    if (!recorder || !m_dialogs || recorder->status() == RecStatus::Idle) co_return;
    const bool yes = co_await m_dialogs->confirm(qtTrId("discardRecording"),
                                                 qtTrId("thisRecordingWillNotBeSaved"), qtTrId("discard"));
    // The recorder is checked again because it may have gone while the question waited; declining
    // leaves the recording running.
    if (yes && recorder) recorder->cancel();
}

void RecorderScreenController::onInterrupted(const QString &message) {
    // The recorder's message is shown as an error notice without a title.
    if (m_toasts) m_toasts->error(message);
}

// The task is not awaited, so QML gets no result or error; failures surface only as notices.
void RecorderScreenController::pressRecord() { [[maybe_unused]] auto task = record(); }
void RecorderScreenController::pressDiscard() { [[maybe_unused]] auto task = discard(); }

} // namespace parlonix
