// What a running recording or live session becomes when something ends it from outside: the
// window closing (answered "Stop and save"), the user signing out, the disk filling up, the system
// ending the program (SIGTERM). Afterwards its audio is a WAV among the recordings holding what
// the microphone delivered up to then, and the user read one notice in words. And one activity
// holds the microphone at a time. Runs under tests/scripts/with-small-disk.sh (for the full disk).
#include "../live/LiveAudio.h"
#include "../recordings/RecordingsFixture.h"
#include "app/ActivityGuard.h"
#include "app/AppRoot.h"
#include "app/Router.h"
#include "data/live/LiveController.h"
#include "data/live/LiveSttService.h"
#include "data/recordings/LocalRecordingsController.h"
#include "data/recordings/MicrophoneOwner.h"
#include "data/recordings/RecorderController.h"
#include "data/recordings/RecordingError.h"
#include "data/recordings/WavFile.h"
#include "data/settings/StorageSettingsController.h"
#include "data/usage/UsageController.h"
#include "features/dashboard/TranscribePane.h"
#include "features/recorder/RecorderScreenController.h"
#include "shared/DialogRequest.h"
#include "shared/DialogService.h"
#include "shared/ToastController.h"
#include "support/EnglishTable.h"
#include "support/SandboxProcess.h"
#include "support/SignedInApp.h"

#include <QJsonArray>
#include <QProcess>
#include <QSignalSpy>
#include <QStorageInfo>
#include <QTest>
#include <csignal>

using namespace parlonix;
using namespace parlonix::test;

namespace {

// Returns only the bytes after the header, so they can be compared byte for byte with what the
// test fed the microphone. A file without a readable header yields a marker text instead, which
// shows up plainly in a failing comparison.
QByteArray wavData(const QString &path) {
    const std::optional<WavInfo> info = readWavInfo(path);
    if (!info) return QByteArray("<no wav>");
    return RecordingsFixture::read(path).mid(info->dataOffset);
}

// An application signed in to the sandbox, whose microphone the test feeds, whose questions it
// answers and whose notices it reads.
struct Harness {
    SignedInApp app;
    QByteArray fed; // what the microphone delivered while capturing
    // Bodies of the dialogs the app raised, in order. Tests count them to prove a question was or
    // was not asked.
    QStringList questions;
    QStringList notices;
    // The reply given to dialogs. Each request captures it when it arrives, so changing it affects
    // only later questions.
    bool answer = true;
    // Index of the next liveChunk, so successive feed calls continue one audio stream instead of
    // restarting it.
    int next = 0;

    bool start(const SandboxProcess &sandbox, const QString &token) {
        if (!app.start(sandbox.service, sandbox.identity, token)) return false;
        AppRoot &root = *app.root;
        // The reply is posted to the next event-loop turn rather than given inside the signal, so
        // the asking code finishes its setup first. The QPointer drops the reply if the request is
        // destroyed in the meantime.
        QObject::connect(root.dialogs(), &DialogService::requested, root.dialogs(),
                         [this](DialogRequest *request) {
                             questions << request->body();
                             QPointer<DialogRequest> r(request);
                             QTimer::singleShot(0, [r, yes = answer] {
                                 if (r) r->finish(yes);
                             });
                         });
        QObject::connect(root.toasts(), &ToastController::toastsChanged, root.toasts(),
                         [this](const QList<ToastData> &toasts) {
                             for (const ToastData &t : toasts)
                                 if (!seen.contains(t.id)) {
                                     seen << t.id;
                                     notices << t.message;
                                 }
                         });
        // Waiting for the first load keeps later recording counts from racing it.
        runTask(root.localRecordings()->whenLoaded());
        return true;
    }
    void feed(int chunks) {
        for (int i = 0; i < chunks; ++i) {
            const QByteArray pcm = liveChunk(next++);
            // Bytes count as fed only while the microphone is capturing. The short wait after each
            // chunk runs the event loop so consumers handle one chunk before the next.
            if (app.mic->isActive()) fed += pcm;
            app.mic->feed(pcm);
            QTest::qWait(5);
        }
    }
    AppRoot &root() { return *app.root; }
    QList<LocalRecording> recordings() { return root().localRecordings()->recordings(); }
    // Toast ids already copied into notices.
    QList<int> seen;
};

} // namespace

