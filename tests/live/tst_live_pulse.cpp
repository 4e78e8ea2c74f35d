// A live session on a real audio server: a throwaway PulseAudio whose virtual microphone speaks
// synthesized sentences (run under tests/scripts/with-pulse.sh), streamed to the sandbox service,
// which recognises them, through a whole application root, as a user runs it. Words arrive while
// the speech goes on and the transcript grows; stop keeps a WAV file that holds exactly the
// samples the microphone delivered, which ffprobe reads, and the recording is listed on the
// device. (What was recognised is printed, not compared: the offline recogniser is modest.)
#include "app/AppRoot.h"
#include "data/auth/AuthController.h"
#include "data/live/LiveController.h"
#include "data/recordings/LocalRecordingsController.h"
#include "data/recordings/WavFile.h"
#include "platform/QtMicrophoneCapture.h"
#include "support/AdaIdentity.h"
#include "support/Require.h"
#include "support/SandboxProcess.h"
#include "support/TestSupport.h"
#include "support/VirtualMicrophone.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>

using namespace parlonix;

namespace {

qsizetype tokenCount(const LiveController &live) {
    return live.state().transcript.finalCount() + live.state().transcript.interimTokens().size();
}

} // namespace

class TestLivePulse : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        if (const QString tool = test::missingSpeechTool(); !tool.isEmpty())
            PARLONIX_REQUIRE(false, "espeak-ng or sox is not installed");
        PARLONIX_REQUIRE(test::SandboxProcess::available(),
                         "Node.js or the sandbox's packages (npm ci in sandbox/) are missing");
        QVERIFY2(!qEnvironmentVariable("PARLONIX_VMIC_FIFO").isEmpty(),
                 "run under tests/scripts/with-pulse.sh");
    }

    void speechStreamsAndIsKeptOnTheDevice() {
        test::SandboxProcess sandbox;
        QVERIFY(sandbox.start(QStringLiteral("pocketsphinx")));
        const QString token = sandbox.accessToken();
        QVERIFY(!token.isEmpty());

        QTemporaryDir scratch;
        Platform platform = Platform::inMemory(scratch.path());
        auto capture = std::make_unique<QtMicrophoneCapture>();
        QtMicrophoneCapture *mic = capture.get();
        platform.microphone = std::move(capture);
        AppConfig config = AppConfig::fromBuild();
        config.serviceOrigin = sandbox.service;
        config.identityOrigin = sandbox.identity;
        AppRoot root(std::move(platform), config);
        root.setIdentityClient(std::make_unique<test::AdaIdentity>(token));
        AuthController *auth = root.authController();
        QTRY_VERIFY_WITH_TIMEOUT(auth->kind() != AuthState::AuthUnknown, 10000);
        test::runTask(auth->login());
        QVERIFY(auth->currentUser());
        LocalRecordingsController *recordings = root.localRecordings();
        test::runTask(recordings->whenLoaded());

        const QByteArray first = test::speech(scratch.path(), "first",
                                              QStringLiteral("Good morning, let us start with the budget."));
        const QByteArray second =
            test::speech(scratch.path(), "second", QStringLiteral("The release moves to Tuesday next week."));
        QVERIFY(first.size() > 32000 && second.size() > 32000);

        // Everything the device delivers while the session runs.
        QByteArray heard;
        connect(mic, &MicrophoneCapture::pcm, this, [&heard](const QByteArray &chunk) { heard += chunk; });

        LiveController *live = root.liveController();
        LiveSttConfig asked;
        asked.enableSpeakerDiarization = true;
        QCOMPARE(test::runTask(live->start(asked)), std::optional<LiveStartError>());
        QCOMPARE(live->status(), LiveSttStatus::Streaming);
        QTest::qWait(300); // let the stream connect before the first byte is fed

        test::FifoFeeder feeder(qEnvironmentVariable("PARLONIX_VMIC_FIFO"));
        feeder.start();
        feeder.feed(first);
        // Words come while the first sentence is still being spoken or just after.
        QTRY_VERIFY_WITH_TIMEOUT(tokenCount(*live) > 0, 30000);
        const qsizetype early = live->transcriptText().size();
        // The second sentence, then a pause, after which the service makes the words final.
        feeder.feed(second);
        feeder.feed(QByteArray(2 * 32000, '\0'));
        QTRY_VERIFY_WITH_TIMEOUT(heard.size() >= first.size() + second.size() + 2 * 32000, 30000);
        // Recognition runs at a lower priority than the session: give a busy machine time.
        QTRY_VERIFY_WITH_TIMEOUT(live->state().transcript.finalCount() > 0, 90000);
        QTRY_VERIFY_WITH_TIMEOUT(live->transcriptText().size() > early, 30000);
        qInfo("recognised: %s", qPrintable(live->transcriptText().simplified()));

        QSignalSpy saved(live, &LiveController::saveEnded);
        test::runTask(live->stop());
        QTRY_COMPARE_WITH_TIMEOUT(saved.count(), 1, 20000);
        QCOMPARE(live->status(), LiveSttStatus::Closed);
        QCOMPARE(recordings->recordings().size(), 1);
        const LocalRecording recording = recordings->recordings().first();

        // The file holds what the microphone delivered, all of it and nothing else.
        QFile wav(recording.filePath);
        QVERIFY(wav.open(QIODevice::ReadOnly));
        const QByteArray file = wav.readAll();
        QVERIFY(heard.size() >= first.size() + second.size());
        QCOMPARE(file.size(), 44 + heard.size());
        QCOMPARE(file.left(44), wavHeader(heard.size()));
        QVERIFY2(file.mid(44) == heard, "the WAV holds the samples the microphone delivered, in order");
        // The speech itself is in there, unchanged (the server's silence around it may differ).
        QVERIFY(heard.contains(first.mid(first.size() / 2, 3200)));
        QVERIFY(heard.contains(second.mid(second.size() / 2, 3200)));

        QProcess probe;
        probe.start(QStringLiteral("ffprobe"),
                    {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                     QStringLiteral("stream=codec_name,sample_rate,channels:format=duration"),
                     QStringLiteral("-of"), QStringLiteral("json"), recording.filePath});
        QVERIFY(probe.waitForFinished(20000));
        QCOMPARE(probe.exitCode(), 0);
        QVERIFY2(probe.readAllStandardError().isEmpty(), "ffprobe has no complaint about the header");
        const QJsonObject answer = QJsonDocument::fromJson(probe.readAllStandardOutput()).object();
        const QJsonObject stream = answer.value("streams").toArray().at(0).toObject();
        QCOMPARE(stream.value("codec_name").toString(), QStringLiteral("pcm_s16le"));
        QCOMPARE(stream.value("sample_rate").toString(), QStringLiteral("16000"));
        QCOMPARE(stream.value("channels").toInt(), 1);
    }
};

QTEST_MAIN(TestLivePulse)
#include "tst_live_pulse.moc"
