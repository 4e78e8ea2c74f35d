// The profile and billing screens' figures from the signed-in user's usage on the sandbox: the
// minutes rounded and grouped, the plan's name or "Free plan", a failed usage, and the billing
// page opened in the browser.
#include "core/Navigator.h"
#include "data/api/OrganizationsApi.h"
#include "data/usage/UsageController.h"
#include "features/billing/BillingScreenController.h"
#include "features/profile/ProfileScreenController.h"
#include "support/EnglishTable.h"
#include "support/Require.h"
#include "support/SandboxSession.h"

#include <QTest>

using namespace parlonix;

namespace {

// Records each location the controller asks for instead of navigating, so a test can compare the
// list; it never has a leave guard.
class RecordingNavigator final : public Navigator {
public:
    void go(const QString &location) override { visited.append(location); }
    void setLeaveGuard(LeaveGuard *) override {}
    LeaveGuard *leaveGuard() const override { return nullptr; }
    QStringList visited;
};

} // namespace

class TestProfileBilling : public QObject {
    Q_OBJECT
    test::SandboxSession session;
    // Created in initTestCase once the sandbox session runs, because it needs session.api.
    std::unique_ptr<OrganizationsApi> orgs;

    // A usage loaded afresh for the signed-in user.
    std::unique_ptr<UsageController> loadUsage() {
        auto usage = std::make_unique<UsageController>(*orgs);
        usage->setSubject(session.auth->authSub());
        QSignalSpy changed(usage.get(), &UsageController::changed);
        // Waits on changed signals while loading lasts and gives up after 10 seconds without one,
        // so a load that never ends returns a usage still loading and the test fails on its
        // comparisons instead of hanging.
        while (usage->loading())
            if (!changed.wait(10000)) break;
        return usage;
    }

private slots:
    void initTestCase() {
        test::useEnglishTable();
        PARLONIX_REQUIRE(test::SandboxProcess::available(), "Node.js or the sandbox's packages are missing");
        QVERIFY(session.start());
        orgs = std::make_unique<OrganizationsApi>(*session.api);
        // Only Ada's minutes count in the team's pool: 90 seconds of 60,000 minutes.
        for (const char *email : {"grace@parlonix.test", "alan@parlonix.test"})
            session.sandbox.admin(
                "POST", QStringLiteral("/__sandbox/usage"),
                QStringLiteral(R"({"email":"%1","usedSeconds":0})").arg(QLatin1String(email)).toUtf8());
        // Ada's usage is 90 seconds used of a 3,600,000-second cap, which is 60,000 minutes, the
        // figure the texts below show.
        session.sandbox.admin("POST", QStringLiteral("/__sandbox/usage"),
                              R"({"email":"ada@parlonix.test","usedSeconds":90,"capSeconds":3600000})");
    }
    // Without this, faults set by one test would reach the next, such as the 500 on the usage path
    // in failedUsage.
    void init() { session.clearFaults(); }

    void figuresRoundAndGroup() {
        auto usage = loadUsage();
        RecordingNavigator nav;
        ProfileScreenController profile(*session.auth, *usage, nav);
        QCOMPARE(profile.usageView(), ProfileScreenController::Ready);
        QCOMPARE(profile.planText(), QStringLiteral("Team"));
        QCOMPARE(profile.minutesText(), QStringLiteral("2 / 60,000 min")); // 90 s round up to 2 min
        // 90 s of 3,600,000 s is 0.000025, which is above zero and below 0.001.
        QVERIFY(profile.minutesFraction() > 0 && profile.minutesFraction() < 0.001);
        QCOMPARE(profile.displayName(), QStringLiteral("Ada Lovelace"));
        QCOMPARE(profile.email(), QStringLiteral("ada@parlonix.test"));
        QCOMPARE(profile.initials(), QStringLiteral("AL"));
        profile.openOrganization();
        // Opening the organization asks the navigator for exactly one location.
        QCOMPARE(nav.visited, QStringList{QStringLiteral("/organization")});

        // Billing reads the same usage object as the profile, so both show the same plan and
        // minutes.
        BillingScreenController billing(*usage, session.urls, session.sandbox.service);
        QCOMPARE(billing.planText(), QStringLiteral("Team"));
        QCOMPARE(billing.minutesText(), QStringLiteral("2 of 60,000 minutes used this month"));
    }

