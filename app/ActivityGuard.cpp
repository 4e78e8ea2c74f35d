#include "app/ActivityGuard.h"

#include "app/AppRoot.h"
#include "core/AppLocalizations.h"
#include "core/Logging.h"
#include "data/live/LiveController.h"
#include "data/recordings/RecorderController.h"
#include "shared/DialogService.h"
#include "shared/ToastController.h"

#include <QCoreApplication>
#include <QPointer>

namespace parlonix {

ActivityGuard::ActivityGuard(AppRoot &root) : m_root(root) {}

bool ActivityGuard::busy() const {
    const RecorderController *recorder = m_root.recorderIfMade();
    const LiveController *live = m_root.liveIfMade();
    return (recorder && recorder->status() != RecStatus::Idle) || (live && live->active());
}

QString ActivityGuard::runningText() const {
    const RecorderController *recorder = m_root.recorderIfMade();
    if (recorder && recorder->status() != RecStatus::Idle)
        //: Said before quitting or signing out while the recorder runs.
        //% "A recording is in progress."
        return qtTrId("activityRecording");
    const LiveController *live = m_root.liveIfMade();
    if (live && live->active())
        //: Said before quitting or signing out while a live session runs.
        //% "Live transcription is running."
        return qtTrId("activityLive");
    return QString();
}

QCoro::Task<void> ActivityGuard::stopAndSave(int graceMs) {
    QPointer<ActivityGuard> self(this);
    QPointer<RecorderController> recorder = m_root.recorderIfMade();
    QPointer<LiveController> live = m_root.liveIfMade();
    if (recorder && recorder->status() != RecStatus::Idle) {
        QCoro::Task<std::optional<LocalRecording>> stopping = recorder->stopAndSave();
        try {
            co_await std::move(stopping);
        } catch (const std::exception &e) {
            // The file is finished and listed; only the index could not be written.
            qCWarning(lcRecorder, "The recordings index was not written: %s", e.what());
        }
        if (!self) co_return;
    }
    if (live && live->active()) {
        QCoro::Task<void> stopping = live->stop(graceMs);
        co_await std::move(stopping);
    }
    if (self) Q_EMIT busyChanged();
}

bool ActivityGuard::mayClose(const QJSValue &proceed) {
    if (!busy()) return true;
    askToClose([proceed]() mutable {
        if (proceed.isCallable()) proceed.call();
    });
    return false;
}

void ActivityGuard::askToClose(std::function<void()> proceed) {
    if (m_asking) return;
    m_asking = true;
    QPointer<ActivityGuard> self(this);
    auto run = [](QPointer<ActivityGuard> self, AppRoot *root, QString body,
                  std::function<void()> proceed) -> QCoro::Task<void> {
        QCoro::Task<bool> asking = root->dialogs()->confirm(
            //: The question before the window closes while recording or transcribing live.
            //% "Quit Parlonix?"
            qtTrId("quitWhileActiveTitle"), body,
            //% "Stop and save"
            qtTrId("stopAndSave"),
            //% "Keep running"
            qtTrId("keepRunning"));
        const bool stop = co_await std::move(asking);
        if (!self) co_return;
        self->m_asking = false;
        if (!stop) co_return;
        QCoro::Task<void> saving = self->stopAndSave(kQuitGraceMs);
        co_await std::move(saving);
        if (self) proceed();
    };
    const QString body = AppLocalizations::substitute(
        //: {activity} is "A recording is in progress." or "Live transcription is running."
        //% "{activity} Stop it and save it on this device before quitting?"
        qtTrId("quitWhileActiveBody"), u"{activity}", runningText());
    [[maybe_unused]] auto task = run(self, &m_root, body, std::move(proceed));
}

void ActivityGuard::shutDownForSystem() {
    if (m_shuttingDown) {
        qCWarning(lcApp, "Asked again to end: quitting now");
        QCoreApplication::exit(0);
        return;
    }
    m_shuttingDown = true;
    qCInfo(lcApp, "Asked by the system to end: stopping and saving first");
    QPointer<ActivityGuard> self(this);
    auto run = [](QPointer<ActivityGuard> self) -> QCoro::Task<void> {
        QCoro::Task<void> saving = self->stopAndSave(kQuitGraceMs);
        co_await std::move(saving);
        if (self) Q_EMIT self->shutDownSaved();
        // exit, not quit: quit asks the windows, and a window with unsaved edits would hold the
        // program open with its question when nobody is there to answer.
        QCoreApplication::exit(0);
    };
    [[maybe_unused]] auto task = run(self);
}

QCoro::Task<bool> ActivityGuard::confirmSignOut() {
    QPointer<ActivityGuard> self(this);
    if (!busy()) {
        QCoro::Task<bool> asking =
            m_root.dialogs()->confirm(qtTrId("logout"), qtTrId("logOutOfParlonix"), qtTrId("logout"));
        const bool yes = co_await std::move(asking);
        co_return yes &&self;
    }
    QCoro::Task<bool> asking = m_root.dialogs()->confirm(
        qtTrId("logout"),
        AppLocalizations::substitute(
            //: {activity} is "A recording is in progress." or "Live transcription is running."
            //% "{activity} Signing out stops it and saves it on this device."
            qtTrId("signOutWhileActiveBody"), u"{activity}", runningText()),
        //% "Stop and sign out"
        qtTrId("stopAndSignOut"));
    const bool yes = co_await std::move(asking);
    if (!self || !yes) co_return false;
    QCoro::Task<void> saving = stopAndSave(kQuitGraceMs);
    co_await std::move(saving);
    co_return bool(self);
}

} // namespace parlonix
