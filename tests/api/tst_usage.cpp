// This month's usage: reading the answer, failures giving none, and the value following the
// signed-in user.
#include "app/AppRoot.h"
#include "data/api/ApiClient.h"
#include "data/api/OrganizationsApi.h"
#include "data/auth/AuthController.h"
#include "data/auth/IdentityClient.h"
#include "data/usage/UsageController.h"
#include "platform/SecureStore.h"
#include "shared/ToastController.h"
#include "support/StubServer.h"
#include "support/TestSupport.h"

#include <QSignalSpy>
#include <QtTest>

using namespace parlonix;
using namespace parlonix::test;

namespace {

// Tests three layers of monthly usage: OrganizationsApi::usage reading answers, UsageController
// loading per signed-in subject, and AppRoot wiring the controller to the session. The request is
// expected never to raise: every failure or non-object answer gives none. The controller is driven
// with setSubject, and each real subject change makes a request while a repeated subject does not.
// A late answer for a subject that has gone is dropped. The root test counts usage requests and
// records their Authorization headers to show whose token each load used.
constexpr auto kUsagePath = "/api/desktop/organizations/usage";

// Restores Ada's session and signs Grace in interactively.
class TwoUserIdentity final : public IdentityClient {
public:
    // login yields Grace and refresh yields Ada, so a session restored from a stored refresh token
    // is Ada's and an interactive sign-in is Grace's.
    QCoro::Task<Auth0Tokens> login() override { co_return tokens("auth0|grace", "Grace Hopper"); }
    void cancelLogin() override {}
    QCoro::Task<Auth0Tokens> refresh(QString) override { co_return tokens("auth0|ada", "Ada Lovelace"); }
    void logout() override {}

private:
    static Auth0Tokens tokens(const char *sub, const char *name) {
        Auth0Tokens t;
        t.accessToken = QString::fromLatin1("at-") + QString::fromLatin1(sub);
        t.refreshToken = QStringLiteral("rt");
        t.profile.insert(QLatin1String("sub"), QString::fromLatin1(sub));
        t.profile.insert(QLatin1String("name"), QString::fromLatin1(name));
        return t;
    }
};

// Waits at most 20 rounds of 500 ms for a change signal while loading, and reports whether loading
// has finished.
bool waitUntilLoaded(UsageController &usage) {
    QSignalSpy spy(&usage, &UsageController::changed);
    for (int i = 0; i < 20 && usage.loading(); ++i)
        spy.wait(500);
    return !usage.loading();
}

} // namespace

