// The recorder and recordings screens' logic without the screens: their texts, the waveform's
// bars, and the actions with their notices and confirmations.
#include "RecordingsFixture.h"
#include "core/LocaleController.h"
#include "data/recordings/LocalRecordingsController.h"
#include "data/recordings/RecorderController.h"
#include "data/recordings/RecorderService.h"
#include "features/library/upload/PreviewController.h"
#include "features/recorder/LevelStripModel.h"
#include "features/recorder/RecorderScreenController.h"
#include "features/recorder/RecordingsScreenController.h"
#include "platform/AudioPlayer.h"
#include "platform/FakeAudioPlayer.h"
#include "platform/FakeMicrophone.h"
#include "platform/MemorySecureStore.h"
#include "shared/DialogService.h"
#include "shared/ToastController.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace parlonix;
using test::RecordingsFixture;

namespace {

// Answers every confirmation with `answer` as a person would, and remembers what was asked.
struct Answering {
    // The connection's context object is dialogs, so it lasts as long as the dialog service.
    // finish is called inside the signal's emission, so every request is settled before the code
    // that asked continues.
    explicit Answering(DialogService &dialogs) {
        QObject::connect(&dialogs, &DialogService::requested, &dialogs, [this](DialogRequest *request) {
            // Each entry reads "title | body | confirm text" and is compared whole by the tests.
            asked << request->title() + QStringLiteral(" | ") + request->body() + QStringLiteral(" | ") +
                         request->confirmText();
            request->finish(answer);
        });
    }
    // Declines by default; a test sets it to true to confirm.
    bool answer = false;
    QStringList asked;
};

// Members are built in declaration order. The service needs mic, the recorder needs the service
// plus the fixture's store and settings, and answers must come after dialogs.
struct Screens : RecordingsFixture {
    LocaleController locale{secure, {QStringLiteral("en")}};
    FakeMicrophone mic;
    RecorderService service{mic};
    LocalRecordingsController list{store};
    RecorderController recorder{service, store, list, settings};
    ToastController toasts;
    DialogService dialogs;
    Answering answers{dialogs};
    RecorderScreenController screen;
    // Stays null until preview builds a player through the factory below. The factory keeps the
    // raw pointer so tests can drive the fake, while preview owns it through the unique_ptr.
    FakeAudioPlayer *player = nullptr;
    PreviewController preview{[this] {
        auto p = std::make_unique<FakeAudioPlayer>();
        player = p.get();
        return p;
    }};
    RecordingsScreenController recordingsScreen;

    Screens() {
        // Waits for the first load so both screens are wired to a loaded list, not a loading one.
        test::runTask(list.whenLoaded());
        screen.setRecorder(&recorder);
        screen.setRecordings(&list);
        screen.setToasts(&toasts);
        screen.setDialogs(&dialogs);
        recordingsScreen.setRecordings(&list);
        recordingsScreen.setPreview(&preview);
        recordingsScreen.setToasts(&toasts);
        recordingsScreen.setDialogs(&dialogs);
    }
    // Writes a WAV of the given length named after the id and adds its entry, dated now, through
    // the list so the screens are told. Returns the entry.
    LocalRecording listed(const QString &id, int seconds = 1) {
        const LocalRecording r = RecordingsFixture::recording(id, wav(id + QStringLiteral(".wav"), seconds),
                                                              QDateTime::currentDateTime());
        test::runTask(list.add(r));
        return r;
    }
    // value(0) gives a default ToastData when nothing was posted, so a missing notice fails a
    // comparison instead of crashing.
    ToastData lastNotice() const { return toasts.toasts().value(0); }
};

} // namespace

