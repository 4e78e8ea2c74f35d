// The live translation screen's logic without the screen: the modes and their panes, the header
// texts, what START asks of the service, the language hints, the notices, and which panes have
// text while a session's transcript grows.
#include "app/AppRoot.h"
#include "data/api/Endpoints.h"
#include "data/auth/AuthController.h"
#include "data/live/LiveController.h"
#include "data/settings/StorageSettingsController.h"
#include "data/settings/TranscriptPrefsController.h"
#include "data/vocabulary/VocabularyController.h"
#include "features/live/LiveFamily.h"
#include "features/live/LiveTranscriptPresence.h"
#include "features/live/LiveTranslationController.h"
#include "features/live/LiveTranslationPaneModel.h"
#include "platform/MemorySecureStore.h"
#include "shared/ToastController.h"
#include "support/AdaIdentity.h"
#include "support/EnglishTable.h"
#include "support/StubServer.h"
#include "support/TestSupport.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace parlonix;
using namespace parlonix::test;

namespace {

// A whole application root on in-memory seams, against a stub service that knows only the
// vocabulary (everything else answers 404, the live socket included).
struct App {
    QTemporaryDir scratch;
    StubServer server;
    std::unique_ptr<AppRoot> root;
    LiveTranslationController screen;

    explicit App(bool signedIn) {
        server.handler = [](const RecordedRequest &r) {
            if (r.path() == QLatin1String(endpoints::kVocabulary))
                return StubResponse::json(QByteArrayLiteral("{\"words\":[\"Parlonix\",\"diarization\"]}"));
            return StubResponse{404, {}, "text/plain", {}};
        };
        Platform platform = Platform::inMemory(scratch.path());
        if (signedIn)
            static_cast<MemorySecureStore *>(platform.secureStore.get())
                ->entries.insert(QStringLiteral("qx_refresh_token"), QStringLiteral("rt"));
        AppConfig config = AppConfig::fromBuild();
        config.serviceOrigin = server.origin();
        root = std::make_unique<AppRoot>(std::move(platform), config);
        root->setIdentityClient(std::make_unique<AdaIdentity>());
        AuthController *auth = root->authController();
        for (int i = 0; i < 100 && auth->kind() == AuthState::AuthUnknown; ++i)
            QTest::qWait(20);
        VocabularyController *vocabulary = root->vocabulary();
        for (int i = 0; i < 100 && signedIn && vocabulary->status() != VocabularyController::Ready; ++i)
            QTest::qWait(20);
        runTask(root->transcriptPrefs()->whenRestored());
        runTask(root->storageSettings()->whenRestored());
        screen.setFamily(root->liveFamily());
    }
    QList<ToastData> notices() const { return root->toasts()->toasts(); }
};

QStringList paneColumn(const LiveTranslationPaneModel &panes, int role) {
    QStringList out;
    for (int i = 0; i < panes.rowCount(); ++i)
        out << panes.data(panes.index(i), role).toString();
    return out;
}

LiveToken spoken(const QString &text) { return LiveToken{text, std::nullopt, QStringLiteral("en"), false}; }
LiveToken translated(const QString &text, std::optional<QString> language) {
    return LiveToken{text, std::nullopt, std::move(language), true};
}

} // namespace

