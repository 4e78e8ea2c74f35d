// The dashboard's pane through the application root on in-memory platform seams and a stub
// service: the notices of its actions, the session it starts, the language hints, the font
// stepper, the minutes strip, the microphone line and the e-mail address.
#include "app/AppRoot.h"
#include "data/auth/AuthController.h"
#include "data/auth/IdentityClient.h"
#include "data/vocabulary/VocabularyController.h"
#include "features/dashboard/TranscribePane.h"
#include "platform/FakeMicrophone.h"
#include "platform/MemoryClipboard.h"
#include "platform/MemorySecureStore.h"
#include "platform/RecordingUrlOpener.h"

#include "support/EnglishTable.h"
#include "support/StubServer.h"
#include "support/TestSupport.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

using namespace parlonix;
using namespace parlonix::test;

namespace {

constexpr auto kUsagePath = "/api/desktop/organizations/usage";
constexpr auto kVocabularyPath = "/api/desktop/vocabulary";

class AdaIdentity final : public IdentityClient {
public:
    QCoro::Task<Auth0Tokens> login() override { co_return tokens(); }
    void cancelLogin() override {}
    QCoro::Task<Auth0Tokens> refresh(QString) override { co_return tokens(); }
    void logout() override {}

private:
    static Auth0Tokens tokens() {
        Auth0Tokens t;
        t.accessToken = QStringLiteral("at-ada");
        t.refreshToken = QStringLiteral("rt");
        t.profile.insert(QLatin1String("sub"), QStringLiteral("auth0|ada"));
        t.profile.insert(QLatin1String("name"), QStringLiteral("Ada Lovelace"));
        return t;
    }
};

// A root with a pane on it; `signedIn` restores Ada's session first.
struct Rig {
    StubServer server;
    QTemporaryDir scratch;
    FakeMicrophone *mic = nullptr;
    MemoryClipboard *clipboard = nullptr;
    RecordingUrlOpener *urls = nullptr;
    std::unique_ptr<AppRoot> root;
    TranscribePane pane;
    QByteArray usageAnswer = "{}";
    int usageStatus = 503;
    QByteArray vocabularyAnswer = R"({"words":["Acme","Globex"]})";
    int vocabularyStatus = 200;
    // Loads of the vocabulary wait for releaseHeld().
    bool holdVocabulary = false;

    explicit Rig(bool signedIn = false) {
        server.handler = [this](const RecordedRequest &r) {
            if (r.path() == QLatin1String(kUsagePath)) return StubResponse::json(usageAnswer, usageStatus);
            if (r.path() == QLatin1String(kVocabularyPath))
                return StubResponse::json(vocabularyAnswer, vocabularyStatus);
            return StubResponse{404, {}, "text/plain", {}};
        };
        server.holdIf = [this](const RecordedRequest &r) {
            return holdVocabulary && r.path() == QLatin1String(kVocabularyPath);
        };
        Platform platform = Platform::inMemory(scratch.path());
        mic = static_cast<FakeMicrophone *>(platform.microphone.get());
        clipboard = static_cast<MemoryClipboard *>(platform.clipboard.get());
        urls = static_cast<RecordingUrlOpener *>(platform.urls.get());
        if (signedIn)
            static_cast<MemorySecureStore *>(platform.secureStore.get())
                ->entries.insert(QStringLiteral("qx_refresh_token"), QStringLiteral("rt"));
        AppConfig config = AppConfig::fromBuild();
        config.serviceOrigin = server.origin();
        config.identityOrigin = QStringLiteral("http://127.0.0.1:9");
        config.loopbackPort = 0;
        root = std::make_unique<AppRoot>(std::move(platform), config);
        root->setIdentityClient(std::make_unique<AdaIdentity>());
        toasts()->setShowDuration(600000);
        runTask(root->transcriptPrefs()->whenRestored());
        pane.setFamily(root->dashboardFamily());
    }
    ~Rig() { pane.setFamily(nullptr); }
    ToastController *toasts() { return root->toasts(); }
    // The newest notice as "type|title|message", or "" when none.
    QString lastNotice() {
        if (toasts()->toasts().isEmpty()) return QString();
        const ToastData &t = toasts()->toasts().first();
        return QString::number(int(t.type)) + QLatin1Char('|') + t.title + QLatin1Char('|') + t.message;
    }
};

QString notice(ToastType type, const QString &title, const QString &message) {
    return QString::number(int(type)) + QLatin1Char('|') + title + QLatin1Char('|') + message;
}

} // namespace

