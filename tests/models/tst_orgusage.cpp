/*
 * Checks that OrgUsage::fromJson reads a usage answer under camel-case, Pascal-case and older key
 * names, and that its usage fractions and Pricing's minute figures follow from the used and cap
 * values. The key rows go through Qt's JSON tree into OrgUsage. The fraction and rounding rows set
 * the fields directly and compare the OrgUsage and Pricing built from them.
 */
#include "data/models/OrgUsage.h"
#include "data/models/Pricing.h"

#include <QJsonDocument>
#include <QtTest>

using namespace parlonix;

class TestOrgUsage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every row must yield the same figures: plan Pro, 90 of 3600 audio seconds, 5 of 10 tokens
    // and 3 members.
    void readsEveryKeyGeneration_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("camel") << QByteArray(
            R"({"planName":"Pro","audioUsedSeconds":90,"audioCapSeconds":3600,
            "gptUsedTokens":5,"gptCapTokens":10,"memberCount":3})");
        // Numbers given as text, such as "90" and "10", are read as the numbers.
        QTest::newRow("pascal, numbers as text") << QByteArray(R"({"PlanName":"Pro","AudioUsedSeconds":"90",
            "AudioCapSeconds":3600,"GptUsedTokens":5,"GptCapTokens":"10","MemberCount":3})");
        // The older key names map onto the same fields.
        QTest::newRow("older keys") << QByteArray(R"({"PlanName":"Pro","CurrentMonthUsageSeconds":90,
            "MaxAllowedSeconds":3600,"CurrentMonthUsageGptTokens":5,"MaxAllowedGptTokens":10,"MemberCount":3})");
        // A null under a camel key is passed over for the Pascal or older key. gptCapTokens 10.9
        // must read as 10.
        QTest::newRow("null camel falls through") << QByteArray(R"({"planName":null,"PlanName":"Pro",
            "audioUsedSeconds":null,"CurrentMonthUsageSeconds":90,"AudioCapSeconds":3600,"gptUsedTokens":5,
            "gptCapTokens":10.9,"memberCount":3})");
    }
    void readsEveryKeyGeneration() {
        QFETCH(QByteArray, json);
        const OrgUsage u = OrgUsage::fromJson(QJsonDocument::fromJson(json).object());
        QCOMPARE(u.planName, std::optional<QString>(QStringLiteral("Pro")));
        QCOMPARE(u.audioUsedSeconds, 90);
        QCOMPARE(u.audioCapSeconds, 3600);
        QCOMPARE(u.gptUsedTokens, 5);
        QCOMPARE(u.gptCapTokens, 10);
        QCOMPARE(u.memberCount, 3);
        // 5 used of 10 tokens gives 0.5.
        QCOMPARE(u.gptFraction(), 0.5);
    }

    void emptyObjectGivesDefaults() {
        const OrgUsage u = OrgUsage::fromJson({});
        // An empty object leaves every field at its default.
        QCOMPARE(u, OrgUsage{});
        // With the default cap of 0 the fraction is 0.0, with no division by zero.
        QCOMPARE(u.audioFraction(), 0.0);
    }

    void fractions_data() {
        QTest::addColumn<qint64>("used");
        QTest::addColumn<qint64>("cap");
        QTest::addColumn<double>("fraction");
        QTest::newRow("no cap") << qint64(90) << qint64(0) << 0.0;
        // Use above the cap is clamped to 1.0. For example, 5000 of 3600 would otherwise be about
        // 1.39.
        QTest::newRow("over cap") << qint64(90) << qint64(60) << 1.0;
        QTest::newRow("half") << qint64(1800) << qint64(3600) << 0.5;
        QTest::newRow("5000 of 3600") << qint64(5000) << qint64(3600) << 1.0;
        // Negative use is clamped to 0.0.
        QTest::newRow("negative used") << qint64(-5) << qint64(60) << 0.0;
    }
    void fractions() {
        QFETCH(qint64, used);
        QFETCH(qint64, cap);
        QFETCH(double, fraction);
        OrgUsage u;
        u.audioUsedSeconds = used;
        u.audioCapSeconds = cap;
        QCOMPARE(u.audioFraction(), fraction);
        // Pricing built from the same usage must report the same fraction.
        QCOMPARE(Pricing::fromUsage(u).minutesFraction(), fraction);
    }

    void minutesRoundHalvesAwayFromZero_data() {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<qint64>("minutes");
        // Minutes are seconds over 60, rounded half away from zero. So 90 s is 1.5 and becomes 2,
        // and 89 s is about 1.48 and becomes 1.
        QTest::newRow("90 s") << qint64(90) << qint64(2);
        QTest::newRow("89 s") << qint64(89) << qint64(1);
        QTest::newRow("29 s") << qint64(29) << qint64(0);
        // 30 s is exactly half a minute and rounds up to 1.
        QTest::newRow("30 s") << qint64(30) << qint64(1);
        // -90 s is -1.5 and rounds away from zero to -2.
        QTest::newRow("-90 s") << qint64(-90) << qint64(-2);
    }
    void minutesRoundHalvesAwayFromZero() {
        QFETCH(qint64, seconds);
        QFETCH(qint64, minutes);
        Pricing p;
        p.maxSeconds = seconds;
        p.usedSeconds = seconds;
        // The cap and the use follow the same rounding.
        QCOMPARE(p.maxMinutes(), minutes);
        QCOMPARE(p.usedMinutes(), minutes);
    }

    void pricingFromUsage() {
        OrgUsage u;
        u.planName = QStringLiteral("Team");
        u.audioCapSeconds = 3600;
        u.audioUsedSeconds = 600;
        const Pricing p = Pricing::fromUsage(u);
        QCOMPARE(p.planName, u.planName);
        // fromUsage takes the audio cap and the audio use as the seconds of the plan.
        QCOMPARE(p.maxSeconds, 3600);
        QCOMPARE(p.usedSeconds, 600);
    }
};

QTEST_GUILESS_MAIN(TestOrgUsage)
#include "tst_orgusage.moc"
