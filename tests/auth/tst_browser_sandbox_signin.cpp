// A person signs in with a real browser on the sandbox's own sign-in page: headless Chromium,
// driven over its DevTools protocol, opens the authorization page the app asks for, presses the
// demo account's button, follows the provider's redirect to the app's loopback listener and ends
// on the app's success page. The app is then signed in and its library lists the demo recordings.
// The provider's page and the app's own speak the app's UI language.
#include "AuthHarness.h"
#include "core/LanguageCatalog.h"
#include "core/LocaleController.h"
#include "data/api/TranscriptsApi.h"
#include "data/library/LibraryController.h"
#include "platform/MemorySecureStore.h"
#include "support/EnglishTable.h"
#include "support/Require.h"
#include "support/SandboxProcess.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWebSocket>

using namespace parlonix;

namespace {

constexpr auto kChromium = "/usr/bin/chromium";

// Headless Chromium with its DevTools endpoint on a free loopback port, remote-controlled over
// one page's WebSocket. Stopped by its process id when the test ends.
class DrivenChromium final : public UrlOpener {
public:
    ~DrivenChromium() override {
        m_page.close();
        if (m_process.state() == QProcess::NotRunning) return;
        m_process.kill();
        m_process.waitForFinished(10000);
    }

    bool start() {
        m_process.setProgram(QString::fromLatin1(kChromium));
        m_process.setArguments(
            {QStringLiteral("--headless"), QStringLiteral("--no-sandbox"), QStringLiteral("--disable-gpu"),
             QStringLiteral("--disable-quic"), QStringLiteral("--no-first-run"),
             QStringLiteral("--disable-background-networking"), QStringLiteral("--disable-component-update"),
             QStringLiteral("--disable-sync"), QStringLiteral("--remote-debugging-address=127.0.0.1"),
             QStringLiteral("--remote-debugging-port=0"),
             QStringLiteral("--user-data-dir=") + m_profile.path(), QStringLiteral("about:blank")});
        m_process.start();
        if (!m_process.waitForStarted(10000)) return false;

        // Chromium writes the port it took into the profile once it listens.
        QFile portFile(m_profile.filePath(QStringLiteral("DevToolsActivePort")));
        for (int i = 0; i < 300 && !portFile.exists(); ++i)
            QTest::qWait(100);
        if (!portFile.open(QIODevice::ReadOnly)) return false;
        const int port = portFile.readLine().trimmed().toInt();
        if (port <= 0) return false;

        QJsonArray targets;
        for (int i = 0; i < 50 && targets.isEmpty(); ++i) {
            QNetworkAccessManager nam;
            QNetworkReply *reply =
                nam.get(QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/json/list").arg(port))));
            QSignalSpy done(reply, &QNetworkReply::finished);
            if (!reply->isFinished()) done.wait(5000);
            for (const QJsonValue &t : QJsonDocument::fromJson(reply->readAll()).array())
                if (t[QStringLiteral("type")] == QStringLiteral("page")) targets.append(t);
            reply->deleteLater();
            if (targets.isEmpty()) QTest::qWait(100);
        }
        if (targets.isEmpty()) return false;

        QObject::connect(&m_page, &QWebSocket::textMessageReceived, &m_page, [this](const QString &text) {
            const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
            if (message.contains(QStringLiteral("id")))
                m_answers.insert(message[QStringLiteral("id")].toInt(), message);
        });
        QSignalSpy connected(&m_page, &QWebSocket::connected);
        m_page.open(QUrl(targets.first()[QStringLiteral("webSocketDebuggerUrl")].toString()));
        return connected.wait(10000);
    }

    // The app asks the system browser to open a page: this browser goes there.
    bool openUrl(const QUrl &url) override {
        opened.append(url);
        if (url.path() != QLatin1String("/authorize")) return true;
        send(QStringLiteral("Page.navigate"), {{QStringLiteral("url"), url.toString(QUrl::FullyEncoded)}});
        return true;
    }

    // Evaluates a script in the page and gives back its value (a JSON value, or undefined).
    QJsonValue evaluate(const QString &script) {
        const int id = send(QStringLiteral("Runtime.evaluate"), {{QStringLiteral("expression"), script},
                                                                 {QStringLiteral("returnByValue"), true}});
        QSignalSpy received(&m_page, &QWebSocket::textMessageReceived);
        for (int i = 0; i < 100 && !m_answers.contains(id); ++i)
            received.wait(100);
        return m_answers.take(
            id)[QStringLiteral("result")][QStringLiteral("result")][QStringLiteral("value")];
    }

    // Polls the page until the script yields true (at most about 30 s).
    bool waitUntil(const QString &script) {
        for (int i = 0; i < 150; ++i) {
            if (evaluate(script).toBool()) return true;
            QTest::qWait(200);
        }
        return false;
    }

    QList<QUrl> opened;

private:
    int send(const QString &method, const QJsonObject &params) {
        const int id = ++m_lastId;
        m_page.sendTextMessage(
            QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("id"), id},
                                                        {QStringLiteral("method"), method},
                                                        {QStringLiteral("params"), params}})
                                  .toJson(QJsonDocument::Compact)));
        return id;
    }

    QProcess m_process;
    QTemporaryDir m_profile;
    QWebSocket m_page;
    QHash<int, QJsonObject> m_answers;
    int m_lastId = 0;
};

} // namespace