class TestRecorderScreen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // ---- The recorder screen ----
    void textsFollowTheStatus() {
        Screens s;
        QCOMPARE(s.screen.statusText(), QStringLiteral("Ready"));
        QCOMPARE(s.screen.hintText(), QStringLiteral("Tap to start recording from your microphone"));
        // With the recorder idle, record() starts a take.
        test::runTask(s.screen.record());
        QCOMPARE(s.recorder.status(), RecStatus::Recording);
        QCOMPARE(s.screen.statusText(), QStringLiteral("REC"));
        QCOMPARE(s.screen.hintText(), QStringLiteral("Recording… tap stop to save"));
        // togglePause pauses a running take here and resumes it on the second call.
        s.screen.togglePause();
        QCOMPARE(s.recorder.status(), RecStatus::Paused);
        QCOMPARE(s.screen.statusText(), QStringLiteral("Paused"));
        QCOMPARE(s.screen.hintText(), QStringLiteral("Paused — resume or stop to save"));
        s.screen.togglePause();
        QCOMPARE(s.recorder.status(), RecStatus::Recording);
    }

    void linkCountsTheSavedRecordings() {
        Screens s;
        QSignalSpy texts(&s.screen, &RecorderScreenController::textsChanged);
        QCOMPARE(s.screen.linkText(), QStringLiteral("Saved recordings appear under Recordings"));
        s.listed(QStringLiteral("rec_1"));
        // The link text counts the listed recordings and switches between singular and plural.
        QCOMPARE(s.screen.linkText(), QStringLiteral("View 1 saved recording"));
        // Adding a recording must announce new texts, not only change linkText when asked.
        QVERIFY(texts.count() > 0);
        s.listed(QStringLiteral("rec_2"));
        QCOMPARE(s.screen.linkText(), QStringLiteral("View 2 saved recordings"));
    }

    void stopSavesAndSaysSo() {
        Screens s;
        // The first record() starts; the second, made while recording, stops and saves, leaving
        // one listed recording.
        test::runTask(s.screen.record());
        test::runTask(s.screen.record());
        QCOMPARE(s.recorder.status(), RecStatus::Idle);
        QCOMPARE(s.list.recordings().size(), 1);
        QCOMPARE(s.lastNotice().type, ToastType::Success);
        QCOMPARE(s.lastNotice().message, QStringLiteral("Saved to this device"));
        QCOMPARE(s.lastNotice().title, QStringLiteral("Recording"));
    }

    void startFailuresBecomeNotices_data() {
        // The columns are whether the fake grants permission, the error text its start reports,
        // and the notice expected.
        QTest::addColumn<bool>("permission");
        QTest::addColumn<QString>("deviceError");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::newRow("permission refused") << false << ""
                                            << "Microphone access is denied. Enable it in system settings."
                                            << "Permission needed";
        // A device error's own text becomes the notice message, under a different title than the
        // permission case.
        QTest::newRow("no device") << true << "No microphone is available."
                                   << "No microphone is available."
                                   << "Could not start recording";
    }
    void startFailuresBecomeNotices() {
        QFETCH(bool, permission);
        QFETCH(QString, deviceError);
        Screens s;
        // Set before record() so the fake refuses the start.
        s.mic.permission = permission;
        s.mic.startError = deviceError;
        test::runTask(s.screen.record());
        // A failed start leaves the recorder idle and posts exactly one error notice.
        QCOMPARE(s.recorder.status(), RecStatus::Idle);
        QCOMPARE(s.screen.statusText(), QStringLiteral("Ready"));
        QCOMPARE(s.toasts.count(), 1);
        QCOMPARE(s.lastNotice().type, ToastType::Error);
        QTEST(s.lastNotice().message, "message");
        QTEST(s.lastNotice().title, "title");
    }

    void discardAsksFirst() {
        Screens s;
        test::runTask(s.screen.record());
        // A declined confirmation keeps the take running.
        s.answers.answer = false;
        test::runTask(s.screen.discard());
        QCOMPARE(s.answers.asked,
                 QStringList{"Discard recording? | This recording will not be saved. | Discard"});
        QCOMPARE(s.recorder.status(), RecStatus::Recording); // cancelled: still recording

        s.answers.answer = true;
        // A confirmed discard cancels the take, so nothing is listed and no WAV is left in the
        // default folder.
        test::runTask(s.screen.discard());
        QCOMPARE(s.recorder.status(), RecStatus::Idle);
        QVERIFY(s.list.recordings().isEmpty());
        QVERIFY(QDir(s.defaultDir()).entryList({QStringLiteral("*.wav")}).isEmpty());
        test::runTask(s.screen.discard()); // idle: nothing to ask
        QCOMPARE(s.answers.asked.size(), 2);
    }

    // ---- The waveform ----
    void barHeights_data() {
        // The rows check both ends of the range. Anything at or below -55 dBFS gives the minimum
        // of 17, and anything at or above 0 dBFS gives the maximum of 158.
        QTest::addColumn<double>("dbfs");
        QTest::addColumn<double>("height");
        QTest::newRow("-27.5 dBFS") << -27.5 << 83.0;
        QTest::newRow("-55 dBFS") << -55.0 << 17.0;
        QTest::newRow("quieter") << -90.0 << 17.0;
        QTest::newRow("0 dBFS") << 0.0 << 158.0;
        QTest::newRow("above full scale") << 3.0 << 158.0;
    }
    void barHeights() {
        QFETCH(double, dbfs);
        QFETCH(double, height);
        // The 1e-9 tolerance absorbs floating-point rounding in the height.
        QVERIFY(std::abs(LevelStripModel::barHeight(dbfs) - height) < 1e-9);
    }

    void placeholderBars_data() {
        // The rows show at least one bar for a zero or tiny width, and a cap of 400 for a very
        // wide strip.
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("bars");
        QTest::newRow("712 px") << 712.0 << 94;
        QTest::newRow("tiny") << 3.0 << 1;
        QTest::newRow("none") << 0.0 << 1;
        QTest::newRow("very wide") << 5000.0 << 400;
    }
    void placeholderBars() {
        QFETCH(double, width);
        QTEST(LevelStripModel::placeholderCount(width), "bars");
    }

    void stripStartsAnewForEveryTake() {
        Screens s;
        LevelStripModel *strip = s.screen.strip();
        // The model tester checks that row inserts and removals stay consistent as bars come and
        // go.
        QAbstractItemModelTester tester(strip, QAbstractItemModelTester::FailureReportingMode::QtTest);
        test::runTask(s.recorder.start());
        // Readings are emitted straight from the recorder; each one appends a bar.
        Q_EMIT s.recorder.waveReading(-27.5);
        Q_EMIT s.recorder.waveReading(0.0);
        QCOMPARE(strip->count(), 2);
        // Row 0 is the oldest reading, where -27.5 dBFS gives a height of 83.
        QCOMPARE(strip->index(0).data(LevelStripModel::BarHeightRole).toDouble(), 83.0);
        s.recorder.pause();
        s.recorder.resume();
        QCOMPARE(strip->count(), 2); // kept through pause and resume
        // cancel ends the take without saving, and the next start clears the strip.
        s.recorder.cancel();
        test::runTask(s.recorder.start()); // a new take
        QCOMPARE(strip->count(), 0);
        // Emits kMaxBars + 5 readings that cycle from -10 to -19 dBFS. The five oldest (i = 0 to
        // 4) drop out, so the first kept is i = 5, at -15 dBFS.
        for (int i = 0; i < LevelStripModel::kMaxBars + 5; ++i)
            Q_EMIT s.recorder.waveReading(-10.0 - (i % 10));
        QCOMPARE(strip->count(), LevelStripModel::kMaxBars);
        QCOMPARE(strip->index(0).data(LevelStripModel::BarHeightRole).toDouble(),
                 LevelStripModel::barHeight(-15.0)); // the oldest five left
    }

    void stripOfAScreenOpenedDuringARecording() {
        Screens s;
        test::runTask(s.recorder.start());
        Q_EMIT s.recorder.waveReading(-20.0); // before the screen came back
        // A screen attached in the middle of a take shows the recorder's status, but its strip
        // starts empty: readings from before it attached are not replayed.
        RecorderScreenController again;
        again.setRecorder(&s.recorder);
        QCOMPARE(again.statusText(), QStringLiteral("REC"));
        QCOMPARE(again.strip()->count(), 0);
        Q_EMIT s.recorder.waveReading(-20.0);
        QCOMPARE(again.strip()->count(), 1);
    }

    // ---- The recordings screen ----
    void viewFollowsTheList() {
        RecordingsFixture f;
        LocalRecordingsController list(f.store);
        RecordingsScreenController screen;
        screen.setRecordings(&list);
        // Before the list finishes loading, the view is Loading and the count text is empty.
        QCOMPARE(screen.view(), RecordingsScreenController::Loading);
        QCOMPARE(screen.countText(), QString());
        test::runTask(list.whenLoaded());
        // Once loaded with nothing stored, the view is Empty and the count reads "0".
        QCOMPARE(screen.view(), RecordingsScreenController::Empty);
        QCOMPARE(screen.countText(), QStringLiteral("0"));
        test::runTask(
            list.add(RecordingsFixture::recording("a", f.wav("a.wav"), QDateTime::currentDateTime())));
        // One added recording switches the view to List.
        QCOMPARE(screen.view(), RecordingsScreenController::List);
        QCOMPARE(screen.countText(), QStringLiteral("1"));
    }

    void rename_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("name");
        // Each row gives the typed answer and the name expected afterwards. Blank and empty
        // answers keep the fixture's default name.
        QTest::newRow("trimmed") << "  Board meeting \t"
                                 << "Board meeting";
        QTest::newRow("blanks change nothing") << "   "
                                               << "Recording rec_1";
        QTest::newRow("empty changes nothing") << ""
                                               << "Recording rec_1";
    }
    void rename() {
        QFETCH(QString, answer);
        Screens s;
        s.listed(QStringLiteral("rec_1"));
        // rename takes the answer directly; no dialog is asked.
        s.recordingsScreen.rename(QStringLiteral("rec_1"), answer);
        QTEST(s.list.find(QStringLiteral("rec_1"))->name, "name");
    }

    void deleteAsksFirst() {
        Screens s;
        const LocalRecording r = s.listed(QStringLiteral("rec_1"));
        // A declined deletion leaves the file on disk.
        s.answers.answer = false;
        test::runTask(s.recordingsScreen.deleteRecording(r.id));
        QCOMPARE(s.answers.asked,
                 QStringList{"Delete recording? | This permanently deletes the audio from this "
                             "device. | Delete"});
        QVERIFY(QFileInfo::exists(r.filePath));
        s.answers.answer = true;
        // A confirmed deletion removes both the audio file and the entry.
        test::runTask(s.recordingsScreen.deleteRecording(r.id));
        QVERIFY(!QFileInfo::exists(r.filePath));
        QVERIFY(s.list.recordings().isEmpty());
    }

    void playsThroughTheSharedPlayer() {
        Screens s;
        const LocalRecording r = s.listed(QStringLiteral("rec_1"));
        // The first play of a row loads its file into the shared preview player and starts it.
        test::runTask(s.recordingsScreen.play(r.id, r.filePath));
        QCOMPARE(s.preview.idText(), r.id);
        QVERIFY(s.preview.playing());
        QCOMPARE(s.player->source(), QUrl::fromLocalFile(r.filePath));
        test::runTask(s.recordingsScreen.play(r.id, r.filePath)); // the same row again: pause
        QVERIFY(!s.preview.playing());
        // Pausing posts no notice.
        QVERIFY(s.toasts.toasts().isEmpty());

        // Plays again so that the failure below hits an active preview.
        test::runTask(s.recordingsScreen.play(r.id, r.filePath));
        // fail makes the fake report a playback error. The preview then clears its current id and
        // posts a Playback error notice.
        s.player->fail(QStringLiteral("unsupported format"));
        QCOMPARE(s.preview.idText(), QString());
        QCOMPARE(s.lastNotice().message, QStringLiteral("Could not play this recording."));
        QCOMPARE(s.lastNotice().title, QStringLiteral("Playback"));
    }
};

QTEST_MAIN(TestRecorderScreen)
#include "tst_recorderscreen.moc"
