// The Linux updater end to end: the update channel asked to check, the sandbox's update feed
// read over HTTP, the newer version found with its notes and its download opened in the browser;
// a malformed, refused or unreachable feed gives its own message.
#include "host/UpdateChannel.h"
#include "host/UpdateCheck.h"
#include "platform/RecordingUrlOpener.h"
#include "support/EnglishTable.h"
#include "support/Require.h"
#include "support/SandboxProcess.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

using namespace parlonix;
using namespace parlonix::host;

class TestUpdateCheck : public QObject {
    Q_OBJECT
    test::SandboxProcess sandbox;
    // Shared by every test function as a member, so a test that compares urls.opened clears it
    // first.
    RecordingUrlOpener urls;

    // Built from the sandbox's service origin, so it is only meaningful once initTestCase has
    // started the sandbox.
    QUrl feedUrl() const { return QUrl(sandbox.service + QStringLiteral("/updates/appcast.xml")); }
    // Posts a fault rule to the sandbox: a JSON object naming the path and the body, status or
    // content type to serve there. Returns true only when the sandbox's reply mentions "added", so
    // a rule the sandbox did not take fails the caller's QVERIFY.
    bool fault(const QByteArray &rule) {
        return sandbox.admin("POST", QStringLiteral("/__sandbox/faults"), rule)
            .contains(QStringLiteral("added"));
    }
    // Runs one check to its end. The spy is made before check() so a finished signal emitted
    // during check() is still counted. The wait runs only while the state is still Checking,
    // because a check that fails at once (see feedAddressMustBeAWebAddress) never leaves a signal
    // to wait for. A failed QVERIFY here returns from this helper only, and the caller's next
    // comparison then fails.
    static void finish(UpdateCheck &check) {
        QSignalSpy done(&check, &UpdateCheck::finished);
        check.check();
        if (check.state() == UpdateCheck::Checking) QVERIFY(done.wait(15000));
    }

private slots:
    // The English table comes first so the headlines and details compared below are its texts.
    // Without Node.js or the sandbox's packages, the require macro stops here with that reason,
    // before start is tried.
    void initTestCase() {
        test::useEnglishTable();
        PARLONIX_REQUIRE(test::SandboxProcess::available(), "Node.js or the sandbox's packages are missing");
        QVERIFY(sandbox.start());
    }
    // Deletes every fault rule before each test function, so each one starts against a whole feed.
    void init() { sandbox.admin("DELETE", QStringLiteral("/__sandbox/faults")); }

    // The channel starts Idle and does nothing until it is invoked. Any method name other than
    // checkForUpdates answers NotImplemented. After checkForUpdates the state is Checking at once,
    // with its headline, and finished arrives later.
    void channelFindsTheSandboxsNewerVersion() {
        UpdateChannel channel(feedUrl(), QStringLiteral("0.1.0"), urls);
        QCOMPARE(channel.name(), QStringLiteral("com.parlonix.desktop/updater"));
        QCOMPARE(channel.invoke(QStringLiteral("somethingElse")), HostChannel::Reply::NotImplemented);
        QCOMPARE(channel.check().state(), UpdateCheck::Idle);

        // The spy is attached before the invoke so that finished cannot be missed.
        QSignalSpy done(&channel.check(), &UpdateCheck::finished);
        QCOMPARE(channel.invoke(QStringLiteral("checkForUpdates")), HostChannel::Reply::Success);
        QCOMPARE(channel.check().state(), UpdateCheck::Checking);
        QCOMPARE(channel.check().headline(), QStringLiteral("Checking for updates…"));
        QVERIFY(done.wait(15000));

        UpdateCheck &check = channel.check();
        QCOMPARE(check.state(), UpdateCheck::UpdateAvailable);
        // The newest stable release; the feed's newer pre-release is not for a stable build.
        QCOMPARE(check.latestVersion(), QStringLiteral("99.0.0"));
        // The detail joins the offered version with the running one, which is the "0.1.0" given to
        // the channel.
        QCOMPARE(check.headline(), QStringLiteral("A new version of Parlonix is available!"));
        QCOMPARE(check.detail(), QStringLiteral("Parlonix 99.0.0 is now available — you have 0.1.0."));
        QVERIFY(check.releaseNotes().contains(
            QStringLiteral("\u2022 Vocabulary terms & acronyms steer recognition.")));
        QVERIFY(check.publishedText().startsWith(QStringLiteral("Released ")));
        QVERIFY(check.canDownload());
        // Cleared so the comparison below sees only the address this test opens.
        urls.opened.clear();
        // openDownload succeeds and opens the enclosure of the offered release, served from the
        // sandbox's own origin.
        QVERIFY(check.openDownload());
        QCOMPARE(urls.opened,
                 QList<QUrl>{QUrl(sandbox.service + QStringLiteral("/updates/Parlonix-99.0.0.tar.gz"))});
    }

    // A running pre-release build is offered the feed's newer pre-release, 99.1.0-beta.1. The
    // stable 0.1.0 build above got 99.0.0 from the same feed.
    void preReleaseBuildIsOfferedThePreRelease() {
        UpdateCheck check(feedUrl(), QStringLiteral("99.1.0-alpha.2"), urls);
        finish(check);
        QCOMPARE(check.state(), UpdateCheck::UpdateAvailable);
        QCOMPARE(check.latestVersion(), QStringLiteral("99.1.0-beta.1"));
    }

