// Sign-in, service calls, restore and sign-out against the sandbox service and its identity
// provider: the real wire formats (PKCE check, token rotation, bearer tokens) end to end.
#include "AuthHarness.h"
#include "data/api/Endpoints.h"
#include "platform/MemorySecureStore.h"
#include "support/EnglishTable.h"
#include "support/Require.h"
#include "support/SandboxProcess.h"
#include "support/TestSupport.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace parlonix;

namespace {

// A browser whose user picks Ada on the provider's page: the login hint does that without a page.
class HintingBrowser final : public UrlOpener {
public:
    bool openUrl(const QUrl &url) override {
        opened.append(url);
        if (url.path() != QLatin1String("/authorize")) return true;
        QUrl hinted = url;
        hinted.setQuery(url.query(QUrl::FullyEncoded) + QStringLiteral("&login_hint=ada%40parlonix.test"),
                        QUrl::StrictMode);
        QNetworkReply *reply = m_nam.get(QNetworkRequest(hinted)); // follows the redirect to the listener
        QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply] {
            page = reply->readAll();
            reply->deleteLater();
        });
        return true;
    }
    QList<QUrl> opened;
    QByteArray page;

private:
    QNetworkAccessManager m_nam;
};

} // namespace

class TestSandboxSignIn : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Messages worded by the code under test (the success page among them) come from the tables.
    void initTestCase() { test::useEnglishTable(); }

    void signInAgainstTheSandbox() {
        PARLONIX_REQUIRE(test::SandboxProcess::available(),
                         "Node.js or the sandbox's packages (npm ci in sandbox/) are missing");
        test::SandboxProcess sandbox;
        QVERIFY(sandbox.start());

        MemorySecureStore store;
        HintingBrowser browser;
        Auth0Desktop auth0({sandbox.identity, QStringLiteral("parlonix-desktop"),
                            QStringLiteral("https://api.parlonix.test"), 0, std::chrono::minutes(1)},
                           browser);
        ApiClient api(sandbox.service);
        TokenStore tokens(store);
        UsersApi users(api);
        {
            AuthController controller(auth0, tokens, api, users);
            QVERIFY(test::waitForKind(controller, AuthState::AuthUnauthenticated));
            test::runTask(controller.login());
            QCOMPARE(controller.state().message(), std::optional<QString>());
            QCOMPARE(controller.kind(), AuthState::AuthAuthenticated);
            QCOMPARE(controller.currentUser()->email,
                     std::optional<QString>(QStringLiteral("ada@parlonix.test")));
            QTRY_VERIFY(browser.page.contains("Signed in"));
        }
        const QString firstRefreshToken = store.entries.value(QStringLiteral("qx_refresh_token"));
        QVERIFY(!firstRefreshToken.isEmpty());

        // The service takes the bearer token.
        const QJsonValue page = test::runTask(
            api.getJson(QString::fromLatin1(endpoints::kTranscripts), {{QStringLiteral("pageSize"), 5}}));
        QVERIFY(page.isObject());

        // The next start restores the session; the sandbox rotates the refresh token.
        api.setAccessToken(std::nullopt);
        AuthController restored(auth0, tokens, api, users);
        QVERIFY(test::waitForKind(restored, AuthState::AuthAuthenticated));
        QVERIFY(store.entries.value(QStringLiteral("qx_refresh_token")) != firstRefreshToken);
        test::runTask(api.getJson(QString::fromLatin1(endpoints::kTranscripts)));

        // Signed out, the service refuses with the account text.
        test::runTask(restored.logout());
        QVERIFY(store.entries.isEmpty());
        const auto refused =
            test::taskError<ApiException>(api.getJson(QString::fromLatin1(endpoints::kTranscripts)));
        QVERIFY(refused);
        QCOMPARE(refused->statusCode(), std::optional<int>(401));
        QCOMPARE(browser.opened.last().path(), QStringLiteral("/v2/logout"));
    }
};

QTEST_GUILESS_MAIN(TestSandboxSignIn)
#include "tst_sandbox_signin.moc"
