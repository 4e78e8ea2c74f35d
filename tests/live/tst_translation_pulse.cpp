// The live translation screen end to end, as a user runs it: signed in to the sandbox, multi mode,
// START with the virtual microphone speaking (run under tests/scripts/with-pulse.sh), the spoken
// words and every translation pane fill and grow, STOP, and the session's audio is among the
// recordings on this device.
#include "../recordings/RecordingsFixture.h"
#include "app/AppRoot.h"
#include "data/auth/AuthController.h"
#include "data/live/LiveController.h"
#include "data/recordings/LocalRecordingsController.h"
#include "data/recordings/WavFile.h"
#include "features/live/LiveFamily.h"
#include "features/live/LiveTranslationController.h"
#include "features/live/LiveTranslationPaneModel.h"
#include "platform/QtMicrophoneCapture.h"
#include "support/AdaIdentity.h"
#include "support/Require.h"
#include "support/SandboxProcess.h"
#include "support/VirtualMicrophone.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace parlonix;
using namespace parlonix::test;

class TestTranslationPulse : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        for (const char *tool : {"espeak-ng", "sox"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                PARLONIX_REQUIRE(false, "espeak-ng or sox is not installed");
        QVERIFY2(!qEnvironmentVariable("PARLONIX_VMIC_FIFO").isEmpty(),
                 "run under tests/scripts/with-pulse.sh");
        PARLONIX_REQUIRE(SandboxProcess::available(),
                         "Node.js or the sandbox's packages (npm ci in sandbox/) are missing");
    }

    void multiModeTranslatesWhatTheMicrophoneHears() {
        SandboxProcess sandbox;
        QVERIFY(sandbox.start());
        const QString token = sandbox.accessToken();
        QVERIFY(!token.isEmpty());

        QTemporaryDir scratch;
        Platform platform = Platform::inMemory(scratch.path());
        platform.microphone = std::make_unique<QtMicrophoneCapture>();
        AppConfig config = AppConfig::fromBuild();
        config.serviceOrigin = sandbox.service;
        config.identityOrigin = sandbox.identity;
        AppRoot root(std::move(platform), config);
        root.setIdentityClient(std::make_unique<AdaIdentity>(token));
        root.localeController(); // the English string table
        AuthController *auth = root.authController();
        QTRY_VERIFY_WITH_TIMEOUT(auth->kind() != AuthState::AuthUnknown, 10000);
        runTask(auth->login());
        QVERIFY(auth->currentUser());
        runTask(root.localRecordings()->whenLoaded());
        const qsizetype recordingsBefore = root.localRecordings()->recordings().size();

        const QByteArray words = speech(scratch.path(), "talk",
                                        QStringLiteral("Good morning everyone. The budget review starts now. "
                                                       "Please share your numbers for the third quarter. "
                                                       "We will decide on the new office next week."));
        QVERIFY(words.size() > 5 * 32000);

        // The screen opens: the device list warms up. Multi mode with its three targets.
        LiveTranslationController screen;
        screen.setFamily(root.liveFamily());
        QCOMPARE(root.micInput()->warmUpHolders(), 1);
        screen.setMulti(true);
        LiveTranslationPaneModel &panes = *screen.panes();
        QCOMPARE(panes.rowCount(), 4);
        const auto empty = [&panes](int row) {
            return panes.data(panes.index(row), LiveTranslationPaneModel::EmptyRole).toBool();
        };
        QVERIFY(empty(0) && empty(1) && empty(2) && empty(3));

        runTask(screen.toggle());
        QCOMPARE(screen.displayStatus(), LiveTranslationController::DisplayStatus::Streaming);
        QCOMPARE(screen.buttonText(), QStringLiteral("STOP"));
        QCOMPARE(screen.statusText(), QStringLiteral("Streaming"));
        QTest::qWait(300); // let the stream connect before the first byte is fed

        FifoFeeder feeder(qEnvironmentVariable("PARLONIX_VMIC_FIFO"));
        feeder.start();
        feeder.feed(words);

        // The original pane fills first, then each translation pane.
        LiveController *live = root.liveController();
        QTRY_VERIFY_WITH_TIMEOUT(!empty(0), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!empty(1) && !empty(2) && !empty(3), 30000);
        const qsizetype originalEarly = live->state().transcript.original().text().size();
        const qsizetype spanishEarly =
            live->state().transcript.translationFor(QStringLiteral("es")).text().size();
        // ... and they grow while the speech goes on.
        QTRY_VERIFY_WITH_TIMEOUT(live->state().transcript.translationFor(QStringLiteral("es")).text().size() >
                                         spanishEarly &&
                                     live->state().transcript.original().text().size() > originalEarly,
                                 60000);
        QVERIFY(live->level() >= 0.0);
        QTRY_VERIFY_WITH_TIMEOUT(feeder.written() == words.size(), 60000);

        // STOP: the session ends and its audio is kept as a recording on this device.
        runTask(screen.toggle());
        QCOMPARE(screen.displayStatus(), LiveTranslationController::DisplayStatus::Idle);
        QCOMPARE(screen.buttonText(), QStringLiteral("START"));
        QTRY_COMPARE_WITH_TIMEOUT(live->pendingSaves(), 0, 10000);
        const QList<LocalRecording> recordings = root.localRecordings()->recordings();
        QCOMPARE(recordings.size(), recordingsBefore + 1);
        const LocalRecording saved = recordings.first();
        QVERIFY(QFileInfo::exists(saved.filePath));
        const std::optional<WavInfo> wav = readWavInfo(saved.filePath);
        QVERIFY(wav);
        QVERIFY2(wav->dataLength > 32000, qPrintable(QString::number(wav->dataLength)));
        QCOMPARE(root.toasts()->count(), 0); // nothing went wrong

        // The service heard one multi-target session with the screen's targets in order.
        const QJsonArray recent = sandbox.admin("GET", QStringLiteral("/__sandbox/state"))
                                      .value(QStringLiteral("liveRecent"))
                                      .toArray();
        QVERIFY(!recent.isEmpty());
        const QJsonObject session = recent.last().toObject();
        QVERIFY(
            session.value(QStringLiteral("endpoint")).toString().endsWith(QStringLiteral("/streammulti")));
        QCOMPARE(
            session.value(QStringLiteral("query")).toObject().value(QStringLiteral("targets")).toString(),
            QStringLiteral("es,fr,de"));
        QVERIFY(session.value(QStringLiteral("endOfAudio")).toBool());
    }
};

QTEST_GUILESS_MAIN(TestTranslationPulse)
#include "tst_translation_pulse.moc"
