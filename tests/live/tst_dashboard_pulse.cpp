// The dashboard end to end, as a user works it: signed in to the sandbox, the Transcribe button
// pressed while the virtual microphone speaks, the text and speaker pills growing on screen, a
// meeting tool run on the live text, the session stopped and its audio found among the
// recordings as a WAV. Runs under tests/scripts/with-pulse.sh.
#include "app/AppRoot.h"
#include "app/Application.h"
#include "data/auth/AuthController.h"
#include "data/live/LiveController.h"
#include "data/recordings/LocalRecordingsController.h"
#include "data/recordings/WavFile.h"
#include "features/dashboard/TranscribePane.h"
#include "features/live/LiveTurnModel.h"
#include "platform/QtMicrophoneCapture.h"
#include "shared/DialogRequest.h"
#include "support/AdaIdentity.h"
#include "support/Require.h"
#include "support/SandboxProcess.h"
#include "support/VirtualMicrophone.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using namespace parlonix;

namespace {
// Depth-first search by objectName: the item itself is checked before its children, so the first
// match in that order wins, and nullptr comes back when nothing in the subtree matches.
QQuickItem *findItem(QQuickItem *root, const QString &name) {
    if (root->objectName() == name) return root;
    for (QQuickItem *child : root->childItems())
        if (QQuickItem *found = findItem(child, name)) return found;
    return nullptr;
}
// A null item fails the test and returns before any click; otherwise the item's centre is mapped
// into scene coordinates, because QTest clicks at window positions.
void click(QQuickWindow &window, QQuickItem *item) {
    QVERIFY(item);
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(&window, Qt::LeftButton, {}, centre.toPoint());
}
// Visible pills under `item` with their texts.
QStringList pillTexts(QQuickItem *item) {
    // Collects texts depth-first, so the first entry is the pill nearest the top of the tree; a
    // label counts only if it is visible and its parent's opacity is above zero, which leaves out
    // pills that are laid out but faded away.
    QStringList texts;
    if (item->objectName() == QLatin1String("pillLabel") && item->isVisible() &&
        item->parentItem()->opacity() > 0)
        texts << item->property("text").toString();
    for (QQuickItem *child : item->childItems())
        texts << pillTexts(child);
    return texts;
}
} // namespace