class TestTranslationScreen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { useEnglishTable(); }

    // The panes of multi mode and the two header texts as targets come and go: two per row, a
    // lone last pane in the left column of its own row, titles from the catalogue (the code
    // itself when the catalogue has no entry with exactly that code).
    void multiPanes_data() {
        QTest::addColumn<QStringList>("removed");
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QStringList>("places"); // "row,column" of each pane
        QTest::addColumn<QString>("windows");
        QTest::addColumn<QString>("usage");

        QTest::newRow("fresh") << QStringList() << QStringList()
                               << QStringList{"Original", "Spanish", "French", "German"}
                               << QStringList{"0,0", "0,1", "1,0", "1,1"} << "4 windows"
                               << QString::fromUtf8("≈4× usage");
        QTest::newRow("one removed") << QStringList{"fr"} << QStringList()
                                     << QStringList{"Original", "Spanish", "German"}
                                     << QStringList{"0,0", "0,1", "1,0"} << "3 windows"
                                     << QString::fromUtf8("≈3× usage");
        QTest::newRow("all removed") << QStringList{"es", "fr", "de"} << QStringList()
                                     << QStringList{"Original"} << QStringList{"0,0"} << "1 window"
                                     << QString::fromUtf8("≈1× usage");
        QTest::newRow("added at the end, no limit")
            << QStringList() << QStringList{"it", "ja", "es"}
            << QStringList{"Original", "Spanish", "French", "German", "Italian", "Japanese"}
            << QStringList{"0,0", "0,1", "1,0", "1,1", "2,0", "2,1"} << "6 windows"
            << QString::fromUtf8("≈6× usage");
        QTest::newRow("unknown code and a near miss")
            << QStringList{"fr"} << QStringList{"xx", "EN"}
            << QStringList{"Original", "Spanish", "German", "xx", "EN"}
            << QStringList{"0,0", "0,1", "1,0", "1,1", "2,0"} << "5 windows"
            << QString::fromUtf8("≈5× usage");
    }
    void multiPanes() {
        QFETCH(QStringList, removed);
        QFETCH(QStringList, added);
        QFETCH(QStringList, titles);
        QFETCH(QStringList, places);
        QFETCH(QString, windows);
        QFETCH(QString, usage);

        App app(false);
        LiveTranslationController &screen = app.screen;
        LiveTranslationPaneModel &panes = *screen.panes();
        QAbstractItemModelTester tester(&panes, QAbstractItemModelTester::FailureReportingMode::QtTest);
        screen.setMulti(true);
        for (const QString &code : removed)
            screen.removeTarget(code);
        for (const QString &code : added)
            screen.addTarget(code);

        QCOMPARE(paneColumn(panes, LiveTranslationPaneModel::TitleRole), titles);
        QStringList shownPlaces;
        for (int i = 0; i < panes.rowCount(); ++i)
            shownPlaces << panes.data(panes.index(i), LiveTranslationPaneModel::RowRole).toString() + u',' +
                               panes.data(panes.index(i), LiveTranslationPaneModel::ColumnRole).toString();
        QCOMPARE(shownPlaces, places);
        QCOMPARE(panes.rows(), int(titles.size() + 1) / 2);
        QCOMPARE(panes.data(panes.index(0), LiveTranslationPaneModel::KeyRole).toString(),
                 QStringLiteral("orig"));
        QVERIFY(panes.data(panes.index(0), LiveTranslationPaneModel::OriginalRole).toBool());
        QVERIFY(panes.data(panes.index(0), LiveTranslationPaneModel::FlagRole).toString().isEmpty());
        for (int i = 1; i < panes.rowCount(); ++i)
            QVERIFY(!panes.data(panes.index(i), LiveTranslationPaneModel::OriginalRole).toBool());
        QCOMPARE(screen.windowsText(), windows);
        QCOMPARE(screen.usageText(), usage);
    }

    // A pane that stays keeps its row when another goes (its view is not made again), and the
    // panes after the removed one are told their new places.
    void removingKeepsTheOtherPanes() {
        App app(false);
        LiveTranslationPaneModel &panes = *app.screen.panes();
        QSignalSpy removed(&panes, &QAbstractItemModel::rowsRemoved);
        QSignalSpy reset(&panes, &QAbstractItemModel::modelReset);
        QSignalSpy moved(&panes, &QAbstractItemModel::dataChanged);
        app.screen.removeTarget(QStringLiteral("es"));
        QCOMPARE(removed.size(), 1);
        QCOMPARE(removed.first().at(1).toInt(), 1);
        QCOMPARE(reset.size(), 0);
        QVERIFY(!moved.isEmpty());
        QCOMPARE(moved.last().at(0).toModelIndex().row(), 1);
        QCOMPARE(moved.last().at(1).toModelIndex().row(), 2);
        // Removing a code that is not a target changes nothing.
        app.screen.removeTarget(QStringLiteral("es"));
        QCOMPARE(removed.size(), 1);
        QCOMPARE(app.screen.multiTargets(), (QStringList{"fr", "de"}));
    }

    // What START asks for: single mode translates into its one target, multi mode into its
    // targets in the order they were added (none: transcription only); hints and detection come
    // from the preferences, the cloud switches are left to the live controller.
    void startConfig_data() {
        QTest::addColumn<bool>("multi");
        QTest::addColumn<QString>("singleTarget");
        QTest::addColumn<QStringList>("removed");
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<QStringList>("targets");

        QTest::newRow("single") << false << QString() << QStringList() << QStringList() << QStringList{"en"};
        QTest::newRow("single, picked")
            << false << "de" << QStringList() << QStringList() << QStringList{"de"};
        QTest::newRow("single ignores the multi targets")
            << false << "it" << QStringList{"es"} << QStringList{"ja"} << QStringList{"it"};
        QTest::newRow("multi") << true << QString() << QStringList() << QStringList()
                               << QStringList{"es", "fr", "de"};
        QTest::newRow("multi, in insertion order")
            << true << QString() << QStringList{"es"} << QStringList{"it", "es"}
            << QStringList{"fr", "de", "it", "es"};
        QTest::newRow("multi, one target")
            << true << QString() << QStringList{"es", "fr"} << QStringList() << QStringList{"de"};
        QTest::newRow("multi, none") << true << "de" << QStringList{"es", "fr", "de"} << QStringList()
                                     << QStringList();
    }
    void startConfig() {
        QFETCH(bool, multi);
        QFETCH(QString, singleTarget);
        QFETCH(QStringList, removed);
        QFETCH(QStringList, added);
        QFETCH(QStringList, targets);

        App app(false);
        app.root->transcriptPrefs()->updateShowSpeakers(true);
        app.root->transcriptPrefs()->updateShowLanguage(false);
        app.root->transcriptPrefs()->updateLanguageHints({QStringLiteral("sl"), QStringLiteral("it")});
        app.screen.setMulti(multi);
        if (!singleTarget.isEmpty()) app.screen.setSingleTarget(singleTarget);
        for (const QString &code : removed)
            app.screen.removeTarget(code);
        for (const QString &code : added)
            app.screen.addTarget(code);

        const LiveSttConfig config = app.screen.startConfig();
        QCOMPARE(config.targets, targets);
        QCOMPARE(config.isMulti(), targets.size() >= 2);
        QCOMPARE(config.languageHints, (QStringList{"sl", "it"}));
        QVERIFY(config.enableSpeakerDiarization);
        QVERIFY(!config.enableLanguageIdentification);
        QVERIFY(config.contextTerms.isEmpty()); // nobody signed in: no vocabulary
    }

    // The vocabulary goes out as context once it has loaded.
    void startConfigTakesTheVocabulary() {
        App app(true);
        QCOMPARE(app.root->vocabulary()->status(), VocabularyController::Ready);
        QCOMPARE(app.screen.startConfig().contextTerms, (QStringList{"Parlonix", "diarization"}));
    }

    // The drawer's hints: added at the end up to three, never twice; the picker offers only the
    // languages not chosen yet and goes at three; chips carry the catalogue's label by exact code.
    void languageHints() {
        App app(false);
        LiveTranslationController &screen = app.screen;
        TranscriptPrefsController *prefs = app.root->transcriptPrefs();
        const auto offered = [&screen](const QString &code) {
            for (const QVariant &v : screen.hintOptions())
                if (v.value<LangOption>().code == code) return true;
            return false;
        };
        const qsizetype catalogueSize = screen.languageOptions().size();
        QVERIFY(catalogueSize >= 60);
        QVERIFY(screen.canAddHint());
        QVERIFY(offered("de"));

        screen.addHint(QStringLiteral("de"));
        screen.addHint(QStringLiteral("de"));
        screen.addHint(QStringLiteral("xx"));
        QCOMPARE(prefs->languageHints(), (QStringList{"de", "xx"}));
        QVERIFY(screen.canAddHint());
        QVERIFY(!offered("de"));
        QCOMPARE(screen.hintOptions().size(), catalogueSize - 1);

        screen.addHint(QStringLiteral("fr"));
        QVERIFY(!screen.canAddHint());
        screen.addHint(QStringLiteral("it"));
        QCOMPARE(prefs->languageHints(), (QStringList{"de", "xx", "fr"}));

        QStringList chips;
        for (const QVariant &v : screen.hintChips())
            chips << v.value<LangOption>().code + u'=' + v.value<LangOption>().label;
        QCOMPARE(chips, (QStringList{"de=German", "xx=xx", "fr=French"}));

        screen.removeHint(QStringLiteral("xx"));
        QCOMPARE(prefs->languageHints(), (QStringList{"de", "fr"}));
        QVERIFY(screen.canAddHint());
        QVERIFY(offered("xx") == false && offered("it"));
    }

    // START without a signed-in user: the reason as a notice titled like the screen, and nothing
    // else happens.
    void startWhileSignedOut() {
        App app(false);
        runTask(app.screen.toggle());
        QCOMPARE(app.notices().size(), 1);
        QCOMPARE(app.notices().first().message, QStringLiteral("Not signed in."));
        QCOMPARE(app.notices().first().title, QStringLiteral("Live Translation"));
        QCOMPARE(app.notices().first().type, ToastType::Error);
        QCOMPARE(app.root->liveController()->status(), LiveSttStatus::Idle);
        QCOMPARE(app.screen.displayStatus(), LiveTranslationController::DisplayStatus::Idle);
        QCOMPARE(app.screen.statusText(), QStringLiteral("Disconnected"));
        QCOMPARE(app.screen.buttonText(), QStringLiteral("START"));
    }

    // A start whose socket cannot connect: one notice, the reason in the UI language (the socket's
    // own words go to the log); the same failure on the next start is shown again. The dock shows
    // idle.
    void failedStartsAndSessionErrors() {
        App app(true);
        QSignalSpy status(&app.screen, &LiveTranslationController::statusChanged);
        runTask(app.screen.toggle());
        LiveController *live = app.root->liveController();
        QCOMPARE(live->status(), LiveSttStatus::Error);
        QVERIFY(!live->errorText().isEmpty());
        const QList<ToastData> first = app.notices();
        QStringList messages;
        for (const ToastData &t : first) {
            QCOMPARE(t.title, QStringLiteral("Live Translation"));
            messages << t.message;
        }
        QCOMPARE(messages, QStringList{liveStartErrorText(LiveStartError::ConnectFailed)});
        QCOMPARE(live->errorText(), liveStartErrorText(LiveStartError::ConnectFailed));
        QCOMPARE(app.screen.displayStatus(), LiveTranslationController::DisplayStatus::Idle);
        QVERIFY(status.size() >= 2); // connecting, then idle again

        // The same state seen again (a level change, a save) announces nothing.
        live->clear();
        QCOMPARE(app.notices().size(), 1);
        runTask(app.screen.toggle());
        QCOMPARE(app.notices().size(), 2);
    }

    // A screen that closes while its start is under way shows no notice for it.
    void noNoticeAfterTheScreenCloses() {
        App app(true);
        app.screen.setFamily(nullptr); // the only screen is the one that closes
        QCOMPARE(app.root->micInput()->warmUpHolders(), 0);
        auto *screen = new LiveTranslationController;
        screen->setFamily(app.root->liveFamily());
        QCOMPARE(app.root->micInput()->warmUpHolders(), 1);
        QCoro::Task<void> toggling = screen->toggle();
        QVERIFY(!toggling.isReady()); // the socket is still connecting
        delete screen;
        QCOMPARE(app.root->micInput()->warmUpHolders(), 0);
        runTask(std::move(toggling));
        QVERIFY2(app.notices().isEmpty(), qPrintable(app.notices().value(0).title + QStringLiteral(": ") +
                                                     app.notices().value(0).message));
    }

    // Which panes have text, read incrementally as a session's snapshots grow; another session
    // (fewer final tokens, or none) starts over.
    void presence_data() {
        QTest::addColumn<QList<LiveToken>>("finals");
        QTest::addColumn<QList<LiveToken>>("interim");
        QTest::addColumn<bool>("original");
        QTest::addColumn<QStringList>("languages");

        const QList<LiveToken> none;
        QTest::newRow("empty") << none << none << false << QStringList();
        QTest::newRow("spoken, final") << QList<LiveToken>{spoken("Hello")} << none << true << QStringList();
        QTest::newRow("spoken, interim") << none << QList<LiveToken>{spoken("Hel")} << true << QStringList();
        QTest::newRow("translation only") << QList<LiveToken>{translated("Hola", QStringLiteral("es"))}
                                          << none << false << QStringList{"es"};
        QTest::newRow("interim translation")
            << QList<LiveToken>{spoken("Hi")} << QList<LiveToken>{translated("Salut", QStringLiteral("fr"))}
            << true << QStringList{"fr"};
        QTest::newRow("translation without language counts as the empty code")
            << QList<LiveToken>{translated("?", std::nullopt)} << none << false << QStringList{""};
    }
    void presence() {
        QFETCH(QList<LiveToken>, finals);
        QFETCH(QList<LiveToken>, interim);
        QFETCH(bool, original);
        QFETCH(QStringList, languages);

        // A longer earlier session that had everything, then this one from its first snapshot.
        LiveTranscriptPresence presence;
        const QList<LiveToken> earlier{spoken("a"),
                                       spoken("b"),
                                       translated("c", QStringLiteral("es")),
                                       translated("d", QStringLiteral("fr")),
                                       translated("e", std::nullopt),
                                       spoken("f"),
                                       spoken("g")};
        presence.update(LiveTranscript(earlier, {}));
        QVERIFY(presence.hasOriginal() && presence.hasTranslation("es"));
        // The new session grows token by token, its interim tokens last.
        presence.update(LiveTranscript());
        for (qsizetype n = 1; n <= finals.size(); ++n)
            presence.update(LiveTranscript(finals.first(n), {}));
        presence.update(LiveTranscript(finals, interim));

        QCOMPARE(presence.hasOriginal(), original);
        for (const QString &code :
             {QStringLiteral("es"), QStringLiteral("fr"), QStringLiteral("de"), QString()})
            QCOMPARE(presence.hasTranslation(code), languages.contains(code));
        // Interim text that becomes nothing leaves only the finals.
        presence.update(LiveTranscript(finals, {}));
        QCOMPARE(presence.hasOriginal(), std::any_of(finals.begin(), finals.end(),
                                                     [](const LiveToken &t) { return !t.isTranslation; }));
    }

    // The state of the screen is the screen's: a new one starts in single mode with the initial
    // targets and a closed drawer, whatever the last one left.
    void freshEachTime() {
        App app(false);
        app.screen.setMulti(true);
        app.screen.setDrawerOpen(true);
        app.screen.setSingleTarget(QStringLiteral("de"));
        app.screen.removeTarget(QStringLiteral("fr"));
        LiveTranslationController next;
        next.setFamily(app.root->liveFamily());
        QVERIFY(!next.multi());
        QVERIFY(!next.drawerOpen());
        QCOMPARE(next.singleTarget(), QStringLiteral("en"));
        QCOMPARE(next.multiTargets(), (QStringList{"es", "fr", "de"}));
    }
};

QTEST_MAIN(TestTranslationScreen)
#include "tst_translationscreen.moc"