class TestUsage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void answers_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("planName");
        QTest::addColumn<qint64>("usedSeconds");
        QTest::addColumn<qint64>("capSeconds");
        QTest::addColumn<double>("audioFraction");

        // The fraction is used over cap: 1800 / 3600 = 0.5.
        QTest::newRow("current keys")
            << 200 << QByteArray(R"({"planName":"Pro","audioUsedSeconds":1800,"audioCapSeconds":3600,
                                                       "gptUsedTokens":5,"gptCapTokens":10,"memberCount":3})")
            << true << "Pro" << qint64(1800) << qint64(3600) << 0.5;
        // Older key names and numbers given as text read the same as the current form.
        QTest::newRow("older keys, numbers as text")
            << 200
            << QByteArray(R"({"PlanName":"Team","CurrentMonthUsageSeconds":"1800","MaxAllowedSeconds":3600})")
            << true << "Team" << qint64(1800) << qint64(3600) << 0.5;
        // A cap of 0 gives a fraction of 0 instead of a division by zero.
        QTest::newRow("no cap") << 200 << QByteArray(R"({"audioUsedSeconds":90,"MaxAllowedSeconds":0})")
                                << true << QString() << qint64(90) << qint64(0) << 0.0;
        // 90 / 60 = 1.5 is held at 1.0.
        QTest::newRow("over the cap") << 200 << QByteArray(R"({"audioUsedSeconds":90,"audioCapSeconds":60})")
                                      << true << QString() << qint64(90) << qint64(60) << 1.0;
        // A list, non-JSON text, a 500 and a bodyless 402 all give none.
        QTest::newRow("list answer") << 200 << QByteArray(R"([{"planName":"Pro"}])") << false << QString()
                                     << qint64(0) << qint64(0) << 0.0;
        QTest::newRow("not JSON") << 200 << QByteArray("<html>oops</html>") << false << QString() << qint64(0)
                                  << qint64(0) << 0.0;
        QTest::newRow("server error") << 500 << QByteArray(R"({"error":"boom"})") << false << QString()
                                      << qint64(0) << qint64(0) << 0.0;
        QTest::newRow("out of minutes")
            << 402 << QByteArray() << false << QString() << qint64(0) << qint64(0) << 0.0;
    }

    // The request never raises; only an object answer is a usage.
    void answers() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, present);
        StubServer server;
        server.handler = [&](const RecordedRequest &) { return StubResponse::json(body, status); };
        ApiClient api(server.origin());
        OrganizationsApi orgs(api);

        const std::optional<OrgUsage> usage = runTask(orgs.usage());
        QCOMPARE(server.requestsTo(QString::fromLatin1(kUsagePath)).size(), 1);
        QCOMPARE(server.requests.first().method, QByteArray("GET"));
        QCOMPARE(usage.has_value(), present);
        // The remaining columns matter only for rows with a usage.
        if (!present) return;
        QFETCH(QString, planName);
        QFETCH(qint64, usedSeconds);
        QFETCH(qint64, capSeconds);
        QFETCH(double, audioFraction);
        QCOMPARE(usage->planName.value_or(QString()), planName);
        QCOMPARE(usage->audioUsedSeconds, usedSeconds);
        QCOMPARE(usage->audioCapSeconds, capSeconds);
        QCOMPARE(usage->audioFraction(), audioFraction);
    }

    void deadServiceGivesNone() {
        // The server is destroyed at the end of the block, so the port is taken from a server that
        // is gone; the request fails and gives none without raising.
        quint16 port = 0;
        {
            StubServer gone;
            port = gone.port();
        }
        ApiClient api(QStringLiteral("http://127.0.0.1:%1").arg(port));
        OrganizationsApi orgs(api);
        QVERIFY(!runTask(orgs.usage()).has_value());
    }

    // No request while signed out; a user's usage arrives as minutes; another user's reloads;
    // an answer for a user who has gone meanwhile is dropped.
    void followsTheSubject() {
        StubServer server;
        int calls = 0;
        // The first answer is Ada's (Pro, 90 of 3600 s); every later answer has an empty plan
        // name, 0 used and a 60 s cap.
        server.handler = [&](const RecordedRequest &) {
            ++calls;
            return StubResponse::json(
                calls == 1 ? R"({"planName":"Pro","audioUsedSeconds":90,"audioCapSeconds":3600})"
                           : R"({"planName":"","audioUsedSeconds":0,"audioCapSeconds":60})");
        };
        ApiClient api(server.origin());
        OrganizationsApi orgs(api);
        UsageController usage(orgs);

        // No subject means no request and nothing available.
        usage.setSubject(std::nullopt);
        QVERIFY(!usage.loading() && !usage.available());
        QCOMPARE(server.requests.size(), 0);

        usage.setSubject(QStringLiteral("auth0|ada"));
        QVERIFY(usage.loading());
        QVERIFY(waitUntilLoaded(usage));
        QVERIFY(usage.available());
        QCOMPARE(usage.planName(), QStringLiteral("Pro"));
        // 90 s is 1.5 minutes, which rounds to 2; the 3600 s cap gives 60.
        QCOMPARE(usage.usedMinutes(), 2); // 1.5 rounds away from zero
        QCOMPARE(usage.maxMinutes(), 60);
        QCOMPARE(usage.pricing()->maxSeconds, 3600);

        // Setting the current subject again makes no request.
        usage.setSubject(QStringLiteral("auth0|ada")); // the same user: nothing new
        QCOMPARE(server.requests.size(), 1);

        usage.setSubject(std::nullopt);
        // Clearing the subject drops the value and the pricing at once.
        QVERIFY(!usage.available() && !usage.pricing());
        usage.setSubject(QStringLiteral("auth0|grace"));
        QVERIFY(waitUntilLoaded(usage));
        QCOMPARE(server.requests.size(), 2);
        QCOMPARE(usage.planName(), QString());
        // The 60 s cap is 1 minute.
        QCOMPARE(usage.maxMinutes(), 1);

        // Signed out while the request is under way: the late answer does not come back.
        usage.setSubject(QStringLiteral("auth0|ada"));
        usage.setSubject(std::nullopt);
        QSignalSpy spy(&usage, &UsageController::changed);
        QTRY_COMPARE_WITH_TIMEOUT(server.requests.size(), 3, 5000);
        spy.wait(300);
        QVERIFY(!usage.available() && !usage.loading());
    }

    // Through the application root: the usage follows the session's user, and a failure shows
    // no notice.
    void rootReloadsForAnotherUser() {
        StubServer server;
        QList<QByteArray> tokens;
        server.handler = [&](const RecordedRequest &r) {
            if (r.path() != QLatin1String(kUsagePath)) return StubResponse::json("{}");
            tokens << r.header("Authorization");
            if (tokens.size() == 1) return StubResponse::json(R"({"error":"down"})", 503);
            return StubResponse::json(R"({"planName":"Team"})");
        };
        QTemporaryDir scratch;
        Platform platform = Platform::inMemory(scratch.path());
        // A stored refresh token makes the root restore a session at start, which
        // TwoUserIdentity's refresh turns into Ada's.
        static_cast<MemorySecureStore *>(platform.secureStore.get())
            ->entries.insert(QStringLiteral("qx_refresh_token"), QStringLiteral("rt"));
        AppConfig config = AppConfig::fromBuild();
        config.serviceOrigin = server.origin();
        AppRoot root(std::move(platform), config);
        root.setIdentityClient(std::make_unique<TwoUserIdentity>());
        AuthController *auth = root.authController();
        UsageController *usage = root.usage();
        // The first usage request is answered 503, so nothing is available and no toast is shown.
        QTRY_COMPARE_WITH_TIMEOUT(auth->kind(), AuthState::AuthAuthenticated, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(tokens.size(), 1, 5000);
        QVERIFY(waitUntilLoaded(*usage));
        QVERIFY(!usage->available());
        QCOMPARE(tokens.first(), QByteArray("Bearer at-auth0|ada"));
        QCOMPARE(root.toasts()->property("count").toInt(), 0);

        // Logging out makes no usage request; signing in as Grace makes the second, with her
        // token, answered with the Team plan.
        runTask(auth->logout());
        QCOMPARE(tokens.size(), 1);
        runTask(auth->login());
        QCOMPARE(auth->authSub(), QStringLiteral("auth0|grace"));
        QTRY_COMPARE_WITH_TIMEOUT(tokens.size(), 2, 5000);
        QVERIFY(waitUntilLoaded(*usage));
        QCOMPARE(tokens.last(), QByteArray("Bearer at-auth0|grace"));
        QCOMPARE(usage->planName(), QStringLiteral("Team"));
    }
};

QTEST_GUILESS_MAIN(TestUsage)
#include "tst_usage.moc"
