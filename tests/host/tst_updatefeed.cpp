// The update feed reader and the dotted-version rules the Linux updater compares releases by.
#include "host/AppcastFeed.h"
#include "host/DottedVersion.h"

#include <QTest>

using namespace parlonix::host;

namespace {

// Wraps the given items in an RSS 2.0 channel that declares the sparkle namespace, so that
// sparkle: elements inside the items are read as that namespace.
QByteArray feed(const QByteArray &items) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
           "<rss version=\"2.0\" xmlns:sparkle=\"http://www.andymatuschak.org/xml-namespaces/sparkle\">"
           "<channel><title>Updates</title>" +
           items + "</channel></rss>";
}

// Builds one complete item whose title, short version string and enclosure file name all come from
// version, plus a fixed publication date. extra is placed inside the item, just before it closes,
// for a description or other elements.
QByteArray item(const QByteArray &version, const QByteArray &extra = {}) {
    return "<item><title>Parlonix " + version +
           "</title><pubDate>Tue, 01 Dec 2026 09:00:00 +0000</pubDate>"
           "<sparkle:shortVersionString>" +
           version +
           "</sparkle:shortVersionString>"
           "<enclosure url=\"https://example.com/Parlonix-" +
           version + ".tar.gz\" length=\"1\"/>" + extra + "</item>";
}

} // namespace

