// The access token is renewed while the app runs, against the sandbox's identity provider (which
// rotates refresh tokens and revokes a chain whose spent token comes back).
#include "data/api/Endpoints.h"
#include "data/api/TransportError.h"
#include "support/Require.h"
#include "support/SandboxSession.h"
#include "support/TestSupport.h"

using namespace parlonix;

namespace {
const QString kList = QString::fromLatin1(endpoints::kTranscripts);

int tokenRefreshes(test::SandboxProcess &sandbox) {
    int n = 0;
    const QJsonArray fired =
        sandbox.admin("GET", QStringLiteral("/__sandbox/faults")).value(QStringLiteral("fired")).toArray();
    for (const QJsonValue &f : fired)
        if (f.toObject().value(QStringLiteral("path")).toString() == QLatin1String("/oauth/token")) ++n;
    return n;
}
} // namespace

class TestSessionRenewal : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() {
        PARLONIX_REQUIRE(test::SandboxProcess::available(),
                         "Node.js or the sandbox's packages (npm ci in sandbox/) are missing");
    }

    // Tokens that run out (by their lifetime, or all at once on the service's word) are renewed
    // and the requests go through; every renewal stores the rotated refresh token.
    void keepsWorkingAcrossExpiries() {
        test::SandboxSession s;
        QVERIFY(s.sandbox.start());
        s.sandbox.admin("POST", QStringLiteral("/__sandbox/tokens/ttl"), R"({"seconds":2})");
        QVERIFY(s.signIn());
        QVERIFY(!s.api->tokenExpiresSoon());

        QSet<QString> refreshTokens{s.storedRefreshToken()};
        for (int round = 0; round < 3; ++round) {
            // Past its lifetime: renewed before the request (or on the service's 401).
            QTest::qWait(2100);
            QVERIFY(test::runTask(s.api->getJson(kList)).isObject());
            refreshTokens.insert(s.storedRefreshToken());
        }
        for (int round = 0; round < 3; ++round) {
            // Expired early by the service: the 401 renews, the request is repeated.
            s.sandbox.admin("POST", QStringLiteral("/__sandbox/tokens/expire"));
            QVERIFY(test::runTask(s.api->getJson(QString::fromLatin1(endpoints::kTags))).isObject());
            refreshTokens.insert(s.storedRefreshToken());
        }
        QCOMPARE(s.auth->kind(), AuthState::AuthAuthenticated);
        QCOMPARE(s.auth->renewalCount(), 6);
        QCOMPARE(refreshTokens.size(), 7); // each renewal rotated and stored its refresh token
        QVERIFY(s.urls.opened.isEmpty());  // no browser
    }

    // Two requests that meet the 401 together cause one renewal; both go through.
    void concurrentUnauthorizedRenewOnce() {
        test::SandboxSession s;
        QVERIFY(s.start());
        s.sandbox.admin("POST", QStringLiteral("/__sandbox/tokens/expire"));
        // A rule that lets the token requests pass but records them.
        QVERIFY(s.fault(R"({"path":"/oauth/token","delayMs":1,"count":-1})"));
        const int before = s.auth->renewalCount();
        bool doneA = false, doneB = false;
        QJsonValue a, b;
        auto taskA = [](ApiClient &api, QJsonValue &out, bool &done) -> QCoro::Task<void> {
            out = co_await api.getJson(QString::fromLatin1(endpoints::kTranscripts));
            done = true;
        };
        auto first = taskA(*s.api, a, doneA);
        auto second = taskA(*s.api, b, doneB);
        test::runLoopUntil(doneA);
        test::runLoopUntil(doneB);
        QVERIFY(a.isObject() && b.isObject());
        QCOMPARE(s.auth->renewalCount(), before + 1);
        QCOMPARE(tokenRefreshes(s.sandbox), 1);
    }

    // A refresh token the provider refuses ends the session with the notice.
    void refusedRefreshEndsTheSession() {
        test::SandboxSession s;
        QVERIFY(s.start());
        const QJsonObject refusal{{"error", "invalid_grant"},
                                  {"error_description", "Unknown or invalid refresh token."}};
        const QJsonObject rule{
            {"path", "/oauth/token"},
            {"status", 403},
            {"body", QString::fromUtf8(QJsonDocument(refusal).toJson(QJsonDocument::Compact))}};
        QVERIFY(s.fault(QJsonDocument(rule).toJson(QJsonDocument::Compact)));
        s.sandbox.admin("POST", QStringLiteral("/__sandbox/tokens/expire"));
        const auto e = test::taskError<ApiException>(s.api->getJson(kList));
        QVERIFY(e);
        QCOMPARE(e->message(), qtTrId("sessionEndedSignInAgain"));
        QCOMPARE(s.auth->kind(), AuthState::AuthUnauthenticated);
        QCOMPARE(s.auth->state().message(), std::optional<QString>(qtTrId("sessionEndedSignInAgain")));
        QVERIFY(s.store.entries.isEmpty());
        QVERIFY(!s.api->accessToken());
    }

    // A provider that cannot be reached during a renewal leaves the session as it is.
    void unreachableRenewalKeepsTheSession() {
        test::SandboxSession s;
        QVERIFY(s.start());
        const QString stored = s.storedRefreshToken();
        QVERIFY(s.fault(R"({"path":"/oauth/token","status":503,"body":"{}"})"));
        s.sandbox.admin("POST", QStringLiteral("/__sandbox/tokens/expire"));
        const auto e = test::taskError<TransportError>(s.api->getJson(kList));
        QVERIFY(e);
        QCOMPARE(e->message(), qtTrId("cantReachParlonix"));
        QCOMPARE(s.auth->kind(), AuthState::AuthAuthenticated);
        QCOMPARE(s.storedRefreshToken(), stored);
        // The provider is back: the next request renews and goes through.
        QVERIFY(test::runTask(s.api->getJson(kList)).isObject());
    }

    // Restore with the provider out of reach keeps the stored entries; a refused token removes
    // them.
    void restoreKeepsOrForgets() {
        test::SandboxSession s;
        QVERIFY(s.start());
        const QString stored = s.storedRefreshToken();
        QVERIFY(s.fault(
            R"({"path":"/oauth/token","status":502,"body":"<html>bad gateway</html>","contentType":"text/html"})"));
        QVERIFY(!s.restore());
        QCOMPARE(s.auth->state().message(), std::optional<QString>(qtTrId("cantReachParlonix")));
        QVERIFY(s.auth->canRetryRestore());
        QCOMPARE(s.storedRefreshToken(), stored);
        QVERIFY(s.store.entries.contains(QStringLiteral("qx_user")));

        s.auth->retryRestore();
        QTRY_COMPARE_WITH_TIMEOUT(s.auth->kind(), AuthState::AuthAuthenticated, 10000);

        // invalid_grant: an unknown refresh token.
        s.store.entries.insert(QStringLiteral("qx_refresh_token"), QStringLiteral("not-a-token"));
        QVERIFY(!s.restore());
        QCOMPARE(s.auth->state().message(), std::optional<QString>(qtTrId("restoreRefused")));
        QVERIFY(s.store.entries.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSessionRenewal)
#include "tst_session_renewal.moc"
