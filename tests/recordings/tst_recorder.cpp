// The recorder on an in-memory microphone: its state machine, the elapsed seconds that leave out
// pauses, what stop-and-save lists and copies, the level readings and their mappings.
#include "RecordingsFixture.h"
#include "data/recordings/LocalRecordingsController.h"
#include "data/recordings/RecorderController.h"
#include "data/recordings/RecorderService.h"
#include "data/recordings/RecordingError.h"
#include "data/recordings/RecordingIndex.h"
#include "data/recordings/WavFile.h"
#include "platform/FakeMicrophone.h"
#include "support/EnglishTable.h"

#include <QSignalSpy>
#include <cmath>

using namespace parlonix;
using test::RecordingsFixture;

namespace {

// 09:05:00 on 1 March 2025, local time, and 123 microseconds.
const qint64 kStartMicros = QDateTime(QDate(2025, 3, 1), QTime(9, 5)).toMSecsSinceEpoch() * 1000 + 123;

// This fixture adds the recorder stack over an in-memory microphone. The members must stay in this
// order, because each takes the ones above it.
struct Recorder : RecordingsFixture {
    FakeMicrophone mic;
    RecorderService service{mic};
    LocalRecordingsController list{store};
    RecorderController recorder{service, store, list, settings};

    explicit Recorder(int tickMs = RecorderController::kTickMs) {
        // A fixed clock makes the recording id, name and creation time predictable, as the
        // stop-and-save test checks.
        recorder.setClock([] { return kStartMicros; });
        // Tests may pass a short interval so elapsed seconds tick quickly; the default is
        // RecorderController::kTickMs.
        recorder.setTickInterval(tickMs);
        // The recordings list is loaded before the constructor returns, so every test starts with
        // a loaded list.
        test::runTask(list.whenLoaded());
    }
    QStringList wavFiles() const { return QDir(defaultDir()).entryList({QStringLiteral("*.wav")}); }
    // Maps the operation names used by stateMachine_data onto recorder calls. Start and stop are
    // awaited to completion, while pause, resume and cancel are plain calls. An unknown name fails
    // the test.
    void run(const QString &op) {
        if (op == QLatin1String("start"))
            test::runTask(recorder.start());
        else if (op == QLatin1String("pause"))
            recorder.pause();
        else if (op == QLatin1String("resume"))
            recorder.resume();
        else if (op == QLatin1String("cancel"))
            recorder.cancel();
        else if (op == QLatin1String("stop"))
            test::runTask(recorder.stopAndSave());
        else
            QFAIL("unknown operation");
    }
};

// A chunk whose loudest sample is `peak` of full scale.
QByteArray chunkWithPeak(double peak) {
    // The chunk is 3200 zero bytes with one 16-bit little-endian sample written at byte 100. For a
    // peak of 0.1 that sample is lround(3276.7) = 3277, which makes it the loudest value in the
    // chunk.
    QByteArray pcm(3200, '\0');
    qToLittleEndian<qint16>(qint16(std::lround(peak * 32767)), pcm.data() + 100);
    return pcm;
}

} // namespace

