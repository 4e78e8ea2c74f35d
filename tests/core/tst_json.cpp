/*
 * Tests the JSON reading helpers. Each helper takes an object and a list of candidate keys, reads
 * the value under the first usable key, and turns it into a string, integer, bool, date, string
 * list or colour, falling back to a fixed result when nothing fits. Every `_data` slot declares
 * columns and adds one row per case, and the slot of the same name fetches the row and compares.
 * The helper `obj` turns the row's JSON text into the object that each reader receives.
 */
#include "core/Json.h"

#include <QJsonDocument>
#include <QtTest>

using namespace parlonix;

namespace {
// If the text does not parse, Qt's parser gives a null document, and its object is empty, so a
// broken row reads as a row with every key missing.
QJsonObject obj(const char *json) { return QJsonDocument::fromJson(json).object(); }
} // namespace

class TestJson : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readString_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("present");
        // The keys are tried in the order given to readString.
        QTest::newRow("camel") << QByteArray(R"({"recordID":"a"})") << "a" << true;
        // A null value counts as absent, so the next key, "RecordID", is read and gives "b".
        QTest::newRow("pascal when camel null")
            << QByteArray(R"({"recordID":null,"RecordID":"b"})") << "b" << true;
        // When both keys hold values, the earlier key in the list wins.
        QTest::newRow("camel wins") << QByteArray(R"({"recordID":"a","RecordID":"b"})") << "a" << true;
        // A number or bool that is not a string is still returned, written out as text: 5 gives
        // "5" and true gives "true".
        QTest::newRow("number as text") << QByteArray(R"({"recordID":5})") << "5" << true;
        QTest::newRow("bool as text") << QByteArray(R"({"recordID":true})") << "true" << true;
        // A missing key gives no value at all rather than an empty string, which is why presence
        // is a column of its own.
        QTest::newRow("missing") << QByteArray(R"({"other":1})") << QString() << false;
    }
    void readString() {
        QFETCH(QByteArray, json);
        QFETCH(QString, expected);
        QFETCH(bool, present);
        const auto v = parlonix::readString(obj(json.constData()), {"recordID", "RecordID"});
        // Presence is checked before the value is dereferenced, so a missing row never reads an
        // empty optional.
        QCOMPARE(v.has_value(), present);
        if (present) QCOMPARE(*v, expected);
    }

    void readInt_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<qint64>("expected");
        // Numbers are read directly. Text is trimmed and parsed as a whole signed integer, so " -3
        // " gives -3, while "12.7" as text fails and gives 0.
        QTest::newRow("int") << QByteArray(R"({"n":12})") << qint64(12);
        QTest::newRow("text") << QByteArray(R"({"n":"12"})") << qint64(12);
        QTest::newRow("text with spaces and sign") << QByteArray(R"({"n":" -3 "})") << qint64(-3);
        // JSON fractions truncate toward zero: 12.7 gives 12 and -7.9 gives -7, not -8.
        QTest::newRow("fraction truncates") << QByteArray(R"({"n":12.7})") << qint64(12);
        QTest::newRow("negative fraction toward zero") << QByteArray(R"({"n":-7.9})") << qint64(-7);
        QTest::newRow("fraction text") << QByteArray(R"({"n":"12.7"})") << qint64(0);
        // Unparsable text and a missing key both fall back to 0, with no separate "absent" result.
        QTest::newRow("garbage") << QByteArray(R"({"n":"abc"})") << qint64(0);
        QTest::newRow("missing") << QByteArray(R"({})") << qint64(0);
        // A number beyond the qint64 range saturates to the largest value instead of wrapping.
        QTest::newRow("huge") << QByteArray(R"({"n":1e300})") << std::numeric_limits<qint64>::max();
        // Here "n" and "N" are both absent, so the third key "N2" supplies 4.
        QTest::newRow("older key") << QByteArray(R"({"N2":4})") << qint64(4);
    }
    void readInt() {
        QFETCH(QByteArray, json);
        QFETCH(qint64, expected);
        QCOMPARE(parlonix::readInt(obj(json.constData()), {"n", "N", "N2"}), expected);
    }

    void readBool_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("expected");
        // Only JSON true, or the text "true" in any letter case, reads as true. The number 1 and
        // the texts "1" and "yes" read as false, as does a missing key.
        QTest::newRow("true") << QByteArray(R"({"b":true})") << true;
        QTest::newRow("TRUE text") << QByteArray(R"({"b":"TRUE"})") << true;
        QTest::newRow("True text") << QByteArray(R"({"b":"True"})") << true;
        QTest::newRow("1 number") << QByteArray(R"({"b":1})") << false;
        QTest::newRow("1 text") << QByteArray(R"({"b":"1"})") << false;
        QTest::newRow("yes text") << QByteArray(R"({"b":"yes"})") << false;
        QTest::newRow("missing") << QByteArray(R"({})") << false;
    }
    void readBool() {
        QFETCH(QByteArray, json);
        QFETCH(bool, expected);
        QCOMPARE(parlonix::readBool(obj(json.constData()), {"b"}), expected);
    }

    void readDate_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("expected");
        // This is the reference instant in UTC. The "offset" row is the same instant: 12:20:30 at
        // +02:00 is 10:20:30 UTC.
        const QDateTime utc(QDate(2024, 3, 5), QTime(10, 20, 30), Qt::UTC);
        QTest::newRow("Z") << "2024-03-05T10:20:30Z" << utc;
        QTest::newRow("offset") << "2024-03-05T12:20:30+02:00" << utc;
        // The seven fractional digits are reduced to whole milliseconds, 123.
        QTest::newRow("fraction") << "2024-03-05T10:20:30.1234567Z" << utc.addMSecs(123);
        // A text with no zone is read as local time, and a date on its own as local midnight.
        QTest::newRow("local") << "2024-03-05T10:20:30"
                               << QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30), Qt::LocalTime);
        QTest::newRow("date only") << "2024-03-05"
                                   << QDateTime(QDate(2024, 3, 5), QTime(0, 0), Qt::LocalTime);
        // Text that is not a date, or that has a month of 13, gives no value. In these rows an
        // invalid QDateTime stands for "no value".
        QTest::newRow("garbage") << "yesterday" << QDateTime();
        QTest::newRow("bad month") << "2024-13-05" << QDateTime();
    }
    void readDate() {
        QFETCH(QString, text);
        QFETCH(QDateTime, expected);
        QJsonObject o{{QStringLiteral("d"), text}};
        const auto v = parlonix::readDate(o, {"d"});
        // The validity of the expected value decides whether a result must be present.
        QCOMPARE(v.has_value(), expected.isValid());
        if (v) QCOMPARE(*v, expected);
    }

    void readStringList() {
        // Each element of an array becomes text, including null as "null" and true as "true". A
        // value that is not an array, or a missing key, gives an empty list.
        QCOMPARE(parlonix::readStringList(obj(R"({"l":["a",1,null,true]})"), {"l"}),
                 (QStringList{"a", "1", "null", "true"}));
        QVERIFY(parlonix::readStringList(obj(R"({"l":"a"})"), {"l"}).isEmpty());
        QVERIFY(parlonix::readStringList(obj(R"({})"), {"l"}).isEmpty());
    }

    void blankGuid() {
        // An absent value, an empty string and a GUID made only of zero digits all count as blank.
        // A GUID with other digits does not.
        QVERIFY(isBlankGuid(std::nullopt));
        QVERIFY(isBlankGuid(QString()));
        QVERIFY(isBlankGuid(QStringLiteral("00000000-0000-0000-0000-000000000000")));
        QVERIFY(!isBlankGuid(QStringLiteral("6f1c0000-0000-0000-0000-000000000000")));
    }

    void hexColor_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRgb>("expected");
        // A leading '#' and surrounding spaces are ignored. Six digits get full alpha, and with
        // eight digits the first pair is the alpha.
        QTest::newRow("plain") << "ff0000" << QRgb(0xFFFF0000);
        QTest::newRow("hash") << "#ff0000" << QRgb(0xFFFF0000);
        QTest::newRow("spaces") << " #00ff00 " << QRgb(0xFF00FF00);
        QTest::newRow("alpha") << "80FF0000" << QRgb(0x80FF0000);
        // An empty or unparsable text gives the brand colour instead of black.
        QTest::newRow("empty") << "" << kBrandColor;
        QTest::newRow("garbage") << "zz" << kBrandColor;
        // Three digits are not expanded as shorthand. They are read as a plain number, so the
        // alpha comes out as zero.
        QTest::newRow("short read as is") << "fff" << QRgb(0x00000FFF);
    }
    void hexColor() {
        QFETCH(QString, text);
        QFETCH(QRgb, expected);
        // Comparing rgba() rather than rgb() makes the alpha part of every check.
        QCOMPARE(parlonix::hexColor(text).rgba(), expected);
    }
};

// The test runs under a core application without a GUI, which shows the JSON helpers need no
// windowing system.
QTEST_GUILESS_MAIN(TestJson)
#include "tst_json.moc"