    // Running exactly the newest stable version gives UpToDate. Nothing is offered, and
    // openDownload answers false without opening anything.
    void newestBuildIsUpToDate() {
        UpdateCheck check(feedUrl(), QStringLiteral("99.0.0"), urls);
        finish(check);
        QCOMPARE(check.state(), UpdateCheck::UpToDate);
        QCOMPARE(check.headline(), QStringLiteral("You're up to date!"));
        QCOMPARE(check.detail(), QStringLiteral("Parlonix 99.0.0 is the newest version available."));
        QVERIFY(!check.canDownload());
        QVERIFY(!check.openDownload());
    }

    // Each row gives a fault rule for the feed's path, the failure expected, and the start of the
    // detail. An unclosed item and an HTML page served as text/html are both Malformed, and the
    // parenthesis after the detail's start holds a reason that is not compared. A 503 status is
    // Unreachable, and its whole detail is fixed, including the status code.
    void brokenFeedsSaySo_data() {
        QTest::addColumn<QByteArray>("rule");
        QTest::addColumn<int>("failure");
        QTest::addColumn<QString>("detailStart");
        QTest::newRow("malformed") << QByteArray(
                                          R"({"path":"/updates/appcast.xml","body":"<rss><channel><item>"})")
                                   << int(UpdateCheck::Failure::Malformed)
                                   << QStringLiteral("The update information could not be read (");
        QTest::newRow("an HTML page")
            << QByteArray(
                   R"({"path":"/updates/appcast.xml","body":"<html><p>Maintenance</p></html>","contentType":"text/html"})")
            << int(UpdateCheck::Failure::Malformed)
            << QStringLiteral("The update information could not be read (");
        QTest::newRow("refused") << QByteArray(R"({"path":"/updates/appcast.xml","status":503})")
                                 << int(UpdateCheck::Failure::Unreachable)
                                 << QStringLiteral("The update server could not be reached (HTTP 503).");
    }
    void brokenFeedsSaySo() {
        QFETCH(QByteArray, rule);
        QFETCH(int, failure);
        QFETCH(QString, detailStart);
        // Nothing clears the rule between the two checks below, so the second check finds the
        // update only if the sandbox serves the fault once.
        QVERIFY(fault(rule));
        UpdateCheck check(feedUrl(), QStringLiteral("0.1.0"), urls);
        finish(check);
        QCOMPARE(check.state(), UpdateCheck::Failed);
        QCOMPARE(int(check.failure()), failure);
        QCOMPARE(check.headline(), QStringLiteral("Update check failed"));
        QVERIFY2(check.detail().startsWith(detailStart), qPrintable(check.detail()));
        QVERIFY(!check.canDownload());
        // A second check once the feed is whole finds the update.
        finish(check);
        QCOMPARE(check.state(), UpdateCheck::UpdateAvailable);
    }

    // The check must fail as Unreachable when the connection itself is refused, as opposed to the
    // HTTP status failure in brokenFeedsSaySo.
    void unreachableServerSaysSo() {
        // A port nobody listens on: taken, then given back.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        const quint16 port = probe.serverPort();
        probe.close();
        UpdateCheck check(QUrl(QStringLiteral("http://127.0.0.1:%1/updates/appcast.xml").arg(port)),
                          QStringLiteral("0.1.0"), urls);
        finish(check);
        QCOMPARE(check.state(), UpdateCheck::Failed);
        QCOMPARE(check.failure(), UpdateCheck::Failure::Unreachable);
        QVERIFY(check.detail().startsWith(QStringLiteral("The update server could not be reached (")));
    }

    // A file: address is refused before any request is made. The state is Failed right after
    // check(), with no wait, and the failure is NoFeed rather than Unreachable.
    void feedAddressMustBeAWebAddress() {
        UpdateCheck check(QUrl(QStringLiteral("file:///etc/hosts")), QStringLiteral("0.1.0"), urls);
        check.check();
        QCOMPARE(check.state(), UpdateCheck::Failed);
        QCOMPARE(check.failure(), UpdateCheck::Failure::NoFeed);
    }

    // The window's QML is found through two import paths: the qml directory next to the test
    // binary and the resource root. attach must precede the invoke so the channel has an engine to
    // build the window with. The window is visible as soon as the invoke returns, before the check
    // finishes. The download button becomes visible only afterwards, so it is polled with QTRY.
    void channelShowsTheUpdateWindow() {
        QQmlEngine engine;
        engine.addImportPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../qml"));
        engine.addImportPath(QStringLiteral("qrc:/"));
        UpdateChannel channel(feedUrl(), QStringLiteral("0.1.0"), urls);
        channel.attach(engine);
        QSignalSpy done(&channel.check(), &UpdateCheck::finished);
        QCOMPARE(channel.invoke(QStringLiteral("checkForUpdates")), HostChannel::Reply::Success);
        QVERIFY(channel.window());
        QVERIFY(channel.window()->isVisible());
        QVERIFY(done.wait(15000));
        auto *download = channel.window()->findChild<QQuickItem *>(QStringLiteral("updateDownloadButton"));
        QVERIFY(download);
        QTRY_VERIFY(download->isVisible());
        auto *headline = channel.window()->findChild<QQuickItem *>(QStringLiteral("updateHeadline"));
        QCOMPARE(headline->property("text").toString(),
                 QStringLiteral("A new version of Parlonix is available!"));
        // A second request shows the same window again.
        QQuickWindow *first = channel.window();
        // Closed before the second invoke: that invoke must reuse the same window object and show
        // it again rather than build another one.
        channel.window()->close();
        QCOMPARE(channel.invoke(QStringLiteral("checkForUpdates")), HostChannel::Reply::Success);
        QCOMPARE(channel.window(), first);
        QVERIFY(first->isVisible());
    }
};

// A full application main, unlike the GUI-less feed tests, because this test creates Qt Quick
// windows.
QTEST_MAIN(TestUpdateCheck)
#include "tst_updatecheck.moc"