class TestDashboardPulse : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each speech tool is looked up on the search path before anything starts, so a missing one
    // stops the case here rather than mid-session.
    void initTestCase() {
        for (const char *tool : {"espeak-ng", "sox"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                PARLONIX_REQUIRE(false, "espeak-ng or sox is not installed");
        PARLONIX_REQUIRE(test::SandboxProcess::available(), "Node.js or the sandbox's packages are missing");
        // The FIFO that feeds the virtual microphone comes from the environment; without it the
        // feeder below would have nowhere to write.
        QVERIFY2(!qEnvironmentVariable("PARLONIX_VMIC_FIFO").isEmpty(),
                 "run under tests/scripts/with-pulse.sh");
    }

    void transcribeFromTheDashboard() {
        test::SandboxProcess sandbox;
        QVERIFY(sandbox.start());
        const QString token = sandbox.accessToken();
        QVERIFY(!token.isEmpty());

        QTemporaryDir scratch;
        Platform platform = Platform::inMemory(scratch.path());
        // The in-memory microphone is replaced with real capture so that samples come from the
        // audio server the feeder speaks into.
        platform.microphone = std::make_unique<QtMicrophoneCapture>();
        AppConfig config = AppConfig::fromBuild();
        config.serviceOrigin = sandbox.service;
        config.identityOrigin = sandbox.identity;
        QQmlEngine engine;
        setUpQmlEngine(engine);
        AppRoot root(std::move(platform), config);
        root.setIdentityClient(std::make_unique<test::AdaIdentity>(token));
        root.attachTo(&engine);
        root.localeController()->setEngine(&engine); // the English string table
        AuthController *auth = root.authController();
        // Login runs only once the controller has left its unknown first state, so it does not
        // race the start-up restore.
        QTRY_VERIFY_WITH_TIMEOUT(auth->kind() != AuthState::AuthUnknown, 10000);
        test::runTask(auth->login());
        QVERIFY(auth->currentUser());
        // Speakers are switched on so the session asks for diarization and the view draws speaker
        // pills.
        test::runTask(root.transcriptPrefs()->setShowSpeakers(true));
        test::runTask(root.localRecordings()->whenLoaded());
        // The count taken here lets the check after the stop expect exactly one new recording.
        const qsizetype recordingsBefore = root.localRecordings()->recordings().size();

        // The dashboard in a window of its own.
        QQuickWindow window;
        window.resize(1280, 800);
        QQmlComponent component(&engine);
        component.setData("import Parlonix.Dashboard\nHomeScreen {}", QUrl());
        // The family is passed as an initial property so the screen already has it when the
        // component finishes creating.
        std::unique_ptr<QObject> made(component.createWithInitialProperties(
            {{QStringLiteral("family"), QVariant::fromValue(root.dashboardFamily())}}));
        QVERIFY2(made, qPrintable(component.errorString()));
        auto *screen = qobject_cast<QQuickItem *>(made.get());
        screen->setParentItem(window.contentItem());
        screen->setSize(window.size());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *pane = screen->findChild<TranscribePane *>();
        QVERIFY(pane);
        QTRY_VERIFY_WITH_TIMEOUT(root.micInput()->loaded(), 10000); // the dashboard refreshed the list

        // Press Transcribe, then speak.
        click(window, findItem(screen, QStringLiteral("toggleButton")));
        LiveController *live = root.liveController();
        // Clicking only asks for a start; the session streams some time later, and the button text
        // flips to STOP once it does.
        QTRY_COMPARE_WITH_TIMEOUT(live->status(), LiveSttStatus::Streaming, 15000);
        QCOMPARE(findItem(screen, QStringLiteral("toggleText"))->property("text").toString(),
                 QStringLiteral("STOP"));
        const QString sayings = scratch.path();
        test::FifoFeeder feeder(qEnvironmentVariable("PARLONIX_VMIC_FIFO"));
        feeder.start();
        feeder.feed(test::speech(sayings, "a",
                                 QStringLiteral("Good morning everyone, the budget review starts now.")));

        QQuickItem *view = findItem(screen, QStringLiteral("liveTranscriptView"));
        QVERIFY(view);
        auto *turns = view->property("turns").value<LiveTurnModel *>();
        QVERIFY(turns);
        QTRY_VERIFY_WITH_TIMEOUT(turns->rowCount() > 0, 30000);
        QVERIFY(view->isVisible());
        // The first turn's text is the baseline that the later growth check measures against.
        const QString firstText = turns->index(0).data(LiveTurnModel::TextRole).toString();
        const auto speakers = [turns] {
            QStringList s;
            for (int r = 0; r < turns->rowCount(); ++r)
                s << turns->index(r).data(LiveTurnModel::SpeakerRole).toString();
            return s.join(QLatin1Char(','));
        };
        QTRY_VERIFY_WITH_TIMEOUT(!pillTexts(view).isEmpty(), 15000);
        // On failure the message lists every turn's speaker, which shows whether diarization
        // labelled anything.
        QVERIFY2(pillTexts(view).first().startsWith(QLatin1String("Speaker ")), qPrintable(speakers()));
        feeder.feed(
            test::speech(sayings, "b", QStringLiteral("Sales grew in the spring and costs went down.")));
        // The text grows: more words than at first.
        QTRY_VERIFY_WITH_TIMEOUT(live->transcriptText().size() > firstText.size() + 20, 30000);

        // A meeting tool on the live text.
        QSignalSpy toolDone(root.meetingTools(), &MeetingTools::finished);
        // Every dialog title asked for is kept, so the check after the tool can look for the
        // result title among the busy and result dialogs.
        QStringList dialogTitles;
        connect(root.dialogs(), &DialogService::requested, this,
                [&](DialogRequest *request) { dialogTitles << request->title(); });
        click(window, findItem(screen, QStringLiteral("tool_meeting_keypoints")));
        QVERIFY(toolDone.wait(30000));
        // The busy dialog, then the result under the tool's title; no failure notice.
        QVERIFY2(dialogTitles.contains(
                     MeetingTools::resultTitle(QStringLiteral("meeting_keypoints"), std::nullopt)),
                 qPrintable(dialogTitles.join(QLatin1Char('|'))));
        // Any error notice fails the test, and its message is printed.
        for (const ToastData &t : root.toasts()->toasts())
            QVERIFY2(t.type != ToastType::Error, qPrintable(t.message));

        // Stop once every word has been spoken: the session's audio becomes a recording on the device.
        QTRY_VERIFY_WITH_TIMEOUT(feeder.drained(), 30000);
        // The spy exists before the click so a quick save signal cannot be missed.
        QSignalSpy saved(live, &LiveController::saveEnded);
        click(window, findItem(screen, QStringLiteral("toggleButton")));
        // Both Streaming and Connecting count as still running; any other status means the stop
        // took effect.
        QTRY_VERIFY_WITH_TIMEOUT(
            live->status() != LiveSttStatus::Streaming && live->status() != LiveSttStatus::Connecting, 15000);
        QTRY_VERIFY_WITH_TIMEOUT(saved.count() >= 1, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(root.localRecordings()->recordings().size(), recordingsBefore + 1, 10000);
        // The first entry is taken as the new recording, and its "live_" id prefix confirms it
        // came from the live session.
        const LocalRecording recording = root.localRecordings()->recordings().first();
        QVERIFY(recording.id.startsWith(QLatin1String("live_")));
        const std::optional<WavInfo> wav = readWavInfo(recording.filePath);
        QVERIFY2(wav, qPrintable(recording.filePath));
        // At 16 kHz mono with 2-byte samples one second is 32000 bytes, so the data past the
        // header offset must be longer than a second.
        QVERIFY(QFileInfo(recording.filePath).size() > wav->dataOffset + 32000); // more than a second
        QCOMPARE(findItem(screen, QStringLiteral("toggleText"))->property("text").toString(),
                 QStringLiteral("Transcribe"));
        // The words stay on the dashboard after the stop.
        QVERIFY(turns->rowCount() > 0);
        // The pane still holds the transcript after the stop; stopping does not clear it.
        QVERIFY(!pane->transcriptEmpty());
    }
};

QTEST_MAIN(TestDashboardPulse)
#include "tst_dashboard_pulse.moc"