class TestActivities : public QObject {
    Q_OBJECT

    SandboxProcess m_sandbox;
    // One access token from the sandbox, shared by every harness and by the child program.
    QString m_token;

    // Removes every fault rule, then adds rule if one is given. The sandbox reply must contain
    // "added", or the test fails.
    void fault(const QByteArray &rule) {
        m_sandbox.admin("DELETE", QStringLiteral("/__sandbox/faults"));
        if (!rule.isEmpty())
            QVERIFY(m_sandbox.admin("POST", QStringLiteral("/__sandbox/faults"), rule).contains("added"));
    }

    // Starts `activity` ("recording", "live" or "connecting") and lets some audio in.
    void startActivity(Harness &h, const QString &activity) {
        if (activity == QLatin1String("recording")) {
            runTask(h.root().recorderController()->start());
            QCOMPARE(h.root().recorderController()->status(), RecStatus::Recording);
        } else {
            // The delayed streaming path keeps the live session in Connecting while the test
            // interrupts it.
            if (activity == QLatin1String("connecting"))
                fault(R"({"path":"/api/desktop/stt/stream","delayMs":20000})");
            LiveController *live = h.root().liveController();
            [[maybe_unused]] auto starting = live->start(LiveSttConfig{});
            // The microphone is already capturing while the session connects, so even the
            // connecting case has audio to save.
            QTRY_VERIFY(h.app.mic->isActive());
            if (activity == QLatin1String("live"))
                QTRY_COMPARE_WITH_TIMEOUT(live->status(), LiveSttStatus::Streaming, 10000);
            else
                QCOMPARE(live->status(), LiveSttStatus::Connecting);
        }
        // Some audio always reaches the activity before the interruption, so every saved file must
        // be non-empty.
        h.feed(8);
    }

    // A folder on the small file system with about `freeBytes` left.
    QString nearlyFullFolder(qint64 freeBytes) {
        // An empty result tells the caller the small disk is not set up.
        const QString disk = qEnvironmentVariable("PARLONIX_SMALL_DISK");
        if (disk.isEmpty()) return QString();
        // The previous run's filler is removed first, so free space is measured on an empty file
        // system.
        QDir(disk).removeRecursively();
        QDir().mkpath(disk + QStringLiteral("/audio"));
        QFile filler(disk + QStringLiteral("/filler"));
        if (!filler.open(QIODevice::WriteOnly)) return QString();
        // Only whole 4096-byte blocks are written, so up to one block more than freeBytes can stay
        // free. If less than freeBytes is available, nothing is written.
        const qint64 fill = QStorageInfo(disk).bytesAvailable() - freeBytes;
        const QByteArray block(4096, 'x');
        for (qint64 written = 0; written + block.size() <= fill; written += block.size())
            filler.write(block);
        filler.close();
        return disk + QStringLiteral("/audio");
    }

private Q_SLOTS:
    void initTestCase() {
        useEnglishTable();
        QVERIFY2(SandboxProcess::available(), "Node.js or the sandbox's packages are missing");
        QVERIFY(m_sandbox.start());
        m_token = m_sandbox.accessToken();
        QVERIFY(!m_token.isEmpty());
    }
    // Each test starts with no fault rules left by the one before.
    void init() { fault({}); }

