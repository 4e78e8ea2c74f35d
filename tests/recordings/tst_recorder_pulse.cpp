// The recorder on a real audio server: a throwaway PulseAudio whose virtual microphone is fed
// with synthesized speech (run under tests/scripts/with-pulse.sh). The saved WAV file holds exactly
// the samples heard while recording, none of those heard while paused, and ffprobe reads it. In a
// whole application root against the sandbox service, the recording is listed, plays, takes a new
// name and uploads, and then shows as uploaded.
#include "RecordingsFixture.h"
#include "app/AppRoot.h"
#include "data/auth/AuthController.h"
#include "data/recordings/LocalRecordingsController.h"
#include "data/recordings/LocalRecordingsModel.h"
#include "data/recordings/RecorderController.h"
#include "data/recordings/RecorderService.h"
#include "data/recordings/WavFile.h"
#include "features/library/upload/PreviewController.h"
#include "features/recorder/RecordingUploadFlow.h"
#include "features/recorder/RecordingsScreenController.h"
#include "platform/AudioBackend.h"
#include "platform/AudioPlayer.h"
#include "platform/QtAudioPlayer.h"
#include "platform/QtMicrophoneCapture.h"
#include "shared/ToastController.h"
#include "support/AdaIdentity.h"
#include "support/Require.h"
#include "support/SandboxProcess.h"
#include "support/VirtualMicrophone.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>

using namespace parlonix;
using test::RecordingsFixture;

using test::FifoFeeder;
using test::speech;