class TestRecorder : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Messages worded by the code under test come from the tables.
    void initTestCase() { test::useEnglishTable(); }

    // Labels are mm:ss below an hour and h:mm:ss from an hour on, with the hours unpadded. For
    // example, 3725 s is 1 h, 2 min and 5 s, so 1:02:05.
    void elapsedLabel_data() {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("label");
        QTest::newRow("0") << 0 << "00:00";
        QTest::newRow("7") << 7 << "00:07";
        QTest::newRow("59") << 59 << "00:59";
        QTest::newRow("12:34") << 754 << "12:34";
        QTest::newRow("an hour") << 3600 << "1:00:00";
        QTest::newRow("3725") << 3725 << "1:02:05";
        QTest::newRow("ten hours") << 36000 << "10:00:00";
    }
    void elapsedLabel() {
        QFETCH(int, seconds);
        QTEST(RecorderState::elapsedLabelOf(seconds), "label");
    }

    void levelFromDbfs_data() {
        QTest::addColumn<double>("dbfs");
        QTest::addColumn<double>("level");
        // The level maps -45 dBFS and below to 0 and 0 dBFS and above to 1, linearly in between.
        // -22.5 is halfway, so it gives 0.5.
        QTest::newRow("-60 dBFS") << -60.0 << 0.0;
        QTest::newRow("-45 dBFS") << -45.0 << 0.0;
        QTest::newRow("-22.5 dBFS") << -22.5 << 0.5;
        QTest::newRow("0 dBFS") << 0.0 << 1.0;
        QTest::newRow("+3 dBFS") << 3.0 << 1.0;
        // kSilenceDbfs and NaN both give a level of 0.
        QTest::newRow("silence") << RecorderService::kSilenceDbfs << 0.0;
        QTest::newRow("not a number") << std::nan("") << 0.0;
    }
    void levelFromDbfs() {
        QFETCH(double, dbfs);
        QTEST(RecorderController::levelFromDbfs(dbfs), "level");
    }

    void dbfsOfPeak_data() {
        QTest::addColumn<double>("peak");
        QTest::addColumn<double>("dbfs");
        // dBFS is 20·log10(peak), so 0.5 gives about -6.02 and 0.1 gives -20. A peak of 0, or one
        // so small it would fall below -160 (1e-12 gives -240), is held at -160.
        QTest::newRow("full scale") << 1.0 << 0.0;
        QTest::newRow("half") << 0.5 << -6.020599913279624;
        QTest::newRow("a tenth") << 0.1 << -20.0;
        QTest::newRow("silence") << 0.0 << -160.0;
        QTest::newRow("below the floor") << 1e-12 << -160.0;
    }
    void dbfsOfPeak() {
        QFETCH(double, peak);
        QFETCH(double, dbfs);
        // The comparison allows 1e-9 of error rather than exact equality, because the values come
        // from floating-point logarithms.
        QVERIFY(std::abs(RecorderService::dbfsOfPeak(peak) - dbfs) < 1e-9);
    }

    void stateMachine_data() {
        QTest::addColumn<QStringList>("ops");
        // take is the recorder's take number, listed is the number of entries in the recordings
        // list, and files is the number of WAV files in the default folder.
        QTest::addColumn<RecStatus>("status");
        QTest::addColumn<int>("take");
        QTest::addColumn<int>("listed");
        QTest::addColumn<int>("files");
        using S = RecStatus;
        // Every operation on an idle recorder changes nothing and saves nothing.
        QTest::newRow("stop when idle saves nothing") << QStringList{"stop"} << S::Idle << 0 << 0 << 0;
        QTest::newRow("pause when idle") << QStringList{"pause"} << S::Idle << 0 << 0 << 0;
        QTest::newRow("resume when idle") << QStringList{"resume"} << S::Idle << 0 << 0 << 0;
        QTest::newRow("cancel when idle") << QStringList{"cancel"} << S::Idle << 0 << 0 << 0;
        // A start already creates the WAV file, so files is 1 before anything is saved.
        QTest::newRow("start") << QStringList{"start"} << S::Recording << 1 << 0 << 1;
        QTest::newRow("start while recording")
            << QStringList{"start", "start"} << S::Recording << 1 << 0 << 1;
        QTest::newRow("resume while recording")
            << QStringList{"start", "resume"} << S::Recording << 1 << 0 << 1;
        QTest::newRow("pause") << QStringList{"start", "pause"} << S::Paused << 1 << 0 << 1;
        QTest::newRow("pause while paused")
            << QStringList{"start", "pause", "pause"} << S::Paused << 1 << 0 << 1;
        QTest::newRow("resume") << QStringList{"start", "pause", "resume"} << S::Recording << 1 << 0 << 1;
        // Stopping returns take to 0 and lists the one saved file. Cancelling instead removes the
        // file and lists nothing.
        QTest::newRow("stop while recording") << QStringList{"start", "stop"} << S::Idle << 0 << 1 << 1;
        QTest::newRow("stop while paused") << QStringList{"start", "pause", "stop"} << S::Idle << 0 << 1 << 1;
        QTest::newRow("cancel while recording") << QStringList{"start", "cancel"} << S::Idle << 0 << 0 << 0;
        QTest::newRow("cancel while paused")
            << QStringList{"start", "pause", "cancel"} << S::Idle << 0 << 0 << 0;
        // The take count survives a cancel, so the next start is take 2.
        QTest::newRow("a second take")
            << QStringList{"start", "cancel", "start"} << S::Recording << 2 << 0 << 1;
    }
    void stateMachine() {
        QFETCH(QStringList, ops);
        Recorder r;
        for (const QString &op : ops)
            r.run(op);
        QTEST(r.recorder.status(), "status");
        QTEST(r.recorder.take(), "take");
        QTEST(int(r.list.recordings().size()), "listed");
        QTEST(int(r.wavFiles().size()), "files");
        // The microphone must be open in every status except Idle.
        QCOMPARE(r.mic.isActive(), r.recorder.status() != RecStatus::Idle);
    }

    void refusedPermissionLeavesTheRecorderIdle() {
        Recorder r;
        r.mic.permission = false;
        // A refused permission throws MicPermissionDenied from start() and must leave nothing half
        // started: not starting, microphone closed and no file.
        QVERIFY(test::taskError<MicPermissionDenied>(r.recorder.start()));
        QCOMPARE(r.recorder.status(), RecStatus::Idle);
        QVERIFY(!r.recorder.starting());
        QVERIFY(!r.mic.isActive());
        QVERIFY(r.wavFiles().isEmpty());
    }

    void deviceThatCannotOpenLeavesNoFile() {
        Recorder r;
        r.mic.startError = QStringLiteral("No microphone is available.");
        const auto error = test::taskError<RecordingError>(r.recorder.start());
        QVERIFY(error);
        // The device's error text reaches the caller unchanged, take stays 0, and no file is left
        // behind.
        QCOMPARE(error->message(), QStringLiteral("No microphone is available."));
        QCOMPARE(r.recorder.status(), RecStatus::Idle);
        QCOMPARE(r.recorder.take(), 0);
        QVERIFY(r.wavFiles().isEmpty());
        QCOMPARE(r.mic.startedWith, QString()); // the system's default input
    }

    void stopAndSaveListsTheRecordingWithoutThePause() {
        Recorder r(20); // a quick ticker: seconds go by in 20 ms
        const QString backup = r.dir.filePath(QStringLiteral("Backup"));
        test::runTask(r.settings.setBackupFolder(backup));
        test::runTask(r.recorder.start());
        // Three seconds of audio before the pause and two after it.
        const QByteArray before = test::testPcm(3 * wav::kByteRate), during = chunkWithPeak(1.0),
                         after = test::testPcm(2 * wav::kByteRate);
        // wav::kByteRate bytes make one second, so before holds three seconds of audio and after
        // holds two.
        r.mic.feed(before);
        QTRY_VERIFY(r.recorder.elapsedSeconds() >= 3);
        r.recorder.pause();
        const int atPause = r.recorder.elapsedSeconds();
        QCOMPARE(r.recorder.level(), 0.0);
        // The saved data below is exactly before followed by after, so this full-scale chunk must
        // never reach the file.
        r.mic.feed(during); // heard while paused: left out
        QTest::qWait(200);  // ten ticks' worth
        // Elapsed seconds hold still through the 200 ms pause, even with a 20 ms tick.
        QCOMPARE(r.recorder.elapsedSeconds(), atPause);
        r.recorder.resume();
        r.mic.feed(after);
        QTRY_VERIFY(r.recorder.elapsedSeconds() >= atPause + 2);
        const int elapsed = r.recorder.elapsedSeconds();

        const auto saved = test::runTask(r.recorder.stopAndSave());
        QVERIFY(saved);
        // After saving, the whole recorder state equals its default value.
        QCOMPARE(r.recorder.state(), RecorderState{});
        // With the fixed clock, the id is rec_ followed by the start time in microseconds. The
        // name uses the local date and minute, and createdAtText keeps the 123 microseconds.
        QCOMPARE(saved->id, QStringLiteral("rec_%1").arg(kStartMicros));
        QCOMPARE(saved->name, QStringLiteral("Recording 2025-03-01 09:05"));
        QCOMPARE(saved->filePath, r.defaultDir() + QStringLiteral("/rec_%1.wav").arg(kStartMicros));
        // The seconds counted while recording, here at least the five the file holds: never more
        // than the file holds.
        QVERIFY(elapsed >= 5);
        QCOMPARE(saved->durationSeconds, 5);
        // The size is the 44 header bytes plus the five recorded seconds; the paused chunk adds
        // nothing.
        QCOMPARE(saved->sizeBytes, 44 + before.size() + after.size());
        QCOMPARE(saved->createdAtText(), QStringLiteral("2025-03-01T09:05:00.000123"));
        QVERIFY(!saved->uploaded);
        QVERIFY(!saved->uploadedRecordId);

        const QByteArray file = RecordingsFixture::read(saved->filePath);
        // The header must match wavHeader for the recorded data length, byte for byte.
        QCOMPARE(file.left(44), wavHeader(before.size() + after.size()));
        QVERIFY(file.mid(44) == before + after);
        // The same entry must appear in the list model and in index.json in the default folder.
        // The file must also be copied byte for byte to the backup folder.
        QCOMPARE(r.list.recordings().value(0), *saved);
        QCOMPARE(RecordingIndex::parse(RecordingsFixture::read(r.indexPath()))->value(0), *saved);
        QCOMPARE(RecordingsFixture::read(backup + QStringLiteral("/rec_%1.wav").arg(kStartMicros)), file);
    }

    void aChosenFolderTakesTheFile() {
        Recorder r;
        const QString custom = r.dir.filePath(QStringLiteral("Mine"));
        test::runTask(r.settings.setRecordingFolder(custom));
        test::runTask(r.recorder.start());
        const auto saved = test::runTask(r.recorder.stopAndSave());
        // With a recording folder set, the WAV goes there instead of the default folder.
        QCOMPARE(QFileInfo(saved->filePath).absolutePath(), custom);
        QVERIFY(QFileInfo::exists(r.indexPath())); // the index stays in the default folder
    }

    void levelReadingsEvery100msWhileRecording() {
        Recorder r;
        QSignalSpy readings(&r.recorder, &RecorderController::waveReading);
        test::runTask(r.recorder.start());
        r.mic.feed(chunkWithPeak(1.0));
        QVERIFY(readings.wait(1000));
        // The first reading comes on a tick of the default interval. A full-scale chunk reads 0
        // dBFS and sets the level to 1.
        QCOMPARE(readings.takeFirst().at(0).toDouble(), 0.0);
        QCOMPARE(r.recorder.level(), 1.0);
        r.mic.feed(chunkWithPeak(0.1));
        QVERIFY(readings.wait(1000));
        // A 0.1 peak reads -20 dBFS, and the level is (-20 + 45) / 45 = 25/45, about 0.556.
        QVERIFY(std::abs(readings.takeFirst().at(0).toDouble() + 20.0) < 0.01);
        QVERIFY(std::abs(r.recorder.level() - 25.0 / 45.0) < 0.001);
        QVERIFY(readings.wait(1000)); // nothing heard: silence
        QCOMPARE(readings.takeFirst().at(0).toDouble(), RecorderService::kSilenceDbfs);
        // The silent tick also drops the level back to 0.
        QCOMPARE(r.recorder.level(), 0.0);

        r.recorder.pause();
        readings.clear();
        // 350 ms spans several ticks of the default interval, yet no reading may arrive while
        // paused.
        QVERIFY(!readings.wait(350)); // none while paused
        r.recorder.resume();
        QVERIFY(readings.wait(1000));
        test::runTask(r.recorder.stopAndSave());
        readings.clear();
        QVERIFY(!readings.wait(250)); // nor after the recording ended
    }

    void lostDevicePausesAndResumeOpensItAgain() {
        Recorder r;
        QSignalSpy interrupted(&r.recorder, &RecorderController::interrupted);
        test::runTask(r.recorder.start());
        const QByteArray first = test::testPcm(3200);
        r.mic.feed(first);
        // Emitting failed stands for the device being lost. The recorder must pause, emit
        // interrupted once and close the microphone while keeping the take.
        Q_EMIT r.mic.failed(QStringLiteral("The microphone stopped (error 1)."));
        QCOMPARE(r.recorder.status(), RecStatus::Paused);
        QCOMPARE(interrupted.count(), 1);
        QVERIFY(!r.mic.isActive());

        r.mic.startError = QStringLiteral("No microphone is available.");
        // resume() throws the open error directly and the recorder stays paused, so a later resume
        // can still succeed.
        QVERIFY_THROWS_EXCEPTION(RecordingError, r.recorder.resume());
        QCOMPARE(r.recorder.status(), RecStatus::Paused);
        r.mic.startError.clear();
        r.recorder.resume();
        QCOMPARE(r.recorder.status(), RecStatus::Recording);
        const QByteArray second = test::testPcm(1600);
        r.mic.feed(second);
        const auto saved = test::runTask(r.recorder.stopAndSave());
        // The saved data is the audio from before the loss followed by the audio after resuming,
        // with nothing lost or doubled.
        QVERIFY(RecordingsFixture::read(saved->filePath).mid(44) == first + second);
    }
};

QTEST_GUILESS_MAIN(TestRecorder)
#include "tst_recorder.moc"