    // The recorder and a live session never share the microphone: the second is refused with
    // words that name the first, and the other screens' start buttons show it.
    void oneOwnerOfTheMicrophone() {
        Harness h;
        QVERIFY(h.start(m_sandbox, m_token));
        RecorderController *recorder = h.root().recorderController();
        LiveController *live = h.root().liveController();
        const QString recordingBusy =
            QStringLiteral("Recording is in progress. Stop it before starting live transcription.");
        const QString liveBusy =
            QStringLiteral("Live transcription is running. Stop it before starting a recording.");

        // Recording first: live transcription is refused, on the dashboard with one notice.
        runTask(recorder->start());
        // Busy state is checked on the controller, then through the pane, which reads it from the
        // dashboard family.
        QVERIFY(live->microphoneBusy());
        QCOMPARE(live->microphoneBusyText(), recordingBusy);
        TranscribePane pane;
        pane.setFamily(h.root().dashboardFamily());
        QVERIFY(pane.micBusy());
        QSignalSpy toggled(&pane, &TranscribePane::toggled);
        // The pane still reports one toggle, but the refusal arrives as a notice and the live
        // session stays idle.
        pane.toggle();
        QTRY_COMPARE(toggled.count(), 1);
        QCOMPARE(h.notices, QStringList{recordingBusy});
        QCOMPARE(live->status(), LiveSttStatus::Idle);
        h.feed(4);
        const auto saved = runTask(recorder->stopAndSave());
        QVERIFY(saved);
        // fed holds only the bytes given while the recorder held the microphone, so the saved
        // payload must equal them exactly.
        QCOMPARE(wavData(saved->filePath), h.fed);
        QVERIFY(!pane.micBusy());

        // Live first: the recorder is refused, and its screen says why.
        h.fed.clear();
        // An empty optional means the live start reported no error.
        QCOMPARE(runTask(live->start(LiveSttConfig{})), std::optional<LiveStartError>());
        QVERIFY(recorder->microphoneBusy());
        RecorderScreenController screen;
        screen.setRecorder(recorder);
        QCOMPARE(screen.hintText(), liveBusy);
        const auto refused = taskError<RecordingError>(recorder->start());
        QVERIFY(refused);
        QCOMPARE(refused->message(), liveBusy);
        QCOMPARE(recorder->status(), RecStatus::Idle);
        h.feed(4);
        QVERIFY(h.app.mic->isActive()); // the live session still has its audio
        runTask(live->stop());
        QVERIFY(!recorder->microphoneBusy());
        // Stopping live transcription saves its audio as a second recording, and the first listed
        // entry must be that one.
        QCOMPARE(h.recordings().size(), 2);
        QCOMPARE(wavData(h.recordings().first().filePath), h.fed);
    }

    // A new session would replace a transcript the service does not keep: Transcribe asks first,
    // unless it was copied. The minutes spent show once the session ends.
    void transcribeAgainAsksFirst() {
        Harness h;
        QVERIFY(h.start(m_sandbox, m_token));
        // With the cloud copy off, the service keeps no transcript, and only then does starting
        // again ask first.
        runTask(h.root().storageSettings()->setKeepTranscriptCloud(false));
        LiveController *live = h.root().liveController();
        TranscribePane pane;
        pane.setFamily(h.root().dashboardFamily());
        QSignalSpy toggled(&pane, &TranscribePane::toggled);
        QSignalSpy usage(h.root().usage(), &UsageController::changed);
        pane.toggle();
        QTRY_COMPARE_WITH_TIMEOUT(toggled.count(), 1, 10000);
        QCOMPARE(live->status(), LiveSttStatus::Streaming);
        // Chunks are fed one at a time, up to 100, until some transcript arrives, so the later
        // question has words to protect.
        for (int i = 0; i < 100 && live->state().transcript.isEmpty(); ++i)
            h.feed(1);
        QVERIFY(!live->state().transcript.isEmpty());
        // Cleared so only usage signals caused by the stop are counted.
        usage.clear();
        pane.toggle();
        QTRY_COMPARE_WITH_TIMEOUT(toggled.count(), 2, 15000);
        QCOMPARE(live->status(), LiveSttStatus::Closed);
        QTRY_VERIFY(usage.count() > 0); // the minutes strip asks for the usage again
        const QString words = live->transcriptText();

        // Declined: nothing starts, the words stay.
        h.answer = false;
        pane.toggle();
        QTRY_COMPARE_WITH_TIMEOUT(toggled.count(), 3, 5000);
        QCOMPARE(h.questions.size(), 1);
        QCOMPARE(h.questions.first(), QStringLiteral("The previous transcript is kept nowhere else and was "
                                                     "not copied. Start a new one and lose it?"));
        QCOMPARE(live->status(), LiveSttStatus::Closed);
        QCOMPARE(live->transcriptText(), words);

        // Copied: a new session starts without asking.
        pane.copy();
        pane.toggle();
        QTRY_COMPARE_WITH_TIMEOUT(toggled.count(), 4, 10000);
        QCOMPARE(h.questions.size(), 1);
        QCOMPARE(live->status(), LiveSttStatus::Streaming);
        runTask(live->stop());
    }

