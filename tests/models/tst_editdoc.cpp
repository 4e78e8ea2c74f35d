// The transcript document: recognition results into words and speaker segments, the edit JSON
// both ways, the text rules, and hostile input.
#include "JsonSamples.h"
#include "data/models/DocText.h"
#include "data/models/EditDoc.h"
#include "data/models/TranscriptDetail.h"
#include "support/EnglishTable.h"
#include "support/TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

using namespace parlonix;

namespace {

// A recognition result from token texts (quoted as JSON strings) and optional speakers.
QString result(const QStringList &texts, const QStringList &speakers = {}) {
    // Token i gets start_ms i*100 and end_ms i*100+50, so the third piece (i=2) runs from 200 to
    // 250 ms. The result has only lower-case keys, and the tokens array sits under "tokens" as a
    // recognition result would.
    QJsonArray tokens;
    for (int i = 0; i < texts.size(); ++i) {
        QJsonObject t{{"text", texts[i]}, {"start_ms", i * 100}, {"end_ms", i * 100 + 50}};
        // Only the first speakers.size() tokens get a speaker key. Any later token has none, so a
        // shorter list leaves the rest without a speaker.
        if (i < speakers.size()) t.insert("speaker", speakers[i]);
        tokens.append(t);
    }
    // Compact output keeps the text on one line. It is handed over as a QString, as the QString
    // entry points take it.
    return QString::fromUtf8(QJsonDocument(QJsonObject{{"tokens", tokens}}).toJson(QJsonDocument::Compact));
}

// Flattens every segment's token texts in order. A test can then compare the merged words without
// caring how they were split into segments.
QStringList words(const EditDoc &doc) {
    QStringList out;
    for (const auto &seg : doc.segments)
        for (const auto &tok : seg.tokens)
            out << tok.t;
    return out;
}

// A token with an empty id and idx 0, where start and end default to 0 seconds. It is used where
// only the text matters to the function under test.
EditToken tok(const QString &t, double s = 0, double e = 0) { return EditToken{QString(), 0, t, s, e}; }

} // namespace