    void usageWithoutPlanName() {
        // The usage path answers with seconds and a cap but no plan name, so both screens fall
        // back to Free plan while the minutes still read 2 of 60,000.
        QVERIFY(session.fault("{\"path\":\"/api/desktop/organizations/"
                              "usage\",\"body\":\"{\\\"CurrentMonthUsageSeconds\\\":90,"
                              "\\\"MaxAllowedSeconds\\\":3600000}\",\"contentType\":\"application/json\"}"));
        auto usage = loadUsage();
        RecordingNavigator nav;
        ProfileScreenController profile(*session.auth, *usage, nav);
        BillingScreenController billing(*usage, session.urls, session.sandbox.service);
        QCOMPARE(profile.planText(), QStringLiteral("Free plan"));
        QCOMPARE(billing.planText(), QStringLiteral("Free plan"));
        QCOMPARE(billing.minutesText(), QStringLiteral("2 of 60,000 minutes used this month"));
    }

    void failedUsage() {
        // A 500 on the usage path makes the load fail: the profile shows Missing, while billing
        // keeps Free plan and Loading… for its minutes.
        QVERIFY(session.fault(R"({"path":"/api/desktop/organizations/usage","status":500})"));
        auto usage = loadUsage();
        RecordingNavigator nav;
        ProfileScreenController profile(*session.auth, *usage, nav);
        BillingScreenController billing(*usage, session.urls, session.sandbox.service);
        QCOMPARE(profile.usageView(), ProfileScreenController::Missing); // "—"
        QCOMPARE(billing.planText(), QStringLiteral("Free plan"));
        QCOMPARE(billing.minutesText(), QStringLiteral("Loading…"));
    }

    void loadingUsage() {
        // Not loaded through loadUsage, so both controllers are built while the request is still
        // on its way.
        UsageController usage(*orgs);
        usage.setSubject(session.auth->authSub());
        RecordingNavigator nav;
        ProfileScreenController profile(*session.auth, usage, nav);
        QCOMPARE(profile.usageView(), ProfileScreenController::Loading);
        BillingScreenController billing(usage, session.urls, session.sandbox.service);
        QCOMPARE(billing.minutesText(), QStringLiteral("Loading…"));
        QSignalSpy changed(&usage, &UsageController::changed);
        // The load then has to finish within 10 seconds.
        QVERIFY(changed.wait(10000));
    }

    void manageBillingOpensTheWebPage() {
        auto usage = loadUsage();
        BillingScreenController billing(*usage, session.urls, session.sandbox.service);
        // Cleared first so the comparison sees only the URL opened by this call, not ones opened
        // by earlier tests.
        session.urls.opened.clear();
        billing.manageBilling();
        QCOMPARE(session.urls.opened,
                 QList<QUrl>{QUrl(session.sandbox.service + QStringLiteral("/app/billing"))});
        // The page is there (the sandbox stands in for the web app).
        QNetworkAccessManager nam;
        // Fetches the opened URL to show that the sandbox actually serves it with 200.
        QNetworkReply *reply = nam.get(QNetworkRequest(session.urls.opened.first()));
        QSignalSpy done(reply, &QNetworkReply::finished);
        QVERIFY(done.wait(10000));
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
        reply->deleteLater();
    }

    void minutesFigures_data() {
        QTest::addColumn<qint64>("minutes");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << "0";
        QTest::newRow("hundreds") << qint64(999) << "999";
        QTest::newRow("thousands") << qint64(60000) << "60,000";
        // The rows cover no grouping, the largest ungrouped value, and grouping at thousands and
        // at millions.
        QTest::newRow("millions") << qint64(1234567) << "1,234,567";
    }
    void minutesFigures() {
        QFETCH(qint64, minutes);
        QFETCH(QString, text);
        // The same in every UI language.
        const QLocale before;
        // Italian groups thousands with a dot, so switching the default locale shows that the
        // figure ignores it and keeps the comma.
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        const QString shown = ProfileScreenController::minutesFigure(minutes);
        // Restored before QCOMPARE, because a failing compare returns from the test and would
        // otherwise leave Italian as the default for later tests.
        QLocale::setDefault(before);
        QCOMPARE(shown, text);
    }
};

QTEST_MAIN(TestProfileBilling)
#include "tst_profilebilling.moc"
