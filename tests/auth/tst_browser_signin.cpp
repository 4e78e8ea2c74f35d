// The whole browser leg of the sign-in with a real browser: headless Chromium opens the stub
// identity provider's authorization page, follows its redirect to the loopback listener and
// receives the success page.
#include "AuthHarness.h"
#include "platform/MemorySecureStore.h"
#include "support/EnglishTable.h"
#include "support/Require.h"
#include "support/TestSupport.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

using namespace parlonix;

namespace {

constexpr auto kChromium = "/usr/bin/chromium";

// Opens the authorization page in headless Chromium, which prints the final page's DOM and exits.
class ChromiumOpener final : public UrlOpener {
public:
    ~ChromiumOpener() override { stop(); }

    bool openUrl(const QUrl &url) override {
        if (url.path() != QLatin1String("/authorize")) return true;
        process.setProgram(QString::fromLatin1(kChromium));
        process.setArguments(
            {QStringLiteral("--headless"), QStringLiteral("--no-sandbox"), QStringLiteral("--disable-gpu"),
             QStringLiteral("--disable-quic"), QStringLiteral("--no-first-run"),
             QStringLiteral("--disable-background-networking"), QStringLiteral("--disable-component-update"),
             QStringLiteral("--disable-sync"), QStringLiteral("--user-data-dir=") + profile.path(),
             QStringLiteral("--dump-dom"), url.toString(QUrl::FullyEncoded)});
        process.start();
        return process.waitForStarted(10000);
    }

    // Ends the browser by its process id if it is still running.
    void stop() {
        if (process.state() == QProcess::NotRunning) return;
        process.kill();
        process.waitForFinished(10000);
    }

    QProcess process;
    QTemporaryDir profile;
};

} // namespace

class TestBrowserSignIn : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Messages worded by the code under test come from the tables.
    void initTestCase() { test::useEnglishTable(); }

    void signInThroughChromium() {
        PARLONIX_REQUIRE(QFileInfo(QString::fromLatin1(kChromium)).isExecutable(),
                         "Chromium is not installed");

        test::StubIdentityProvider idp;
        test::StubServer service;
        service.handler = [](const test::RecordedRequest &) { return test::StubResponse::json(""); };
        MemorySecureStore store;
        ChromiumOpener browser;
        Auth0Desktop auth0(idp.settings(), browser);
        ApiClient api(service.origin());
        TokenStore tokens(store);
        UsersApi users(api);
        AuthController controller(auth0, tokens, api, users);
        QVERIFY(test::waitForKind(controller, AuthState::AuthUnauthenticated));

        controller.signIn();
        QVERIFY(test::waitForKind(controller, AuthState::AuthAuthenticated));
        QCOMPARE(controller.currentUser()->email,
                 std::optional<QString>(QStringLiteral("ada@parlonix.test")));
        const auto exchange = idp.server.requestsTo(QStringLiteral("/oauth/token"));
        QCOMPARE(exchange.size(), 1);
        QVERIFY(exchange[0].body.contains("\"code\":\"browser-code\""));

        // The browser printed the page it ended on: ours, the success page.
        QSignalSpy finished(&browser.process, &QProcess::finished);
        if (browser.process.state() != QProcess::NotRunning) QVERIFY(finished.wait(30000));
        const QByteArray dom = browser.process.readAllStandardOutput();
        QVERIFY2(dom.contains("Signed in"), dom.left(2000).constData());
        QVERIFY(dom.contains("You can close this tab and return to Parlonix."));
        browser.stop();
    }
};

QTEST_GUILESS_MAIN(TestBrowserSignIn)
#include "tst_browser_signin.moc"