class TestBrowserSandboxSignIn : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Messages worded by the code under test (the success page among them) come from the tables.
    void initTestCase() { test::useEnglishTable(); }

    void signInOnTheSandboxPage_data() {
        QTest::addColumn<QString>("culture");
        QTest::addColumn<QString>("pageLanguage");
        QTest::addColumn<QString>("pageTitle");
        QTest::addColumn<QString>("pageHeading");
        QTest::addColumn<QString>("signedIn");
        QTest::newRow("English") << "en-US"
                                 << "en"
                                 << "Sign in – Parlonix sandbox"
                                 << "Sign in to Parlonix"
                                 << "Signed in";
        QTest::newRow("Slovenian") << "sl-SI"
                                   << "sl"
                                   << "Prijava – peskovnik Parlonix"
                                   << "Prijava v Parlonix"
                                   << "Prijava je uspela";
    }
    void signInOnTheSandboxPage() {
        QFETCH(QString, culture);
        QFETCH(QString, pageLanguage);
        QFETCH(QString, pageTitle);
        QFETCH(QString, pageHeading);
        QFETCH(QString, signedIn);
        PARLONIX_REQUIRE(test::SandboxProcess::available(),
                         "Node.js or the sandbox's packages (npm ci in sandbox/) are missing");
        PARLONIX_REQUIRE(QFileInfo(QString::fromLatin1(kChromium)).isExecutable(),
                         "Chromium is not installed");

        test::SandboxProcess sandbox;
        QVERIFY(sandbox.start());
        DrivenChromium browser;
        QVERIFY2(browser.start(), "Chromium's DevTools endpoint did not come up");

        MemorySecureStore store;
        // The app in the chosen UI language, which it asks the provider's page to speak.
        LocaleController locale(store, QStringList{QStringLiteral("en-US")});
        test::runTask(locale.whenRestored());
        test::runTask(locale.set(*findUiCulture(culture)));
        Auth0Desktop auth0({sandbox.identity, QStringLiteral("parlonix-desktop"),
                            QStringLiteral("https://api.parlonix.test"), 0, std::chrono::minutes(2)},
                           browser);
        auth0.setUiLanguage(locale.languageTag());
        ApiClient api(sandbox.service);
        TokenStore tokens(store);
        UsersApi users(api);
        AuthController controller(auth0, tokens, api, users);
        QVERIFY(test::waitForKind(controller, AuthState::AuthUnauthenticated));

        controller.signIn();
        // The provider's page offers the demo accounts; the person picks Grace.
        QVERIFY2(browser.waitUntil(
                     QStringLiteral("!!document.querySelector('button[value=\"grace@parlonix.test\"]')")),
                 "the sandbox's sign-in page did not show the demo accounts");
        QCOMPARE(browser.evaluate(QStringLiteral("document.documentElement.lang")).toString(), pageLanguage);
        QCOMPARE(browser.evaluate(QStringLiteral("document.title")).toString(), pageTitle);
        QCOMPARE(browser.evaluate(QStringLiteral("document.querySelector('h1').innerText")).toString(),
                 pageHeading);
        browser.evaluate(
            QStringLiteral("document.querySelector('button[value=\"grace@parlonix.test\"]').click()"));

        QVERIFY(test::waitForKind(controller, AuthState::AuthAuthenticated));
        QCOMPARE(controller.currentUser()->email,
                 std::optional<QString>(QStringLiteral("grace@parlonix.test")));
        QVERIFY(!store.entries.value(QStringLiteral("qx_refresh_token")).isEmpty());

        // The browser ends on the app's own page, served by the loopback listener.
        QVERIFY(browser.waitUntil(
            QStringLiteral("document.querySelector('h1')?.innerText === '%1'").arg(signedIn)));
        QCOMPARE(browser.evaluate(QStringLiteral("document.documentElement.lang")).toString(), pageLanguage);
        QVERIFY(browser.evaluate(QStringLiteral("location.host"))
                    .toString()
                    .endsWith(QStringLiteral(":%1").arg(
                        QUrlQuery(browser.opened.first())
                            .queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded)
                            .section(QLatin1Char(':'), -1)
                            .section(QLatin1Char('/'), 0, 0))));

        // Signed in, the library lists Grace's demo recordings, newest first.
        TranscriptsApi transcripts(api);
        LibraryController library(transcripts);
        library.setSubject(controller.authSub());
        test::runTask(library.refresh());
        QCOMPARE(library.status(), LibraryController::Ready);
        QStringList titles;
        for (const TranscriptListItem &item : library.state().items)
            titles << item.fileName;
        QVERIFY2(titles.contains(QStringLiteral("Notes on nanoseconds")), qPrintable(titles.join(u", ")));
        QVERIFY(titles.contains(QStringLiteral("Team onboarding walkthrough")));
    }
};

QTEST_GUILESS_MAIN(TestBrowserSandboxSignIn)
#include "tst_browser_sandbox_signin.moc"