// Each test drives real audio through the platform's capture class, so both depend on the
// environment that initTestCase checks.
class TestRecorderPulse : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        // missingSpeechTool returns the name of a tool it could not find; an empty name means both
        // speech tools are present.
        if (const QString tool = test::missingSpeechTool(); !tool.isEmpty())
            PARLONIX_REQUIRE(false, "espeak-ng or sox is not installed");
        // PARLONIX_VMIC_FIFO names the FIFO that feeds the virtual microphone; without it no
        // speech can reach the capture.
        QVERIFY2(!qEnvironmentVariable("PARLONIX_VMIC_FIFO").isEmpty(),
                 "run under tests/scripts/with-pulse.sh");
    }

    void recordsTheVirtualMicrophoneLeavingOutThePause() {
        RecordingsFixture f;
        const QString scratch = f.dir.path();
        // Three separate utterances give three distinct byte runs, so the saved file can be
        // checked for exactly a followed by c.
        const QByteArray a = speech(scratch, "a", QStringLiteral("The board meets on Tuesday at nine."));
        const QByteArray b = speech(scratch, "b", QStringLiteral("This part is off the record."));
        const QByteArray c = speech(scratch, "c", QStringLiteral("Thank you all, see you next week."));
        // At 32000 bytes a second (16 kHz, 16-bit mono, as ffprobe confirms below), each clip must
        // last over a second, long enough to span several capture chunks.
        QVERIFY(a.size() > 32000 && b.size() > 32000 && c.size() > 32000);

        QtMicrophoneCapture mic;
        RecorderService service(mic);
        LocalRecordingsController list(f.store);
        // The recorder saves through the fixture's store and adds the result to list. The list is
        // loaded first, so the saved entry lands in a loaded list.
        RecorderController recorder(service, f.store, list, f.settings);
        test::runTask(list.whenLoaded());
        qint64 heard = 0; // everything the device delivered, paused or not
        connect(&mic, &MicrophoneCapture::pcm, this, [&](const QByteArray &chunk) { heard += chunk.size(); });
        // Starting at the silence floor, any reading from the speech raises the maximum.
        double loudest = RecorderService::kSilenceDbfs;
        connect(&recorder, &RecorderController::waveReading, this,
                [&](double dbfs) { loudest = std::max(loudest, dbfs); });

        test::runTask(recorder.start());
        QCOMPARE(recorder.status(), RecStatus::Recording);
        QTest::qWait(300); // let the stream connect before the first byte is fed

        // Feeding starts only after the recorder is running, so every byte fed is heard by a live
        // capture.
        FifoFeeder feeder(qEnvironmentVariable("PARLONIX_VMIC_FIFO"));
        feeder.start();
        feeder.feed(a);
        // Waiting for the whole of a before pausing puts the pause between clips. Pausing earlier
        // would cut a short, and the byte checks below would fail.
        QTRY_VERIFY_WITH_TIMEOUT(service.recordedBytes() >= a.size(), 30000);
        recorder.pause();
        feeder.feed(b);
        // heard also counts bytes the device delivers while paused, so it shows when all of b has
        // arrived. After that, recordedBytes must still equal a alone.
        QTRY_VERIFY_WITH_TIMEOUT(heard >= a.size() + b.size(), 30000);
        QCOMPARE(service.recordedBytes(), a.size());
        recorder.resume();
        feeder.feed(c);
        QTRY_VERIFY_WITH_TIMEOUT(service.recordedBytes() >= a.size() + c.size(), 30000);
        // An empty result would mean the save failed.
        const auto saved = test::runTask(recorder.stopAndSave());
        QVERIFY(saved);
        // All three clips came through the device, with nothing lost or repeated.
        QCOMPARE(heard, a.size() + b.size() + c.size());
        // The level readings reached the waveform signal at speech loudness, above -30 dBFS, shown
        // in the message when they did not.
        QVERIFY2(loudest > -30.0, qPrintable(QString::number(loudest)));

        const QByteArray file = RecordingsFixture::read(saved->filePath);
        // A 44-byte header, the canonical PCM WAV layout, is followed only by the bytes recorded
        // while not paused.
        QCOMPARE(file.size(), 44 + a.size() + c.size());
        // The fixture's wavHeader builds the header expected for that data size, so the sizes
        // stored in the header must match.
        QCOMPARE(file.left(44), wavHeader(a.size() + c.size()));
        QVERIFY2(file.mid(44) == a + c, "the WAV holds the samples fed while recording, in order");
        QCOMPARE(saved->sizeBytes, file.size());
        // The saved recording is the first row of the list.
        QCOMPARE(list.recordings().value(0).filePath, saved->filePath);

        QProcess probe;
        // Asks ffprobe for the stream's codec, rate, channels and bit depth and for the file's
        // duration, printed as JSON.
        probe.start(QStringLiteral("ffprobe"),
                    {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                     QStringLiteral("stream=codec_name,sample_rate,channels,bits_per_sample:format=duration"),
                     QStringLiteral("-of"), QStringLiteral("json"), saved->filePath});
        QVERIFY(probe.waitForFinished(20000));
        QCOMPARE(probe.exitCode(), 0);
        QVERIFY2(probe.readAllStandardError().isEmpty(), "ffprobe has no complaint about the header");
        const QJsonObject answer = QJsonDocument::fromJson(probe.readAllStandardOutput()).object();
        const QJsonObject stream = answer.value("streams").toArray().at(0).toObject();
        QCOMPARE(stream.value("codec_name").toString(), QStringLiteral("pcm_s16le"));
        // ffprobe reports sample_rate as a JSON string but channels and bits_per_sample as
        // numbers, hence the different conversions.
        QCOMPARE(stream.value("sample_rate").toString(), QStringLiteral("16000"));
        QCOMPARE(stream.value("channels").toInt(), 1);
        QCOMPARE(stream.value("bits_per_sample").toInt(), 16);
        const double duration = answer.value("format").toObject().value("duration").toString().toDouble();
        // Duration is the data size over 32000 bytes a second. For example, 96000 bytes of a plus
        // c gives 3.0 s, and the header must yield that to within 10 ms.
        QVERIFY(std::abs(duration - double(a.size() + c.size()) / 32000.0) < 0.01);
    }

    void recordedSpeechPlaysRenamesAndUploads() {
        PARLONIX_REQUIRE(test::SandboxProcess::available(),
                         "Node.js or the sandbox's packages (npm ci in sandbox/) are missing");
        // Runs the sandbox service locally; its access token lets the test identity client log in.
        test::SandboxProcess sandbox;
        QVERIFY(sandbox.start());
        const QString token = sandbox.accessToken();
        QVERIFY(!token.isEmpty());

        QTemporaryDir scratch;
        Platform platform = Platform::inMemory(scratch.path());
        // Swaps the in-memory platform's microphone for real capture and its player factory for
        // the Qt player, so recording and playback both go through the audio server.
        platform.microphone = std::make_unique<QtMicrophoneCapture>();
        platform.makePlayer = [] {
            // Runs each time a player is made, before the Qt player is constructed.
            ensureDesktopAudioBackend();
            return std::make_unique<QtAudioPlayer>();
        };
        AppConfig config = AppConfig::fromBuild();
        // Points both the service and the identity origins at the sandbox.
        config.serviceOrigin = sandbox.service;
        config.identityOrigin = sandbox.identity;
        AppRoot root(std::move(platform), config);
        root.setIdentityClient(std::make_unique<test::AdaIdentity>(token));
        root.localeController(); // the English string table
        AuthController *auth = root.authController();
        // Login starts only after the auth state has left the unknown state.
        QTRY_VERIFY_WITH_TIMEOUT(auth->kind() != AuthState::AuthUnknown, 10000);
        test::runTask(auth->login());
        QVERIFY(auth->currentUser());

        // Record a sentence.
        const QByteArray words =
            speech(scratch.path(), "words", QStringLiteral("Minutes of the planning call."));
        RecorderController *recorder = root.recorderController();
        test::runTask(recorder->start());
        QTest::qWait(300);
        FifoFeeder feeder(qEnvironmentVariable("PARLONIX_VMIC_FIFO"));
        feeder.start();
        feeder.feed(words);
        // recordedBytes counts only captured PCM, so reaching the clip's size means all of it was
        // taken in.
        QTRY_VERIFY_WITH_TIMEOUT(root.recorderService().recordedBytes() >= words.size(), 30000);
        const auto saved = test::runTask(recorder->stopAndSave());
        QVERIFY(saved);

        // The recordings screen lists it, plays it, renames it and uploads it.
        RecordingsScreenController screen;
        // The screen is handed the list, preview, upload flow, toasts and dialogs that the root
        // owns, so its actions change the application's own state.
        screen.setRecordings(root.localRecordings());
        screen.setPreview(root.preview());
        screen.setUploadFlow(root.recordingUpload());
        screen.setToasts(root.toasts());
        screen.setDialogs(root.dialogs());
        QCOMPARE(screen.view(), RecordingsScreenController::List);
        LocalRecordingsModel *rows = root.localRecordings()->items();
        // The new recording is row 0 of the list model.
        QCOMPARE(rows->index(0).data(LocalRecordingsModel::IdRole).toString(), saved->id);

        test::runTask(screen.play(saved->id, saved->filePath));
        // Playback is asynchronous. playing turns true, and position moves past zero, only once
        // the audio server is actually playing the file.
        QTRY_VERIFY_WITH_TIMEOUT(root.preview()->playing(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(root.preview()->position() > 0, 10000);
        test::runTask(screen.play(saved->id, saved->filePath)); // and pauses
        QVERIFY(!root.preview()->playing());

        // Blanks around the typed name are trimmed before it is stored.
        screen.rename(saved->id, QStringLiteral("  Planning call  "));
        QCOMPARE(rows->index(0).data(LocalRecordingsModel::NameRole).toString(),
                 QStringLiteral("Planning call"));

        // The spy catches the record id the service assigns, carried as the signal's first
        // argument.
        QSignalSpy accepted(root.recordingUpload(), &RecordingUploadFlow::uploadAccepted);
        // The entry is looked up again by id and passed by value, so the upload sees the renamed
        // entry.
        test::runTask(root.recordingUpload()->uploadLocalRecording(*root.localRecordings()->find(saved->id)));
        QCOMPARE(accepted.count(), 1);
        const QString recordId = accepted.at(0).at(0).toString();
        QVERIFY(!recordId.isEmpty());
        // The entry is re-read after the upload because the upload flow marks it through the list.
        const LocalRecording uploaded = *root.localRecordings()->find(saved->id);
        QVERIFY(uploaded.uploaded);
        QCOMPARE(uploaded.uploadedRecordId, std::optional<QString>(recordId));
        QVERIFY(rows->index(0).data(LocalRecordingsModel::UploadedRole).toBool());
        QCOMPARE(screen.uploadedText(), QStringLiteral("Uploaded")); // the row's chip
        // value(0) gives an empty toast when none exist, so a missing notice shows as a plain
        // mismatch.
        QCOMPARE(root.toasts()->toasts().value(0).message, QStringLiteral("Transcription started"));

        // The service has it under the name the user gave it, as the library lists it.
        QJsonObject onService;
        // The sandbox's admin endpoint returns its whole state. The loop picks the recording whose
        // id the upload announced, leaving onService empty if there is none, so the comparison
        // below fails.
        for (const QJsonValue &r : sandbox.admin("GET", QStringLiteral("/__sandbox/state"))
                                       .value(QStringLiteral("recordings"))
                                       .toArray())
            if (r[QLatin1String("id")].toString() == recordId) onService = r.toObject();
        QCOMPARE(onService.value(QStringLiteral("fileName")).toString(), QStringLiteral("Planning call"));
    }
};

// Runs the tests under a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TestRecorderPulse)
#include "tst_recorder_pulse.moc"