// Unit tests of DottedVersion, which parses and orders version texts, and of AppcastFeed, which
// reads the update feed and picks the release to offer. No network is used.
class TestUpdateFeed : public QObject {
    Q_OBJECT
private slots:
    // The rows set the ordering rules. Missing parts count as zero. Leading zeros, a leading v and
    // +build metadata are ignored. Parts compare as numbers of any length. A pre-release sorts
    // below the release with the same core. Labels compare one by one, with numbers below words
    // and words in text order. When one label list is a prefix of the other, the shorter list
    // sorts first.
    void compareVersions_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("order"); // sign of a compared with b
        QTest::newRow("equal") << "1.2.3"
                               << "1.2.3" << 0;
        QTest::newRow("missing parts are zero") << "1.2"
                                                << "1.2.0" << 0;
        QTest::newRow("leading zeros") << "1.02"
                                       << "1.2" << 0;
        QTest::newRow("leading v and build metadata") << "v1.2.3+abc"
                                                      << "1.2.3" << 0;
        QTest::newRow("patch") << "1.2.3"
                               << "1.2.4" << -1;
        QTest::newRow("numbers, not text") << "1.10.0"
                                           << "1.9.9" << 1;
        QTest::newRow("more parts") << "1.2.0.1"
                                    << "1.2" << 1;
        // Both numbers exceed 64 bits and differ only in the last digit, so the comparison must
        // work on the digits and not on a fixed-width integer.
        QTest::newRow("longer than 64 bits") << "1.99999999999999999999999"
                                             << "1.99999999999999999999998" << 1;
        QTest::newRow("pre-release below release") << "2.0.0-beta.1"
                                                   << "2.0.0" << -1;
        QTest::newRow("pre-release above older release") << "2.0.0-alpha"
                                                         << "1.9.9" << 1;
        QTest::newRow("pre-release numbers") << "2.0.0-beta.2"
                                             << "2.0.0-beta.11" << -1;
        QTest::newRow("numbers below words") << "2.0.0-1"
                                             << "2.0.0-alpha" << -1;
        QTest::newRow("words in order") << "2.0.0-alpha"
                                        << "2.0.0-beta" << -1;
        QTest::newRow("fewer labels first") << "2.0.0-alpha"
                                            << "2.0.0-alpha.1" << -1;
        QTest::newRow("rc above beta") << "2.0.0-rc.1"
                                       << "2.0.0-beta.9" << 1;
    }
    // Each pair is compared both ways, so the order must be antisymmetric: swapping the operands
    // flips the sign.
    void compareVersions() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, order);
        const auto va = DottedVersion::parse(a), vb = DottedVersion::parse(b);
        QVERIFY(va && vb);
        QCOMPARE(va->compare(*vb), order);
        QCOMPARE(vb->compare(*va), -order); // the same order read the other way
    }

    // Texts that are not versions: empty parts, a trailing or leading dot, letters in the core, an
    // empty pre-release or an empty label, a space, and a leading hyphen. The empty text gets the
    // row name "empty", since a row needs a name.
    void notVersions_data() {
        QTest::addColumn<QString>("text");
        for (const char *t :
             {"", "1..2", "1.2.", ".1", "1.x", "one", "1.2-", "1.2-beta..1", "1.2-be ta", "-1.2"})
            QTest::newRow(t[0] ? t : "empty") << QString::fromLatin1(t);
    }
    void notVersions() {
        QFETCH(QString, text);
        QVERIFY(!DottedVersion::parse(text));
    }

    // The first item's description is HTML inside CDATA and is turned into plain text. The heading
    // becomes a line, list items become bullet lines, &amp; becomes &, and the paragraph follows a
    // blank line. The second item has no short version, no date and no enclosure, so the fallbacks
    // fill it in.
    void readsItems() {
        const AppcastFeed f = AppcastFeed::parse(
            feed(item("1.1.0",
                      "<description><![CDATA[<h2>New</h2><ul><li>Faster &amp; smaller</li><li>Fixes</li></ul>"
                      "<p>Thanks!</p>]]></description>") +
                 "<item><title>Build only</title><sparkle:version>0.9.5</sparkle:version>"
                 "<link>https://example.com/page</link></item>"));
        // The feed's error text, if any, is shown when ok() is false.
        QVERIFY2(f.ok(), qPrintable(f.error().value_or(QString())));
        QCOMPARE(f.items().size(), 2);
        const AppcastItem &first = f.items().at(0);
        QCOMPARE(first.version.text(), QStringLiteral("1.1.0"));
        QCOMPARE(first.title, QStringLiteral("Parlonix 1.1.0"));
        // The feed's RFC 822 publication date with a +0000 zone is read as that instant in UTC.
        QCOMPARE(first.published, QDateTime(QDate(2026, 12, 1), QTime(9, 0), Qt::UTC));
        QCOMPARE(first.downloadUrl, QUrl(QStringLiteral("https://example.com/Parlonix-1.1.0.tar.gz")));
        QCOMPARE(first.releaseNotes, QStringLiteral("New\n\u2022 Faster & smaller\n\u2022 Fixes\n\nThanks!"));
        // sparkle:version stands in for a missing short version; the link for a missing enclosure.
        QCOMPARE(f.items().at(1).version.text(), QStringLiteral("0.9.5"));
        QCOMPARE(f.items().at(1).downloadUrl, QUrl(QStringLiteral("https://example.com/page")));
        // An item without a publication date keeps an invalid date rather than failing the feed.
        QVERIFY(!f.items().at(1).published.isValid());
    }

    // Every row must be refused as a whole feed. "cut short" keeps only the first 150 bytes of a
    // valid feed. "no item with a version" has items, but none with a usable version. A DOCTYPE
    // that declares entities is refused rather than expanded.
    void refusesBrokenFeeds_data() {
        QTest::addColumn<QByteArray>("xml");
        QTest::newRow("empty text") << QByteArray();
        QTest::newRow("not XML") << QByteArray("{\"version\": \"1.0\"}");
        QTest::newRow("cut short") << feed(item("1.0.0")).left(150);
        QTest::newRow("unclosed item") << QByteArray("<rss><channel><item>");
        QTest::newRow("an HTML page") << QByteArray("<html><body><h1>Not found</h1></body></html>");
        QTest::newRow("RSS without a channel") << QByteArray("<rss version=\"2.0\"></rss>");
        QTest::newRow("no item with a version")
            << feed("<item><title>x</title></item><item><sparkle:shortVersionString>soon</"
                    "sparkle:shortVersionString></item>");
        QTest::newRow("entity declarations") << QByteArray(
            "<?xml version=\"1.0\"?><!DOCTYPE rss [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;\">]>"
            "<rss><channel><item><title>&b;</title></item></channel></rss>");
        // kMaxBytes spaces plus the RSS wrapper is larger than the limit, even though the XML is
        // otherwise valid.
        QTest::newRow("larger than the limit") << feed(QByteArray(AppcastFeed::kMaxBytes, ' '));
    }
    // A refused feed must carry a non-empty error and no items; error() is dereferenced only after
    // ok() is known to be false.
    void refusesBrokenFeeds() {
        QFETCH(QByteArray, xml);
        const AppcastFeed f = AppcastFeed::parse(xml);
        QVERIFY(!f.ok());
        QVERIFY(!f.error()->isEmpty());
        QVERIFY(f.items().isEmpty());
    }

    // An empty channel is a valid feed with no releases, so newerThan offers nothing rather than
    // failing.
    void emptyFeedHasNoReleases() {
        const AppcastFeed f = AppcastFeed::parse(feed(""));
        QVERIFY(f.ok());
        QVERIFY(f.items().isEmpty());
        QVERIFY(!f.newerThan(*DottedVersion::parse(QStringLiteral("0.1.0"))));
    }

    // An item without a version is dropped while the feed stays ok. It is refused only when no
    // item at all has a version, as in the refused row above.
    void itemsWithoutVersionAreLeftOut() {
        const AppcastFeed f =
            AppcastFeed::parse(feed("<item><title>Notes only</title></item>" + item("2.0.0")));
        QVERIFY(f.ok());
        QCOMPARE(f.items().size(), 1);
        QCOMPARE(f.items().first().version.text(), QStringLiteral("2.0.0"));
    }

    // Only http and https addresses with a host are kept as downloads. Otherwise the item stays in
    // the feed with an empty downloadUrl.
    void downloadsAreWebAddressesOnly_data() {
        QTest::addColumn<QByteArray>("url");
        QTest::addColumn<bool>("kept");
        QTest::newRow("https") << QByteArray("https://example.com/a.tar.gz") << true;
        QTest::newRow("http") << QByteArray("http://127.0.0.1:8780/updates/a.tar.gz") << true;
        QTest::newRow("local file") << QByteArray("file:///etc/passwd") << false;
        QTest::newRow("other scheme") << QByteArray("javascript:alert(1)") << false;
        QTest::newRow("no host") << QByteArray("https:///a") << false;
    }
    void downloadsAreWebAddressesOnly() {
        QFETCH(QByteArray, url);
        QFETCH(bool, kept);
        const AppcastFeed f = AppcastFeed::parse(
            feed("<item><sparkle:shortVersionString>1.0</sparkle:shortVersionString><enclosure url=\"" + url +
                 "\"/></item>"));
        QVERIFY(f.ok());
        QCOMPARE(f.items().first().downloadUrl.isEmpty(), !kept);
    }

    // A stable running build is offered only stable releases. A pre-release build is offered
    // pre-releases too. The offer is the highest version above the running one, and an empty offer
    // means the build is up to date.
    void newerThan_data() {
        QTest::addColumn<QString>("running");
        QTest::addColumn<QString>("offered"); // empty: up to date
        // The feed lists 2.1.0-beta.1, 2.0.0, 1.5.0 and 0.1.0, out of order on purpose.
        QTest::newRow("older stable gets newest stable") << "1.0.0"
                                                         << "2.0.0";
        QTest::newRow("newest stable is up to date") << "2.0.0"
                                                     << "";
        QTest::newRow("newer than the feed") << "3.0"
                                             << "";
        QTest::newRow("pre-release build is offered pre-releases too") << "2.0.0-rc.1"
                                                                       << "2.1.0-beta.1";
        QTest::newRow("pre-release gets a newer pre-release") << "2.1.0-alpha"
                                                              << "2.1.0-beta.1";
        QTest::newRow("newest pre-release is up to date") << "2.1.0-beta.1"
                                                          << "";
    }
    // The items are out of order on purpose, so newerThan must compare versions rather than take
    // the first or last item.
    void newerThan() {
        QFETCH(QString, running);
        QFETCH(QString, offered);
        const AppcastFeed f =
            AppcastFeed::parse(feed(item("1.5.0") + item("2.1.0-beta.1") + item("0.1.0") + item("2.0.0")));
        QVERIFY(f.ok());
        const auto found = f.newerThan(*DottedVersion::parse(running));
        QCOMPARE(found ? found->version.text() : QString(), offered);
    }
};

// A GUI-less main suffices, since nothing here makes windows.
QTEST_GUILESS_MAIN(TestUpdateFeed)
#include "tst_updatefeed.moc"