// Each private slot is one test. A slot ending in _data supplies the rows that QFETCH reads in the
// slot of the same name without the suffix.
class TestEditDoc : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Messages worded by the code under test come from the tables.
    void initTestCase() { test::useEnglishTable(); }

    // trimDoc strips the byte-order mark, the ideographic space, the line separator, tab and
    // no-break space from both ends, so only the inner "a b" is left.
    void whitespaceSet() {
        // The set used for trimming: the byte-order mark is in it, a zero-width space is not.
        QCOMPARE(trimDoc(QString::fromUtf16(u"\uFEFF\u3000 a b\u2028\t\u00A0")), QStringLiteral("a b"));
        // A zero-width space is not trimmed, so the text comes back unchanged.
        QCOMPARE(trimDoc(QString::fromUtf16(u"\u200Bx")), QString::fromUtf16(u"\u200Bx"));
        // Neither the zero-width space nor the control character U+0001 counts as whitespace.
        QVERIFY(!containsDocWhitespace(QString::fromUtf16(u"a\u200Bb\u0001")));
        // The narrow no-break space does count, so the whole string is reported as containing
        // whitespace.
        QVERIFY(containsDocWhitespace(QString::fromUtf16(u"a\u202Fb")));
        // "Begins with a space" is the code unit test, not the whitespace set.
        QVERIFY(beginsWithSpace(QString::fromUtf16(u"\u0001x")));
        // The no-break space is in the whitespace set yet does not count as a leading space, while
        // U+0001 does. The two tests differ in both directions.
        QVERIFY(!beginsWithSpace(QString::fromUtf16(u"\u00A0x")));
    }

    // Each row gives token texts and the text they join to. The same rows are checked through the
    // string-list and the token-vector forms.
    void joinTokenStrings_data() {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("joined");
        // A piece begins with a space, so the pieces are concatenated as they stand and the result
        // is trimmed: " Hello" + "" + " world " gives "Hello world".
        QTest::newRow("own spacing") << QStringList{" Hello", "", " world "} << "Hello world";
        // No piece begins with a space, so each piece is trimmed and they are joined with one
        // space: "Hello " becomes "Hello", then "Hello world".
        QTest::newRow("plain, trailing space trimmed") << QStringList{"Hello ", "world"} << "Hello world";
        QTest::newRow("all empty") << QStringList{"", ""} << "";
        QTest::newRow("nothing") << QStringList{} << "";
        // A single spaced piece puts the whole list into concatenation. "Hel" and "lo" then fuse,
        // and "," attaches with no space before it.
        QTest::newRow("one spaced piece switches to concatenation")
            << QStringList{"Hel", "lo", " world", ","} << "Hello world,";
        // In plain mode a piece that trims to nothing is dropped, so no double space appears
        // around it.
        QTest::newRow("blank plain texts dropped") << QStringList{"a", "\u3000", "b"} << "a b";
        QTest::newRow("BOM trimmed") << QStringList{QString::fromUtf16(u"\uFEFFa"), "b"} << "a b";
        // The tab makes "\tx" begin with a space, so the pieces are concatenated to "\txy" and
        // trimming leaves "xy".
        QTest::newRow("tab begins with space") << QStringList{"\tx", "y"} << "xy";
    }
    // Both join functions must give the same text for the same pieces.
    void joinTokenStrings() {
        QFETCH(QStringList, texts);
        QFETCH(QString, joined);
        QCOMPARE(parlonix::joinTokenStrings(texts), joined);
        // The tokens differ from the strings only in carrying default ids and times.
        std::vector<EditToken> tokens;
        for (const QString &t : texts)
            tokens.push_back(tok(t));
        QCOMPARE(joinTokenTexts(tokens), joined);
    }

    // Only a leading space marks spacing. A trailing space, as in "a ", or an empty piece does
    // not, which is why the second list is plain.
    void tokensCarryOwnSpacing() {
        QVERIFY(parlonix::tokensCarryOwnSpacing(std::vector<EditToken>{tok("a"), tok(" b")}));
        QVERIFY(!parlonix::tokensCarryOwnSpacing(std::vector<EditToken>{tok("a "), tok(""), tok("b")}));
    }

    // The pieces go through result() as recognition tokens. The expected column is the word list
    // after merging, and joined is the text of the one segment that results.
    void wordPieces_data() {
        QTest::addColumn<QStringList>("pieces");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("joined");
        // In spacing mode a piece without a leading space extends the previous word: " Hel" + "lo"
        // + "," gives "Hello,", and " world" starts a new one.
        QTest::newRow("spaced pieces")
            << QStringList{" Hel", "lo", ",", " world"} << QStringList{"Hello,", "world"} << "Hello, world";
        // With no spaced pieces, punctuation still attaches to the word before it, while word-like
        // pieces each start a word.
        QTest::newRow("plain words") << QStringList{"Hello", ",", "world", "!"}
                                     << QStringList{"Hello,", "world!"} << "Hello, world!";
        QTest::newRow("plain apostrophe")
            << QStringList{"It", "'s", "fine"} << QStringList{"It's", "fine"} << "It's fine";
        // In spacing mode " $" starts a word, and "5" and "." extend it to "$5.".
        QTest::newRow("spaced currency")
            << QStringList{" I", " paid", " $", "5", "."} << QStringList{"I", "paid", "$5."} << "I paid $5.";
        // In plain mode the currency sign and the digit stay separate words, so the join shows "$
        // 5".
        QTest::newRow("plain currency stays apart")
            << QStringList{"$", "5"} << QStringList{"$", "5"} << "$ 5";
        // The euro sign has no leading space yet starts its own word, unlike "lo" above, and "3"
        // then extends it to "€3".
        QTest::newRow("euro without space starts a word")
            << QStringList{" costs", "€", "3"} << QStringList{"costs", "€3"} << "costs €3";
        // A punctuation piece joins the previous word even when it carries a leading space.
        QTest::newRow("spaced punctuation joins")
            << QStringList{" well", " ?"} << QStringList{"well?"} << "well?";
        // Non-ASCII pieces in plain mode each count as a word of their own, so "ž" is not attached
        // to "Čas".
        QTest::newRow("non-ASCII is word-like")
            << QStringList{"Čas", "ž", "x"} << QStringList{"Čas", "ž", "x"} << "Čas ž x";
        QTest::newRow("digit starts spaced word")
            << QStringList{" in", " 2024"} << QStringList{"in", "2024"} << "in 2024";
        // The merged word keeps the trailing space of " a ", while the joined text still shows a
        // single space between the words.
        QTest::newRow("trailing whitespace kept in spacing mode")
            << QStringList{" a ", " b"} << QStringList{"a ", "b"} << "a b";
        // A leading punctuation piece has no word before it to join, so it becomes its own word.
        QTest::newRow("first piece without space still starts a word")
            << QStringList{",", " x"} << QStringList{",", "x"} << ", x";
    }
    // No speakers are given, so every piece must land in a single segment.
    void wordPieces() {
        QFETCH(QStringList, pieces);
        QFETCH(QStringList, expected);
        QFETCH(QString, joined);
        const auto doc = EditDoc::fromTranscriptResult(result(pieces));
        QVERIFY(doc);
        QCOMPARE(words(*doc), expected);
        QCOMPARE(doc->segments.size(), size_t(1));
        QCOMPARE(joinTokenTexts(doc->segments[0].tokens), joined);
    }

    // Times arrive in milliseconds and are stored in seconds. A blank piece is dropped before it
    // can stretch the word's end to 9000 ms.
    void wordTimesAndBlankPieces() {
        // A blank piece is dropped and does not extend the word; appended pieces extend it.
        const QString json = QStringLiteral(
            R"({"tokens":[{"text":" Hel","start_ms":1000,"end_ms":1100},{"text":"lo","start_ms":1100,"end_ms":1250.9},
               {"text":"  ","start_ms":1300,"end_ms":9000},{"text":" x","start_ms":"2000","end_ms":"bad"}]})");
        const auto doc = EditDoc::fromTranscriptResult(json);
        QVERIFY(doc);
        const auto &t = doc->segments[0].tokens;
        // Two words are left: "Hello" from " Hel"+"lo", and "x". The blank piece is gone.
        QCOMPARE(t.size(), size_t(2));
        QCOMPARE(t[0].t, QStringLiteral("Hello"));
        // The start is 1000 ms, which becomes 1.0 second.
        QCOMPARE(t[0].s, 1.0);
        QCOMPARE(t[0].e, 1.25); // 1250.9 ms truncates
        QCOMPARE(t[1].s, 2.0);  // ms as text
        QCOMPARE(t[1].e, 0.0);  // unparsable
        // The segment end is 0 although the first word ends at 1.25 s. The end follows the last
        // word's end, which was unparsable here, rather than the largest end.
        QCOMPARE(doc->segments[0].end, 0.0);
    }

    // The first token uses capitalised and camel-case keys under "Tokens", the others snake case.
    // Speaker 1 appears both as a number and as text. Non-object entries sit between speakers.
    void speakerSegments() {
        const QString json = QStringLiteral(
            R"({"Tokens":[{"Text":"a","Speaker":"1","Language":"en","StartMs":0,"EndMs":1},
               {"text":"b","speaker":1,"language":"de","start_ms":2,"end_ms":3},
               {"text":"c","speaker":"1","start_ms":4,"end_ms":5},
               {"text":"d","speaker":"2","start_ms":6,"end_ms":7},
               5, "x", null,
               {"text":"e","speaker":"1","start_ms":8,"end_ms":9}]})");
        const auto doc = EditDoc::fromTranscriptResult(json);
        QVERIFY(doc);
        // The three segments are a, b, c (speaker 1), then d (speaker 2), then e (speaker 1). The
        // skipped 5, "x" and null do not split anything, and numeric 1 matches "1".
        QCOMPARE(doc->segments.size(), size_t(3));
        const EditSegment &first = doc->segments[0];
        QCOMPARE(first.id, QStringLiteral("seg-0"));
        QCOMPARE(first.speaker, QStringLiteral("1"));
        QCOMPARE(first.language, QStringLiteral("en")); // the language change started no segment
        QCOMPARE(first.start, 0.0);
        // Token c ends at 5 ms, so the segment ends at 0.005 s.
        QCOMPARE(first.end, 0.005);
        // Segments built from a result carry a null text.
        QCOMPARE(first.text, QString());
        QCOMPARE(first.tokens.size(), size_t(3));
        // A token id is "seg-<segment>-<position in segment>", and idx holds the same position.
        QCOMPARE(first.tokens[2].id, QStringLiteral("seg-0-2"));
        QCOMPARE(first.tokens[2].idx, qint64(2));
        QCOMPARE(doc->segments[1].id, QStringLiteral("seg-1"));
        // Token numbering restarts at 0 in each segment.
        QCOMPARE(doc->segments[2].tokens[0].id, QStringLiteral("seg-2-0"));
        // A return to an earlier speaker starts a new segment. It is not merged back into the
        // first one.
        QCOMPARE(doc->segments[2].speaker, QStringLiteral("1"));
    }

    void noResultDocument_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("null") << QString();
        QTest::newRow("empty") << QString("");
        QTest::newRow("blank") << QString::fromUtf16(u" \n\uFEFF");
        QTest::newRow("not JSON") << QString("tokens");
        QTest::newRow("truncated") << QString(R"({"tokens":[{"text":"a")");
        QTest::newRow("array") << QString(R"([{"text":"a"}])");
        QTest::newRow("no tokens") << QString(R"({"words":[]})");
        QTest::newRow("tokens not an array") << QString(R"({"tokens":{"text":"a"}})");
        // Neither the null "tokens" nor the string "Tokens" gives an array of tokens.
        QTest::newRow("null tokens, Tokens object") << QString(R"({"tokens":null,"Tokens":"a"})");
        QTest::newRow("empty tokens") << QString(R"({"tokens":[]})");
        // Empty, null or missing texts and non-object entries yield no word, and a result with no
        // words gives no document.
        QTest::newRow("only empty texts") << QString(R"({"tokens":[{"text":""},{"text":null},{},1]})");
        // Texts that are only whitespace give no word either.
        QTest::newRow("only blank texts") << QString(R"({"tokens":[{"text":" "},{"text":"\t"}]})");
    }
    // Both entry points, QString and UTF-8 bytes, must refuse the same texts.
    void noResultDocument() {
        QFETCH(QString, text);
        QVERIFY(!EditDoc::fromTranscriptResult(text));
        QVERIFY(!EditDoc::fromTranscriptResultUtf8(text.toUtf8()));
    }

    // A speaker that reads as an optionally signed integer gets the "Speaker " prefix. Anything
    // else is shown as it is.
    void displayName_data() {
        QTest::addColumn<QString>("speaker");
        QTest::addColumn<QString>("name");
        QTest::newRow("number") << "2"
                                << "Speaker 2";
        QTest::newRow("signed") << "-3"
                                << "Speaker -3";
        // Thirty digits overflow any integer type but still get the prefix, so the check is on the
        // characters rather than on a numeric parse.
        QTest::newRow("long number") << "123456789012345678901234567890"
                                     << "Speaker 123456789012345678901234567890";
        QTest::newRow("name") << "Anna"
                              << "Anna";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("decimal") << "2.5"
                                 << "2.5";
        QTest::newRow("sign only") << "+"
                                   << "+";
        // A leading space keeps the speaker from counting as a number.
        QTest::newRow("spaced number") << " 2"
                                       << " 2";
    }
    void displayName() {
        QFETCH(QString, speaker);
        QFETCH(QString, name);
        EditSegment seg;
        seg.speaker = speaker;
        QCOMPARE(seg.displayName(), name);
    }

    // Writing follows a fixed key order for segments and tokens. Both output forms must read back
    // to an equal document.
    void writeEditJson() {
        EditDoc doc;
        // The fields in order are id, speaker, language, start, end, text and tokens.
        EditSegment seg{
            QStringLiteral("seg-0"), QStringLiteral("1"), QStringLiteral("en"), 2, 3.5, QString(), {}};
        // The token fields in order are id, idx, t, s and e. The text mixes a quote, a newline, a
        // backslash, non-ASCII, an astral character and control U+0001 to exercise escaping.
        seg.tokens.push_back(EditToken{QStringLiteral("seg-0-0"), 0,
                                       QStringLiteral("Say \"hi\"\n\\ \u00e9\U0001F600\x01"), 2, 2.25});
        // Very large and small seconds must survive the writer; the expected text below shows 1e21
        // written as 1e+21.
        seg.tokens.push_back(EditToken{QStringLiteral("seg-0-1"), 7, QStringLiteral("x"), 1e21, -0.001});
        doc.segments.push_back(seg);
        doc.segments.push_back(
            EditSegment{QStringLiteral("s"), QString(), QString(), 0, 0, QStringLiteral("t"), {}});
        const QByteArray compact = doc.toJson();
        QCOMPARE(
            compact,
            QByteArray("{\"segments\":[{\"id\":\"seg-0\",\"speaker\":\"1\",\"language\":\"en\",\"start\":2.0,"
                       "\"end\":3.5,\"text\":\"\",\"tokens\":[{\"id\":\"seg-0-0\",\"idx\":0,"
                       "\"t\":\"Say \\\"hi\\\"\\n\\\\ \u00e9\U0001F600\\u0001\",\"s\":2.0,\"e\":2.25},"
                       "{\"id\":\"seg-0-1\",\"idx\":7,\"t\":\"x\",\"s\":1e+21,\"e\":-0.001}]},"
                       "{\"id\":\"s\",\"speaker\":\"\",\"language\":\"\",\"start\":0.0,\"end\":0.0,"
                       "\"text\":\"t\",\"tokens\":[]}]}"));
        // The string form is the UTF-8 decoding of the byte form.
        QCOMPARE(doc.toJsonString(), QString::fromUtf8(compact));

        // The indented form uses two-space steps and a space after each colon. An empty token list
        // stays [].
        const QByteArray indented = EditDoc{{doc.segments[1]}}.toJson(EditDoc::JsonStyle::Indented);
        QCOMPARE(indented,
                 QByteArray("{\n  \"segments\": [\n    {\n      \"id\": \"s\",\n      \"speaker\": \"\",\n"
                            "      \"language\": \"\",\n      \"start\": 0.0,\n      \"end\": 0.0,\n"
                            "      \"text\": \"t\",\n      \"tokens\": []\n    }\n  ]\n}"));
        // An empty document still writes its segments key.
        QCOMPARE(EditDoc{}.toJson(EditDoc::JsonStyle::Indented), QByteArray("{\n  \"segments\": []\n}"));

        // Both forms are JSON that reads back to the same document.
        for (const QByteArray &json : {compact, doc.toJson(EditDoc::JsonStyle::Indented)}) {
            QJsonParseError err{};
            QJsonDocument::fromJson(json, &err);
            QCOMPARE(err.error, QJsonParseError::NoError);
            // Reading back must restore every field, including the escaped text and 1e21, for the
            // equality that follows to hold.
            const auto back = EditDoc::fromEditJsonUtf8(json);
            QVERIFY(back);
            QCOMPARE(*back, doc);
        }
    }

    // Each row holds edit JSON and the expected segment count, plus the first word's text, seconds
    // and idx.
    void readEditJson_data() {
        QTest::addColumn<QString>("json");
        QTest::addColumn<int>("segments");
        QTest::addColumn<QString>("firstWord");
        QTest::addColumn<double>("s");
        QTest::addColumn<double>("e");
        QTest::addColumn<qint64>("idx");
        QTest::newRow("plain") << R"({"segments":[{"tokens":[{"t":"a","s":1.5,"e":2,"idx":3}]}]})" << 1 << "a"
                               << 1.5 << 2.0 << qint64(3);
        // Capitalised keys are accepted, and an idx written as text "4" is parsed.
        QTest::newRow("capitalised keys")
            << R"({"Segments":[{"Tokens":[{"T":"a","S":1.5,"E":2,"Idx":"4"}]}]})" << 1 << "a" << 1.5 << 2.0
            << qint64(4);
        // When both spellings are present, the lower-case key wins for each field.
        QTest::newRow("lower case wins")
            << R"({"segments":[{"tokens":[{"t":"a","T":"b","s":1,"S":2,"e":3,"E":4}]}]})" << 1 << "a" << 1.0
            << 3.0 << qint64(0);
        // Seconds given as text are parsed, and the surrounding spaces of " 2e0 " are accepted.
        QTest::newRow("seconds as text") << R"({"segments":[{"tokens":[{"t":"a","s":"1.25","e":" 2e0 "}]}]})"
                                         << 1 << "a" << 1.25 << 2.0 << qint64(0);
        // Unparsable text and a boolean give 0. An idx of 1.9 truncates to 1.
        QTest::newRow("unparsable seconds are 0")
            << R"({"segments":[{"tokens":[{"t":"a","s":"abc","e":true,"idx":1.9}]}]})" << 1 << "a" << 0.0
            << 0.0 << qint64(1);
        // A lower-case key that is unparsable or null does not block the capitalised key, which
        // supplies 7 and 8.
        QTest::newRow("unparsable lower case falls to capitalised")
            << R"({"segments":[{"tokens":[{"t":"a","s":"abc","S":"7","e":null,"E":8}]}]})" << 1 << "a" << 7.0
            << 8.0 << qint64(0);
        // Infinity and NaN given as text are refused and read as 0.
        QTest::newRow("non-finite seconds are refused")
            << R"({"segments":[{"tokens":[{"t":"a","s":"inf","e":"NaN"}]}]})" << 1 << "a" << 0.0 << 0.0
            << qint64(0);
        // A numeric word is read as its text "5".
        QTest::newRow("word as number")
            << R"({"segments":[{"tokens":[{"t":5}]}]})" << 1 << "5" << 0.0 << 0.0 << qint64(0);
        // Non-object segments and tokens are skipped. The object {"id":"empty"} has no tokens but
        // still counts, giving 2 segments.
        QTest::newRow("elements not objects skipped")
            << R"({"segments":[1,"x",null,{"tokens":[2,{"t":"a"}]},{"id":"empty"}]})" << 2 << "a" << 0.0
            << 0.0 << qint64(0);
        // Without "segments", top-level tokens form a single segment.
        QTest::newRow("legacy one segment")
            << R"({"speaker":"2","tokens":[{"t":"a","s":1}]})" << 1 << "a" << 1.0 << 0.0 << qint64(0);
        QTest::newRow("segments win over tokens")
            << R"({"segments":[{"tokens":[{"t":"a"}]}],"tokens":[{"t":"b"}]})" << 1 << "a" << 0.0 << 0.0
            << qint64(0);
    }
    // Only the first token of the first segment is checked, using the row's expected values.
    void readEditJson() {
        QFETCH(QString, json);
        QFETCH(int, segments);
        QFETCH(QString, firstWord);
        QFETCH(double, s);
        QFETCH(double, e);
        QFETCH(qint64, idx);
        const auto doc = EditDoc::fromEditJson(json);
        QVERIFY(doc);
        QCOMPARE(int(doc->segments.size()), segments);
        const EditToken &t = doc->segments[0].tokens.at(0);
        QCOMPARE(t.t, firstWord);
        QCOMPARE(t.s, s);
        QCOMPARE(t.e, e);
        QCOMPARE(t.idx, idx);
    }

    // Segment fields follow the same key rules as tokens: capitalised Id, a null "speaker" falling
    // back to "Speaker", and Start parsed from text.
    void readEditSegmentFields() {
        const auto doc = EditDoc::fromEditJson(QStringLiteral(
            R"({"segments":[{"Id":"x","speaker":null,"Speaker":"Anna","language":"sl","Start":"0.5","end":9,"text":"kept"}]})"));
        QVERIFY(doc);
        const EditSegment &seg = doc->segments[0];
        QCOMPARE(seg.id, QStringLiteral("x"));
        QCOMPARE(seg.speaker, QStringLiteral("Anna"));
        QCOMPARE(seg.language, QStringLiteral("sl"));
        QCOMPARE(seg.start, 0.5);
        QCOMPARE(seg.end, 9.0);
        QCOMPARE(seg.text, QStringLiteral("kept"));
        QVERIFY(seg.tokens.empty()); // a segment without tokens is kept
        // The document is returned yet reports isEmpty, so emptiness depends on words rather than
        // on segments.
        QVERIFY(doc->isEmpty());
    }

    void noEditDocument_data() {
        QTest::addColumn<QString>("json");
        QTest::newRow("null") << QString();
        QTest::newRow("blank") << QString("  ");
        QTest::newRow("not JSON") << QString("{segments}");
        QTest::newRow("not an object") << QString("[]");
        // An empty segments array gives no document, unlike a tokenless segment object, which is
        // kept.
        QTest::newRow("empty segments") << QString(R"({"segments":[]})");
        QTest::newRow("segments of non-objects") << QString(R"({"segments":[1,2]})");
        // The single-segment form needs at least one token object.
        QTest::newRow("legacy without tokens") << QString(R"({"tokens":[]})");
        QTest::newRow("legacy of non-objects") << QString(R"({"tokens":[1,"a"]})");
        // "segments" is not an array and there are no tokens, so a top-level text alone makes no
        // document.
        QTest::newRow("neither") << QString(R"({"segments":"x","text":"hello"})");
    }
    void noEditDocument() {
        QFETCH(QString, json);
        QVERIFY(!EditDoc::fromEditJson(json));
    }

    // Each row gives a saved edit and a recognition result. The expected value is the first word
    // of the chosen document.
    void gluedAndChoice_data() {
        QTest::addColumn<QString>("editJson");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("expectedFirstWord"); // "" for an empty document
        // A single token of 40 code units with no whitespace counts as glued.
        const QString glued =
            QString(R"({"segments":[{"tokens":[{"t":"%1"}]}]})").arg(QString(40, QLatin1Char('g')));
        // At 39 code units the token is not glued, so the edit is kept.
        const QString almostGlued =
            QString(R"({"segments":[{"tokens":[{"t":"%1"}]}]})").arg(QString(39, 'g'));
        // A long token that holds whitespace, here U+3000, is not glued whatever its length.
        const QString spacedLong =
            QString(R"({"segments":[{"tokens":[{"t":"%1\u3000x"}]}]})").arg(QString(45, QLatin1Char('g')));
        // The result's only word is "fromResult", so a row expecting it shows that the result was
        // chosen.
        const QString res = result({"fromResult"});
        QTest::newRow("edit wins") << QString(R"({"segments":[{"tokens":[{"t":"edited"}]}]})") << res
                                   << "edited";
        // A glued edit is set aside in favour of a readable result.
        QTest::newRow("glued edit loses to the result") << glued << res << "fromResult";
        QTest::newRow("39 units is not glued") << almostGlued << res << QString(39, 'g');
        QTest::newRow("long token with whitespace is not glued")
            << spacedLong << res << QString(45, 'g') + u'\u3000' + 'x';
        // A glued edit is still used when the result cannot be read.
        QTest::newRow("glued edit kept when the result is broken") << glued << "{" << QString(40, 'g');
        QTest::newRow("broken edit, result") << "nope" << res << "fromResult";
        // Neither text gives a document, so the choice is an empty document.
        QTest::newRow("nothing usable") << "nope"
                                        << "[]"
                                        << "";
        QTest::newRow("both missing") << QString() << QString() << "";
    }
    // A null row value leaves that item field unset rather than setting it to an empty text.
    void gluedAndChoice() {
        QFETCH(QString, editJson);
        QFETCH(QString, result);
        QFETCH(QString, expectedFirstWord);
        TranscriptionItem item;
        if (!editJson.isNull()) item.editJson = editJson;
        if (!result.isNull()) item.transcriptResult = result;
        // chooseEditDoc always returns a document by value. "Nothing usable" shows up as a
        // document with no segments.
        const EditDoc doc = chooseEditDoc(item);
        if (expectedFirstWord.isEmpty()) {
            QVERIFY(doc.segments.empty());
        } else {
            QCOMPARE(doc.segments.at(0).tokens.at(0).t, expectedFirstWord);
        }
    }

    // Still being made: the service says it is not finished and there is nothing to show yet.
    void inProgress_data() {
        // Each row holds a transcription object and whether it counts as still in progress.
        QTest::addColumn<QByteArray>("transcription");
        QTest::addColumn<bool>("inProgress");
        QTest::newRow("processing, no result") << QByteArray(R"({"Status":"processing"})") << true;
        // Both the status key and its value are matched without regard to case.
        QTest::newRow("any case, camel key") << QByteArray(R"({"status":"Processing"})") << true;
        // A result that is only a space counts as no result, so the queued item is still in
        // progress.
        QTest::newRow("queued") << QByteArray(R"({"Status":"queued","TranscriptResult":" "})") << true;
        QTest::newRow("completed") << QByteArray(R"({"Status":"completed"})") << false;
        QTest::newRow("failed") << QByteArray(R"({"Status":"failed"})") << false;
        // Without a status the item is not in progress.
        QTest::newRow("no status") << QByteArray(R"({"TranscriptResult":null})") << false;
        // Any non-blank result ends "in progress", even while the status still says processing.
        QTest::newRow("a result is there")
            << QByteArray(R"({"Status":"processing","TranscriptResult":"{}"})") << false;
        // A saved edit also ends "in progress".
        QTest::newRow("a saved edit is there")
            << QByteArray(R"({"Status":"processing","EditJson":"{}"})") << false;
    }
    // The row's transcription is checked on its own, then as a translation next to a completed
    // transcription, then as a detail's only transcription.
    void inProgress() {
        QFETCH(QByteArray, transcription);
        QFETCH(bool, inProgress);
        const QJsonObject json = QJsonDocument::fromJson(transcription).object();
        QCOMPARE(TranscriptionItem::fromJson(json).inProgress(), inProgress);
        // The recording follows its own transcription, not its translations.
        const QJsonObject done{{"RecordID", "t0"}, {"Status", "completed"}};
        // A copy of the row marked as a translation. The original and its completed status stay as
        // they were.
        QJsonObject translation = json;
        translation.insert("IsTranslation", true);
        const TranscriptDetail withTranslation =
            TranscriptDetail::fromJson(QJsonObject{{"Transcriptions", QJsonArray{done, translation}}});
        // The completed non-translation decides inProgress for the detail, whatever the
        // translation says.
        QVERIFY(!withTranslation.inProgress());
        // anyInProgress also looks at translations, so it follows the row.
        QCOMPARE(withTranslation.anyInProgress(), inProgress);
        const TranscriptDetail alone =
            TranscriptDetail::fromJson(QJsonObject{{"Transcriptions", QJsonArray{json}}});
        // As the only transcription, the row decides the detail's state.
        QCOMPARE(alone.inProgress(), inProgress);
    }

    // The recording mixes key cases, values given as text, a non-object entry and a translation
    // with both its own and the original's counts.
    void detail() {
        // Key case, a translation's own fields, entries that are not objects.
        const QJsonObject recording =
            QJsonDocument::fromJson(
                "{\"RecordID\":\"r1\",\"recordID\":\"ignored\",\"fileName\":\"Meeting\",\"AudioLength\":"
                "\"3725\","
                "\"isLive\":\"TRUE\",\"FileLocation\":null,\"fileLocation\":\"https://x/"
                "a.mp3\",\"Transcriptions\":["
                "{\"RecordID\":\"t1\",\"IsTranslation\":false,\"WordCount\":12,"
                "\"TranscriptResult\":\"{\\\"tokens\\\":[]}\",\"EditJson\":null,"
                "\"SonioxID\":\"s\",\"Status\":\"done\",\"PlainText\":\"p\"},"
                "7,"
                "{\"recordID\":\"t2\",\"isTranslation\":\"true\",\"TranslationTargetLanguage\":\"de\","
                "\"TranslatedWordCount\":null,\"translatedWordCount\":5,\"WordCount\":99,"
                "\"TranscriptResult\":\"orig\",\"editJson\":\"{}\"},"
                "{\"RecordID\":\"t3\",\"IsTranslation\":true,\"WordCount\":4,\"TranscriptResult\":"
                "\"fallback\"}"
                "]}")
                .object();
        // Here "RecordID" wins over "recordID", a null "FileLocation" falls back to
        // "fileLocation", "3725" as text becomes the length, and "TRUE" counts as true.
        const TranscriptDetail d = TranscriptDetail::fromJson(recording);
        QCOMPARE(d.recordId, QStringLiteral("r1"));
        QCOMPARE(d.fileName, QStringLiteral("Meeting"));
        QCOMPARE(d.audioLength, qint64(3725));
        QVERIFY(d.isLive);
        QCOMPARE(d.fileLocation, std::optional<QString>(QStringLiteral("https://x/a.mp3")));
        QVERIFY(d.hasAudio());
        // The entry 7 is skipped, leaving three transcriptions.
        QCOMPARE(d.transcriptions.size(), 3);
        const TranscriptionItem &orig = d.transcriptions[0];
        QCOMPARE(orig.recordId, QStringLiteral("t1"));
        QVERIFY(!orig.isTranslation);
        QCOMPARE(orig.wordCount, qint64(12));
        QCOMPARE(orig.transcriptResult, std::optional<QString>(QStringLiteral("{\"tokens\":[]}")));
        // A null EditJson leaves the field unset.
        QVERIFY(!orig.editJson);
        QVERIFY(!orig.targetLanguage);
        const TranscriptionItem &tr = d.transcriptions[1];
        QVERIFY(tr.isTranslation);
        QCOMPARE(tr.targetLanguage, std::optional<QString>(QStringLiteral("de")));
        // For a translation the translated count is used. Its null capitalised key falls back to
        // the lower-case 5, and WordCount 99 is ignored.
        QCOMPARE(tr.wordCount, qint64(5));
        QCOMPARE(tr.transcriptResult, std::optional<QString>(QStringLiteral("orig")));
        QCOMPARE(tr.editJson, std::optional<QString>(QStringLiteral("{}")));
        // A translation without translated fields falls back to the transcription's.
        QCOMPARE(d.transcriptions[2].wordCount, qint64(4));
        QCOMPARE(d.transcriptions[2].transcriptResult, std::optional<QString>(QStringLiteral("fallback")));

        // Without an id the pick is t1, the non-translation.
        QCOMPARE(d.pickTranscription()->recordId, QStringLiteral("t1"));
        QCOMPARE(d.pickTranscription(QStringLiteral("t3"))->recordId, QStringLiteral("t3"));
        // An unknown id falls back to the same default pick as no id.
        QCOMPARE(d.pickTranscription(QStringLiteral("nope"))->recordId, QStringLiteral("t1"));

        // A Transcriptions value that is not an array gives an empty list. The file name then
        // defaults to "Untitled".
        const TranscriptDetail empty = TranscriptDetail::fromJson(QJsonObject{{"Transcriptions", "x"}});
        QCOMPARE(empty.fileName, QStringLiteral("Untitled"));
        QCOMPARE(empty.recordId, QString());
        QVERIFY(empty.transcriptions.isEmpty());
        QVERIFY(!empty.pickTranscription());
        // fromResponse needs an object whose "res" is an object. An array or a string under "res"
        // gives nothing, while an empty object under it is enough.
        QVERIFY(!TranscriptDetail::fromResponse(QJsonValue(QJsonArray{})));
        QVERIFY(!TranscriptDetail::fromResponse(QJsonObject{{"res", "x"}}));
        QVERIFY(TranscriptDetail::fromResponse(QJsonObject{{"res", QJsonObject{}}}));
    }

    // The location counts as audio unless it is empty, null, or ends at "$root" with or without a
    // slash. A file below "$root" still counts.
    void hasAudio_data() {
        QTest::addColumn<QJsonValue>("location");
        QTest::addColumn<bool>("hasAudio");
        QTest::newRow("url") << QJsonValue("https://x/a.mp3") << true;
        QTest::newRow("root") << QJsonValue("https://x/$root") << false;
        QTest::newRow("root slash") << QJsonValue("https://x/$root/") << false;
        QTest::newRow("root inside") << QJsonValue("https://x/$root/a.mp3") << true;
        QTest::newRow("empty") << QJsonValue("") << false;
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << false;
    }
    void hasAudio() {
        QFETCH(QJsonValue, location);
        QFETCH(bool, hasAudio);
        QCOMPARE(TranscriptDetail::fromJson(QJsonObject{{"FileLocation", location}}).hasAudio(), hasAudio);
    }

    // The long fixture: every word survives a save and a reload, and the document of the detail
    // response is the document of the plain result.
    void longFixtureRoundTrip() {
        // The fixture files are found under test::fixturesDir(). QVERIFY2 prints the path when a
        // file cannot be opened.
        QFile detailFile(test::fixturesDir() + QStringLiteral("/meeting-0.1h.detail.json"));
        QFile resultFile(test::fixturesDir() + QStringLiteral("/meeting-0.1h.result.json"));
        QVERIFY2(detailFile.open(QIODevice::ReadOnly), qPrintable(detailFile.fileName()));
        QVERIFY2(resultFile.open(QIODevice::ReadOnly), qPrintable(resultFile.fileName()));
        const auto fromResult = EditDoc::fromTranscriptResultUtf8(resultFile.readAll());
        QVERIFY(fromResult);
        // More than 10 segments shows that speaker changes in a real recording are split into
        // segments.
        QVERIFY(fromResult->segments.size() > 10);
        const QByteArray detailBytes = detailFile.readAll();
        const auto detail = TranscriptDetail::fromResponse(QJsonDocument::fromJson(detailBytes).object());
        QVERIFY(detail);
        // The fast readers agree with the tree readers on a real-sized recording.
        QVERIFY(TranscriptDetail::fromResponseBytes(detailBytes) == detail);
        // The first transcription's embedded result, read through the tree, must match the
        // standalone result file.
        QCOMPARE(detail::transcriptResultViaTree(detail->transcriptions.at(0).transcriptResult->toUtf8()),
                 fromResult);
        // The written edit JSON, read through the tree, must give back the same document.
        QCOMPARE(detail::editJsonViaTree(fromResult->toJson()), fromResult);
        // Choosing for the first transcription must land on the same document as the plain result.
        QCOMPARE(chooseEditDoc(detail->transcriptions.at(0)), *fromResult);
        const auto back = EditDoc::fromEditJson(fromResult->toJsonString());
        QVERIFY(back);
        QCOMPARE(*back, *fromResult);
        // A real transcript must not trip the glued check, or its edits would be set aside on
        // reload.
        QVERIFY(!editDocLooksGlued(*back));
    }

    // The fast readers answer exactly as the readers over Qt's JSON tree, also where they give up
    // and hand over to them.
    void fastMatchesTree_data() {
        // One row per named sample, with the sample's name used as the row name.
        QTest::addColumn<QByteArray>("json");
        for (const auto &[name, json] : test::jsonReaderSamples())
            QTest::newRow(name) << json;
    }
    void fastMatchesTree() {
        QFETCH(QByteArray, json);
        // Both edit-document readers must agree with their tree counterparts, including when both
        // give no document.
        QCOMPARE(EditDoc::fromTranscriptResultUtf8(json), detail::transcriptResultViaTree(json));
        QCOMPARE(EditDoc::fromEditJsonUtf8(json), detail::editJsonViaTree(json));
        const auto fast = TranscriptDetail::fromResponseBytes(json);
        QJsonParseError err{};
        const QJsonDocument doc = QJsonDocument::fromJson(json, &err);
        // The tree path runs only when Qt parses the text. Otherwise it is empty, so the byte
        // reader must also refuse text that Qt refuses.
        const auto tree = err.error == QJsonParseError::NoError ? TranscriptDetail::fromResponse(doc.object())
                                                                : std::optional<TranscriptDetail>();
        QCOMPARE(fast.has_value(), tree.has_value());
        // Contents are compared only when both readers produced a detail.
        if (fast) QVERIFY(*fast == *tree);
    }

    // Hostile input never crashes or hangs, and gives no document or a sane one.
    void hostileInput_data() {
        // Each row holds bytes and whether at least one of the two readers should give a document.
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("documentExpected");
        // 100000 unclosed arrays must be refused without exhausting the stack.
        QTest::newRow("deep arrays") << QByteArray(100000, '[') << false;
        // Deeply nested unclosed objects under "tokens" are refused as well.
        QTest::newRow("deep objects") << QByteArray("{\"tokens\":") + QByteArray(50000, '{') << false;
        // A word value made of 1000 balanced brackets is deep but well-formed. A document is still
        // expected, so depth inside a word does not sink the whole document.
        QByteArray nested = "{\"segments\":[{\"tokens\":[{\"t\":";
        nested += QByteArray(1000, '[') + QByteArray(1000, ']') + "}]}]}";
        QTest::newRow("deep value in a word") << nested << true;
        // The numbers are huge but finite, including "1e999" given as text. The document must
        // still read and write back.
        QTest::newRow("huge numbers")
            << QByteArray(
                   R"({"segments":[{"start":1.7e308,"end":-1e308,"tokens":[{"t":"a","s":1e308,"e":"1e999",)"
                   R"("idx":1e300}]}]})")
            << true;
        QTest::newRow("number beyond double")
            << QByteArray(R"({"segments":[{"tokens":[{"t":"a","s":1e999}]}]})")
            << false; // the JSON reader refuses it
        // A millisecond value given as text overflows 64-bit integers and must not crash the
        // result reader.
        QTest::newRow("huge ms")
            << QByteArray(R"({"tokens":[{"text":"a","start_ms":1e300,"end_ms":"99999999999999999999999"}]})")
            << true;
        // Every field has the wrong type, yet a document is still expected.
        QTest::newRow("wrong types everywhere")
            << QByteArray(
                   R"({"segments":[{"id":[],"speaker":{},"language":1,"start":[],"end":{},"text":false,)"
                   R"("tokens":[{"id":{},"idx":"x","t":[1,{"a":null}],"s":{},"e":[]}]}]})")
            << true;
        QTest::newRow("wrong types in result")
            << QByteArray(
                   R"({"tokens":[{"text":{"a":1},"speaker":[1],"language":true,"start_ms":{},"end_ms":[]}]})")
            << true;
        QTest::newRow("truncated") << QByteArray(R"({"segments":[{"tokens":[{"t":"a","s":1.)") << false;
        // The bytes FF FE are not valid UTF-8, so both readers refuse the text.
        QTest::newRow("invalid UTF-8") << QByteArray("{\"tokens\":[{\"text\":\"\xff\xfe\"}]}") << false;
        // A lone high surrogate escape is accepted and gives a document.
        QTest::newRow("lone surrogate escape") << QByteArray(R"({"tokens":[{"text":"\ud800x"}]})") << true;
        // sizeof minus 1 drops only the terminating NUL, so the NUL inside the string stays in the
        // bytes.
        static constexpr char withNul[] = "{\"tokens\":[{\"text\":\"a\0b\"}]}";
        QTest::newRow("NUL bytes") << QByteArray(withNul, sizeof withNul - 1) << true;
    }
    // Each reader's document is written out, parsed by Qt and read again. The expectation then
    // checks whether either reader produced a document.
    void hostileInput() {
        QFETCH(QByteArray, json);
        QFETCH(bool, documentExpected);
        for (const auto &doc : {EditDoc::fromEditJsonUtf8(json), EditDoc::fromTranscriptResultUtf8(json)}) {
            if (!doc) continue;
            // Whatever was read writes back as valid JSON that reads again.
            const QByteArray out = doc->toJson();
            QJsonParseError err{};
            QJsonDocument::fromJson(out, &err);
            QCOMPARE(err.error, QJsonParseError::NoError);
            // Output that reads as no edit document is allowed only when the document has no
            // segments or no words, since such JSON can be refused.
            QVERIFY(EditDoc::fromEditJsonUtf8(out) || doc->segments.empty() || doc->isEmpty());
        }
        // The expected flag is true when either reader accepts the input.
        const bool any = EditDoc::fromEditJsonUtf8(json) || EditDoc::fromTranscriptResultUtf8(json);
        QCOMPARE(any, documentExpected);
    }
};

// The test runs without a GUI application object.
QTEST_GUILESS_MAIN(TestEditDoc)
#include "tst_editdoc.moc"
