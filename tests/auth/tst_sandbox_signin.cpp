// Sign-in, service calls, restore and sign-out against the sandbox service and its identity
// provider: the real wire formats (PKCE check, token rotation, bearer tokens) end to end.
#include "AuthHarness.h"
#include "data/api/Endpoints.h"
#include "support/TestSupport.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace parlonix;

namespace {

// The sandbox on free loopback ports, stopped by its process id at the end.
class Sandbox {
public:
    ~Sandbox() {
        if (m_process.state() == QProcess::NotRunning) return;
        m_process.terminate();
        if (!m_process.waitForFinished(5000)) m_process.kill();
        m_process.waitForFinished(5000);
    }
    bool start(const QString &node, const QString &dir) {
        m_process.setProgram(node);
        m_process.setArguments({dir + QStringLiteral("/server.js"), QStringLiteral("--port"),
                                QStringLiteral("0"), QStringLiteral("--idp-port"), QStringLiteral("0"),
                                QStringLiteral("--data"), m_data.path(), QStringLiteral("--fixtures"),
                                m_data.filePath(QStringLiteral("none")), QStringLiteral("--reset"),
                                QStringLiteral("--quiet")});
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
        QByteArray out;
        for (int i = 0; i < 60 && (service.isEmpty() || identity.isEmpty()); ++i) {
            if (!m_process.waitForReadyRead(1000) && m_process.state() == QProcess::NotRunning) return false;
            out += m_process.readAllStandardOutput();
            for (const QByteArray &line : out.split('\n')) {
                if (line.startsWith("service ")) service = QString::fromLatin1(line.mid(8).trimmed());
                if (line.startsWith("identity ")) identity = QString::fromLatin1(line.mid(9).trimmed());
            }
        }
        return !service.isEmpty() && !identity.isEmpty();
    }
    QString service;
    QString identity;

private:
    QProcess m_process;
    QTemporaryDir m_data;
};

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
    void signInAgainstTheSandbox() {
        const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
        const QString dir = test::sourceDir() + QStringLiteral("/sandbox");
        if (node.isEmpty() || !QFileInfo::exists(dir + QStringLiteral("/node_modules")))
            QSKIP("Node.js or the sandbox's packages (npm ci in sandbox/) are missing");
        Sandbox sandbox;
        QVERIFY(sandbox.start(node, dir));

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
