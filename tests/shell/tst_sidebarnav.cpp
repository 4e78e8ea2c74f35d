// The sidebar's navigation entries and which of them a location selects.
#include "features/shell/SidebarNav.h"

#include <QtTest>

using namespace parlonix;

class TestSidebarNav : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row pairs a location with the keys expected to be selected, in navItems() order. "/"
    // selects only the dashboard, not every route below it. "/liveness" selects nothing although
    // it starts with "/live", so a shared prefix alone does not select an entry.
    void selection_data() {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QStringList>("selected");
        QTest::newRow("dashboard only on /") << "/" << QStringList{"dashboard"};
        QTest::newRow("recordings, not recorder") << "/recordings" << QStringList{"recordings"};
        QTest::newRow("recorder") << "/recorder" << QStringList{"recorder"};
        QTest::newRow("editor selects nothing") << "/transcript/abc" << QStringList{};
        QTest::newRow("below a route") << "/transcriptions/folder/1" << QStringList{"transcriptions"};
        QTest::newRow("prefix is not a parent") << "/liveness" << QStringList{};
        QTest::newRow("live") << "/live" << QStringList{"liveTranslation"};
        QTest::newRow("profile has no row") << "/profile" << QStringList{};
        QTest::newRow("empty location") << "" << QStringList{};
    }
    // Asks every entry whether it is selected and collects the keys that say yes, so any extra
    // match makes the lists differ.
    void selection() {
        QFETCH(QString, location);
        QFETCH(QStringList, selected);
        QStringList got;
        for (const NavItem &item : navItems())
            if (navItemSelected(item.route, location)) got << item.key;
        QCOMPARE(got, selected);
    }

    // Pins every key with its route and their order. The upload entry has an empty route, and the
    // final check shows that an empty route is not selected even on "/".
    void entriesInOrder() {
        QStringList keys;
        for (const NavItem &item : navItems())
            keys << item.key + QLatin1Char('=') + item.route;
        QCOMPARE(keys,
                 (QStringList{"dashboard=/", "upload=", "recorder=/recorder", "recordings=/recordings",
                              "transcriptions=/transcriptions", "liveTranslation=/live",
                              "vocabulary=/vocabulary", "settings=/settings", "organization=/organization"}));
        QVERIFY(!navItemSelected(QString(), QStringLiteral("/")));
    }
};

QTEST_GUILESS_MAIN(TestSidebarNav)
#include "tst_sidebarnav.moc"