class TestDashboard : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { useEnglishTable(); }

    // With nothing transcribed yet each action only says so.
    void emptyTranscriptNotices_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("expected");
        QTest::newRow("copy") << "copy" << notice(ToastType::Info, "Copy", "Nothing to copy yet");
        QTest::newRow("share") << "share" << notice(ToastType::Info, "Copy", "Nothing to copy yet");
        QTest::newRow("email") << "email" << notice(ToastType::Info, "Email", "Nothing to email yet");
        QTest::newRow("AI email") << "aiEmail"
                                  << notice(ToastType::Info, "AI Email", "Record something first");
        QTest::newRow("meeting tool") << "tool"
                                      << notice(ToastType::Info, qtTrId("meetingToolsTitle"),
                                                qtTrId("recordSomethingFirstMeetingToolsRunOn"));
        QTest::newRow("clear") << "clear" << QString();
    }
    void emptyTranscriptNotices() {
        QFETCH(QString, action);
        QFETCH(QString, expected);
        Rig rig;
        if (action == QLatin1String("tool"))
            rig.pane.runTool(QStringLiteral("meeting_notes"));
        else
            QVERIFY(QMetaObject::invokeMethod(&rig.pane, action.toLatin1().constData()));
        QCOMPARE(rig.lastNotice(), expected);
        QCOMPARE(rig.toasts()->count(), expected.isEmpty() ? 0 : 1);
        QVERIFY(rig.clipboard->text().isEmpty());
        QVERIFY(rig.urls->opened.isEmpty());
    }

    // Not signed in: the start is refused with its reason and the pane stays idle.
    void startWhileSignedOut() {
        Rig rig;
        QSignalSpy toggled(&rig.pane, &TranscribePane::toggled);
        rig.pane.toggle();
        QTRY_COMPARE_WITH_TIMEOUT(toggled.count(), 1, 5000);
        QCOMPARE(rig.lastNotice(), notice(ToastType::Error, "Transcribe", "Not signed in."));
        QCOMPARE(rig.toasts()->count(), 1);
        QVERIFY(!rig.pane.running());
        QCOMPARE(rig.pane.panelState(), TranscribePane::Idle);
        QVERIFY(rig.pane.transcriptEmpty());
    }

    // A session that fails is announced once, however often its state changes afterwards; a
    // new failure with another text is announced again.
    void sessionFailureAnnouncedOnce() {
        Rig rig(true);
        QTRY_COMPARE_WITH_TIMEOUT(rig.root->authController()->kind(), AuthState::AuthAuthenticated, 5000);
        rig.mic->permission = false;
        QSignalSpy toggled(&rig.pane, &TranscribePane::toggled);
        rig.pane.toggle();
        QTRY_COMPARE_WITH_TIMEOUT(toggled.count(), 1, 5000);
        const int afterDenied = rig.toasts()->count();
        QCOMPARE(rig.lastNotice(),
                 notice(ToastType::Error, "Transcribe", liveStartErrorText(LiveStartError::MicDenied)));

        // The stub service refuses the socket: the session fails with the service's text.
        rig.mic->permission = true;
        rig.pane.toggle();
        QTRY_COMPARE_WITH_TIMEOUT(toggled.count(), 2, 10000);
        QCOMPARE(rig.root->liveController()->status(), LiveSttStatus::Error);
        const QString failure = rig.root->liveController()->errorText();
        QVERIFY(!failure.isEmpty());
        QStringList errors;
        for (const ToastData &t : rig.toasts()->toasts())
            if (t.type == ToastType::Error) errors << t.message;
        QCOMPARE(errors.count(failure), 1);
        // One notice for the failed start, in the UI language, never the socket's own words.
        QCOMPARE(failure, liveStartErrorText(LiveStartError::ConnectFailed));
        const int count = rig.toasts()->count();
        QCOMPARE(count, afterDenied + 1);
        // The level and status go on changing: no further notice for the same failure.
        Q_EMIT rig.root->liveController()->changed();
        Q_EMIT rig.root->liveController()->changed();
        QCOMPARE(rig.toasts()->count(), count);
    }

    // The session the toggle asks for: hints, vocabulary words once loaded, diarization unless
    // in the pen mode, language identification per the switch, both cloud switches on.
    void startConfig_data() {
        QTest::addColumn<bool>("showSpeakers");
        QTest::addColumn<bool>("showLanguage");
        QTest::addColumn<bool>("single");
        QTest::addColumn<bool>("diarization");
        QTest::addColumn<bool>("drawSpeakers");
        QTest::newRow("speakers on") << true << true << false << true << true;
        QTest::newRow("pen mode overrides speaker detection") << true << false << true << false << false;
        QTest::newRow("speakers off") << false << true << false << false << false;
    }
    void startConfig() {
        QFETCH(bool, showSpeakers);
        QFETCH(bool, showLanguage);
        QFETCH(bool, single);
        QFETCH(bool, diarization);
        QFETCH(bool, drawSpeakers);
        Rig rig;
        runTask(rig.root->transcriptPrefs()->setShowSpeakers(showSpeakers));
        runTask(rig.root->transcriptPrefs()->setShowLanguage(showLanguage));
        runTask(rig.root->transcriptPrefs()->setLanguageHints({QStringLiteral("sl"), QStringLiteral("en")}));
        rig.pane.setSingleSpeaker(single);
        const LiveSttConfig config = rig.pane.startConfig();
        QCOMPARE(config.enableSpeakerDiarization, diarization);
        QCOMPARE(config.enableLanguageIdentification, showLanguage);
        QCOMPARE(config.languageHints, QStringList({"sl", "en"}));
        QVERIFY(config.contextTerms.isEmpty()); // the vocabulary has not loaded
        QVERIFY(config.targets.isEmpty());
        QVERIFY(config.transcriptToCloud && config.audioToCloud);
        QCOMPARE(rig.pane.drawSpeakers(), drawSpeakers);
    }

    void fontBounds_data() {
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("size");
        QTest::newRow("up by one") << 1 << 17;
        QTest::newRow("plus at 40 keeps 40") << 30 << 40;
        QTest::newRow("minus at 10 keeps 10") << -10 << 10;
    }
    void fontBounds() {
        QFETCH(int, steps);
        QFETCH(int, size);
        Rig rig;
        QCOMPARE(rig.pane.fontSize(), 16);
        for (int i = 0; i < std::abs(steps); ++i)
            rig.pane.stepFont(steps > 0 ? 1 : -1);
        QCOMPARE(rig.pane.fontSize(), size);
    }

    // Three hints at most; a hint already set or a fourth is not added; removing one offers
    // every language but the two left.
    void languageHints() {
        Rig rig;
        const int languages = rig.pane.hintOptions().size();
        QVERIFY(languages > 10);
        for (const char *code : {"de", "fr", "de", "it", "es"})
            rig.pane.addHint(QString::fromLatin1(code));
        QTRY_COMPARE(rig.root->transcriptPrefs()->languageHints(), QStringList({"de", "fr", "it"}));
        QVERIFY(!rig.pane.canAddHint());
        QCOMPARE(rig.pane.hintChips().size(), 3);
        QCOMPARE(rig.pane.hintChips().first().toMap().value("label").toString(), QStringLiteral("German"));
        rig.pane.removeHint(QStringLiteral("fr"));
        QVERIFY(rig.pane.canAddHint());
        const QVariantList options = rig.pane.hintOptions();
        QCOMPARE(options.size(), languages - 2);
        for (const QVariant &o : options)
            QVERIFY(!QStringList({"de", "it"}).contains(o.value<LangOption>().code));
        // A code the catalogue lacks shows as itself.
        runTask(rig.root->transcriptPrefs()->setLanguageHints({QStringLiteral("xx")}));
        QCOMPARE(rig.pane.hintChips().first().toMap().value("label").toString(), QStringLiteral("xx"));
    }

    // "{used} / {max}" in minutes with thousands separators once the usage is known, a dash
    // (and an empty bar) until then.
    void minutesStrip_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("fraction");
        QTest::newRow("known") << 200 << QByteArray("{\"audioUsedSeconds\":90,\"audioCapSeconds\":6000000}")
                               << QStringLiteral("2 / 100,000") << 90.0 / 6000000.0;
        QTest::newRow("failed") << 503 << QByteArray("{}") << QStringLiteral("\u2014") << 0.0;
    }
    void minutesStrip() {
        QFETCH(int, status);
        QFETCH(QByteArray, answer);
        QFETCH(QString, text);
        QFETCH(double, fraction);
        Rig rig(true);
        QCOMPARE(rig.pane.minutesText(), QStringLiteral("\u2014"));
        rig.usageStatus = status;
        rig.usageAnswer = answer;
        UsageController *usage = rig.root->usage();
        QTRY_VERIFY_WITH_TIMEOUT(
            usage->status() == UsageController::Ready || usage->status() == UsageController::Failed, 5000);
        QCOMPARE(rig.pane.minutesText(), text);
        QCOMPARE(rig.pane.minutesFraction(), fraction);
    }

    // The vocabulary card counts the list once it has loaded and keeps the count while the list
    // loads again; a failed reload drops the count. A session started meanwhile takes the last
    // list loaded.
    void vocabularyCardAndSessionTerms() {
        Rig rig(true);
        VocabularyController *vocabulary = rig.root->vocabulary();
        QTRY_COMPARE_WITH_TIMEOUT(vocabulary->status(), VocabularyController::Ready, 5000);
        QCOMPARE(rig.pane.vocabularyCardText(), QStringLiteral("My vocabulary (2)"));
        QCOMPARE(rig.pane.startConfig().contextTerms, (QStringList{"Acme", "Globex"}));

        rig.holdVocabulary = true;
        vocabulary->invalidate();
        QTRY_COMPARE_WITH_TIMEOUT(rig.server.heldCount(), 1, 5000);
        QVERIFY(vocabulary->refreshing());
        QCOMPARE(rig.pane.vocabularyCardText(), QStringLiteral("My vocabulary (2)"));
        QCOMPARE(rig.pane.startConfig().contextTerms, (QStringList{"Acme", "Globex"}));

        rig.vocabularyStatus = 503;
        rig.vocabularyAnswer = R"({"Error":"Try later."})";
        QSignalSpy changed(vocabulary, &VocabularyController::changed);
        rig.server.releaseHeld();
        QVERIFY(changed.wait(5000));
        QCOMPARE(vocabulary->status(), VocabularyController::Failed);
        QCOMPARE(rig.pane.vocabularyCardText(), QStringLiteral("My vocabulary"));
        QCOMPARE(rig.pane.startConfig().contextTerms, (QStringList{"Acme", "Globex"}));
    }

    // The status line under the level meter, first rule that holds.
    void microphoneLine_data() {
        QTest::addColumn<bool>("permission");
        QTest::addColumn<int>("devices");
        QTest::addColumn<bool>("refresh");
        QTest::addColumn<QString>("text");
        QTest::newRow("denied") << false << 1 << true << qtTrId("microphoneAccessIsDeniedEnableItIn");
        QTest::newRow("no devices") << true << 0 << true << qtTrId("noMicrophonesFound");
        QTest::newRow("quiet") << true << 2 << true << qtTrId("micNoInput");
    }
    void microphoneLine() {
        QFETCH(bool, permission);
        QFETCH(int, devices);
        QFETCH(QString, text);
        Rig rig;
        rig.pane.setFamily(nullptr);
        rig.mic->permission = permission;
        rig.mic->deviceList.clear();
        for (int i = 0; i < devices; ++i)
            rig.mic->deviceList << AudioInputDevice{QStringLiteral("dev%1").arg(i),
                                                    i ? QStringLiteral("USB") : QString(), i == 0};
        // Showing the dashboard refreshes the list.
        rig.pane.setFamily(rig.root->dashboardFamily());
        QTRY_VERIFY_WITH_TIMEOUT(rig.root->micInput()->loaded(), 5000);
        QCOMPARE(rig.pane.micStatusText(), text);
        QVERIFY(!rig.pane.hearing());
        const QVariantList items = rig.pane.micItems();
        QCOMPARE(items.size(), 1 + rig.root->micInput()->state().devices.size());
        if (permission) QCOMPARE(items.size(), devices + 1);
        QCOMPARE(items.first().toMap().value("label").toString(), qtTrId("defaultMicrophone"));
        if (permission && devices == 2) {
            QCOMPARE(items.at(1).toMap().value("label").toString(),
                     QStringLiteral("dev0")); // no label: the id
            rig.pane.chooseMic(2);
            QCOMPARE(rig.root->micInput()->selectedIdText(), QStringLiteral("dev1"));
            QCOMPARE(rig.pane.micIndex(), 2);
            rig.pane.chooseMic(0);
            QCOMPARE(rig.pane.micIndex(), 0);
        }
    }

    // The body is one query field however the transcript reads: "&", "#", "=" and line breaks
    // cannot end it or start another field.
    void mailto_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << QStringLiteral("Hello world");
        QTest::newRow("reserved characters") << QStringLiteral("A & B = C #1 ?x %20 +y");
        QTest::newRow("lines and accents") << QStringLiteral("S1  Ciao, perché?\n\nS2  Živjo");
    }
    void mailto() {
        QFETCH(QString, text);
        const QUrl url = TranscribePane::mailtoFor(text);
        QCOMPARE(url.scheme(), QStringLiteral("mailto"));
        QVERIFY(url.path().isEmpty());
        const QUrlQuery query(url.query(QUrl::FullyEncoded));
        QCOMPARE(query.queryItems().size(), 2);
        QCOMPARE(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
                 QStringLiteral("Transcript from Parlonix"));
        QCOMPARE(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded), text);
        QVERIFY(!url.toEncoded().contains(' '));
    }
};

QTEST_MAIN(TestDashboard)
#include "tst_dashboard.moc"