    void interruption_data() {
        QTest::addColumn<QString>("interruption");
        QTest::addColumn<QString>("activity");
        // Every interruption is crossed with every activity, twelve rows in all.
        for (const char *interruption : {"close", "sign-out", "disk full", "SIGTERM"})
            for (const char *activity : {"recording", "live", "connecting"})
                QTest::addRow("%s while %s", interruption, activity)
                    << QString::fromLatin1(interruption) << QString::fromLatin1(activity);
    }
    void interruption() {
        QFETCH(QString, interruption);
        QFETCH(QString, activity);
        // The signal must reach a separate process, so these rows use the child program instead of
        // the in-process harness.
        if (interruption == QLatin1String("SIGTERM")) {
            systemEndsTheProgram(activity);
            return;
        }
        Harness h;
        QVERIFY(h.start(m_sandbox, m_token));
        const bool recording = activity == QLatin1String("recording");
        const bool diskFull = interruption == QLatin1String("disk full");
        // The nearly full folder is handed to whichever component writes the audio, before the
        // activity starts: the recorder's recording folder or the live service's temp folder.
        if (diskFull) {
            const QString folder = nearlyFullFolder(40000);
            QVERIFY2(!folder.isEmpty(), "run under tests/scripts/with-small-disk.sh");
            if (recording)
                runTask(h.root().storageSettings()->setRecordingFolder(folder));
            else
                h.root().liveService().setTempFolder(folder);
        }
        startActivity(h, activity);
        ActivityGuard *guard = h.root().activityGuard();
        QVERIFY(guard->busy());

        if (interruption == QLatin1String("close")) {
            bool closed = false;
            // The harness answers yes, and the close callback must fire within the timeout. The
            // later checks then require the activity to be stopped and saved by then, with no
            // notice shown.
            guard->askToClose([&closed] { closed = true; });
            QTRY_VERIFY_WITH_TIMEOUT(closed, 15000);
            QCOMPARE(h.questions.size(), 1);
            QVERIFY2(h.questions.first().startsWith(recording
                                                        ? QStringLiteral("A recording is in progress.")
                                                        : QStringLiteral("Live transcription is running.")),
                     qPrintable(h.questions.first()));
            QCOMPARE(h.notices, QStringList());
        } else if (interruption == QLatin1String("sign-out")) {
            // Sign-out asks once, then stops and saves, and ends with exactly one Signed out
            // notice.
            runTask(h.root().askSignOut());
            QTRY_COMPARE(h.root().authController()->kind(), AuthState::AuthUnauthenticated);
            QCOMPARE(h.questions.size(), 1);
            QVERIFY(h.questions.first().contains(QStringLiteral("Signing out stops it and saves it")));
            QCOMPARE(h.notices, QStringList{QStringLiteral("Signed out")});
            // The next user finds nothing of the previous user's session.
            QTRY_VERIFY(h.root().liveController()->state().transcript.isEmpty());
            QCOMPARE(h.root().liveController()->status(), LiveSttStatus::Idle);
        } else {
            h.feed(30); // a second more than the disk holds
            if (recording) {
                // The recorder stops on its own when writing fails, and its notice states how far
                // the file goes, so only the start of the message is compared.
                QTRY_COMPARE(h.root().recorderController()->status(), RecStatus::Idle);
                QTRY_COMPARE(h.notices.size(), 1);
                QVERIFY2(h.notices.first().startsWith(QStringLiteral(
                             "The disk is full: the recording was stopped and saved up to 00:0")),
                         qPrintable(h.notices.first()));
            } else {
                // The live notice is already there after feeding, because saving stops but
                // streaming continues. Stopping later adds no second notice.
                QCOMPARE(h.notices.size(), 1);
                QVERIFY2(h.notices.first().startsWith(QStringLiteral(
                             "The disk is full: the audio of this live session is no longer saved")),
                         qPrintable(h.notices.first()));
                // The transcription goes on until the user stops it.
                QVERIFY(h.root().liveController()->active());
                runTask(h.root().liveController()->stop());
                QCOMPARE(h.notices.size(), 1);
            }
        }
        // Whatever the interruption, the guard ends idle and the microphone is released.
        QVERIFY(!guard->busy());
        QVERIFY(!h.app.mic->isActive());

        // Exactly one recording is listed, including for the connecting case that never streamed.
        QTRY_COMPARE(h.recordings().size(), 1);
        const LocalRecording saved = h.recordings().first();
        const QByteArray audio = wavData(saved.filePath);
        // On a full disk the file holds a non-empty prefix of the fed audio, shorter than all of
        // it. Otherwise it holds exactly every fed byte.
        if (diskFull) {
            QVERIFY(audio.size() > 0);
            QVERIFY2(audio.size() < h.fed.size(), qPrintable(QString::number(audio.size())));
            QCOMPARE(audio, h.fed.left(audio.size()));
        } else {
            QCOMPARE(audio, h.fed);
        }
        // The listed duration never claims more than the file holds.
        QVERIFY(saved.durationSeconds * wav::kByteRate <= audio.size() + wav::kByteRate / 2);
    }

private:
    void systemEndsTheProgram(const QString &activity) {
        // The fault is set before the child starts, so the child's live start waits in Connecting.
        if (activity == QLatin1String("connecting"))
            fault(R"({"path":"/api/desktop/stt/stream","delayMs":20000})");
        QTemporaryDir scratch;
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The child signs in to the same sandbox with the same identity and token and keeps its
        // data under scratch.
        child.start(qEnvironmentVariable("PARLONIX_ACTIVITY_CHILD"),
                    {activity, scratch.path(), m_sandbox.service, m_sandbox.identity, m_token});
        QVERIFY2(child.waitForStarted(), "PARLONIX_ACTIVITY_CHILD names the child program");
        QByteArray out;
        // Output is polled up to 300 times for READY, which the child prints after its sixth
        // chunk.
        for (int i = 0; i < 300 && !out.contains("READY"); ++i) {
            child.waitForReadyRead(100);
            out += child.readAllStandardOutput();
        }
        QVERIFY2(out.contains("READY"), out.constData());
        // The pause lets more audio reach the activity before the signal, so the save has to
        // include audio from after READY.
        QTest::qWait(300);
        ::kill(pid_t(child.processId()), SIGTERM);
        QVERIFY(child.waitForFinished(20000));
        // A normal exit with code 0 shows the signal was handled by a shutdown, not by the default
        // termination.
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        // What the program listed before it ended (nothing recovered at a later start).
        AppRoot after(Platform::inMemory(scratch.path()));
        runTask(after.localRecordings()->whenLoaded());
        const QList<LocalRecording> listed = after.localRecordings()->recordings();
        QCOMPARE(listed.size(), 1);
        const QByteArray fed = RecordingsFixture::read(scratch.filePath(QStringLiteral("fed.pcm")));
        // At least the six chunks fed before READY must have been written.
        QVERIFY(fed.size() >= 6 * 3200);
        // The listed file must equal all of fed.pcm, so nothing captured before the signal is
        // lost.
        QCOMPARE(wavData(listed.first().filePath), fed);
    }
};

QTEST_MAIN(TestActivities)
#include "tst_activities.moc"
