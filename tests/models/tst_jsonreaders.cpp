// The transcript readers read through simdjson. Where its answers could part from Qt's JSON reader
// (the reference the readers have always followed), the answers are Qt's; the table says, for
// each such case, whether simdjson's parse is used and what the readers answer. And the
// exporter's input kinds are told from the same single parse.
#include "JsonSamples.h"
#include "data/models/EditDoc.h"
#include "data/models/JsonDom.h"
#include "data/models/TranscriptDetail.h"
#include "data/models/TranscriptFile.h"
#include "support/TestSupport.h"

#include <QJsonDocument>
#include <QtTest>

using namespace parlonix;

// Registers the two TranscriptFile enums with Qt's meta-type system, so they can serve as
// test-data columns and be read back with QFETCH in transcriptFileKinds.
Q_DECLARE_METATYPE(TranscriptFile::Failure)
Q_DECLARE_METATYPE(TranscriptFile::Kind)

class TestJsonReaders : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row is one shared edge sample. simdjsonReads says whether JsonDom gets an object out of
    // the bytes. firstWord is the first token text that Qt's reader leads to, and is empty where
    // no transcript result comes out at all.
    void edgeCases_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("simdjsonReads");
        QTest::addColumn<QString>("firstWord");
        for (const auto &s : test::jsonEdgeSamples())
            QTest::newRow(s.name) << s.json << s.simdjsonReads << s.firstWord;
    }
    void edgeCases() {
        QFETCH(QByteArray, json);
        QFETCH(bool, simdjsonReads);
        QFETCH(QString, firstWord);
        // The status is Object exactly when the sample's flag says simdjson reads it. The other
        // samples are the ones whose answers must come from Qt's reader instead.
        QCOMPARE(JsonDom(json).status() == JsonDom::Status::Object, simdjsonReads);

        const auto doc = EditDoc::fromTranscriptResultUtf8(json);
        // The reader that goes through JsonDom must give exactly what the Qt-tree reader gives,
        // for every sample. The first word is checked only after that.
        QCOMPARE(doc, detail::transcriptResultViaTree(json));
        if (firstWord.isEmpty()) {
            QVERIFY(!doc);
        } else {
            QVERIFY(doc);
            // The word is read from the first token of the first segment, so a sample with a
            // non-empty firstWord must yield at least one of each.
            QCOMPARE(doc->segments.at(0).tokens.at(0).t, firstWord);
        }
        // The edit-file reader is held to the same agreement with its tree counterpart, though the
        // table gives it no expected word of its own.
        QCOMPARE(EditDoc::fromEditJsonUtf8(json), detail::editJsonViaTree(json));

        // The same text as the recording object of a detail response.
        const QByteArray detailJson = "{\"res\":" + json + "}";
        QJsonParseError error{};
        const QJsonDocument tree = QJsonDocument::fromJson(detailJson, &error);
        // The expectation comes only from Qt's tree. A text Qt refuses to parse means no detail at
        // all, so an empty optional is expected.
        const auto expected = error.error == QJsonParseError::NoError
                                  ? TranscriptDetail::fromResponse(tree.object())
                                  : std::optional<TranscriptDetail>();
        // Presence is compared on its own first, so a row where only one side gives a detail fails
        // with a clear message before the full equality check.
        QCOMPARE(TranscriptDetail::fromResponseBytes(detailJson).has_value(), expected.has_value());
        QVERIFY(TranscriptDetail::fromResponseBytes(detailJson) == expected);
    }

    // The rows mark a cut at an exponent of -100 and at a run of 200 zeros. 1e-99 passes and
    // 1e-100 is suspect. 5e-00099 still counts as -99, so leading zeros of the exponent are
    // ignored. Positive exponents such as 12e+300 are never suspect.
    void tinyNumberScan_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("suspect");
        QTest::newRow("plain numbers") << QByteArray("[0.5,1e-99,12e+300,-7]") << false;
        QTest::newRow("exponent -100") << QByteArray("[1e-100]") << true;
        QTest::newRow("capital E after a point") << QByteArray("[1.E-0400]") << true;
        QTest::newRow("leading zeros of the exponent") << QByteArray("[5e-00099]") << false;
        // The text is a JSON string, and neither "e-300" nor "e-400" follows a digit or a point.
        // So neither is taken as an exponent.
        QTest::newRow("a word, not a number") << QByteArray("\"Type-300 and e-400\"") << false;
        QTest::newRow("199 zeros") << "[0." + QByteArray(199, '0') + "1]" << false;
        // 0. followed by 200 zeros and then 1 is the first length the scan flags; with 199 zeros
        // the same text is not flagged.
        QTest::newRow("200 zeros") << "[0." + QByteArray(200, '0') + "1]" << true;
        // The run of zeros begins after the bracket and 195 spaces, that is, 196 bytes in. A scan
        // that moves in fixed steps must carry its count of zeros from one step into the next.
        QTest::newRow("200 zeros across a step")
            << "[" + QByteArray(195, ' ') + QByteArray(200, '0') + "]" << true;
        // Two runs of 150 zeros total 300, but the comma ends the first run. The count starts
        // over, and neither run reaches 200.
        QTest::newRow("runs of 150 zeros") << QByteArray(150, '0') + "," + QByteArray(150, '0') << false;
    }
    void tinyNumberScan() {
        QFETCH(QByteArray, text);
        QFETCH(bool, suspect);
        QCOMPARE(JsonDom::mayHoldTinyNumber(text.constData(), size_t(text.size())), suspect);
    }

    void transcriptFileKinds_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<TranscriptFile::Failure>("failure");
        QTest::addColumn<TranscriptFile::Kind>("kind");
        QTest::addColumn<QString>("text"); // of the document's first segment; "" for no document
        using F = TranscriptFile::Failure;
        using K = TranscriptFile::Kind;
        // Tokens with a "text" member make the file a transcript result. The expected text is the
        // joined token texts of the first segment.
        QTest::newRow("result") << QByteArray("{\"tokens\":[{\"text\":\"a\"}]}") << F::None << K::Result
                                << "a";
        QTest::newRow("older edit shape")
            << QByteArray("{\"tokens\":[{\"t\":\"a\",\"s\":1}]}") << F::None << K::Edit << "a";
        // The number and the object with only "x" are passed over. The first token carrying edit
        // keys makes the file an edit, and the later "text" token no longer matters.
        QTest::newRow("first token that says decides")
            << QByteArray("{\"tokens\":[1,{\"x\":1},{\"idx\":0,\"t\":\"b\"},{\"text\":\"c\"}]}") << F::None
            << K::Edit << "b";
        // No token says which kind it is, so the file is read as a result, and the document comes
        // out empty.
        QTest::newRow("tokens that say nothing are a result")
            << QByteArray("{\"tokens\":[{\"x\":1}]}") << F::None << K::Result << "";
        QTest::newRow("edit") << QByteArray("{\"segments\":[{\"tokens\":[{\"t\":\"c\"}]}]}") << F::None
                              << K::Edit << "c";
        QTest::newRow("detail") << QByteArray("{\"res\":{\"FileName\":\"F\"},\"tokens\":[]}") << F::None
                                << K::Detail << "";
        // A null "res" is not a detail. The file is judged by its tokens instead.
        QTest::newRow("null res") << QByteArray("{\"res\":null,\"tokens\":[{\"text\":\"d\"}]}") << F::None
                                  << K::Result << "d";
        // With a duplicated key, the last "res" (null) is the one that counts, as in Qt's tree.
        // "Segments" with a capital S still makes the file an edit.
        QTest::newRow("last res counts")
            << QByteArray("{\"res\":{},\"res\":null,\"Segments\":[]}") << F::None << K::Edit << "";
        QTest::newRow("byte-order mark (Qt's reader)")
            << QByteArray("\xef\xbb\xbf{\"tokens\":[{\"text\":\"e\"}]}") << F::None << K::Result << "e";
        // An object holding none of the recognised members fails as Unknown.
        QTest::newRow("unknown") << QByteArray("{\"a\":1}") << F::Unknown << K::Result << "";
        QTest::newRow("array") << QByteArray("[1]") << F::NotObject << K::Result << "";
        // A bare number, a truncated text and empty input all count as not JSON.
        QTest::newRow("bare number") << QByteArray("5") << F::NotJson << K::Result << "";
        QTest::newRow("truncated") << QByteArray("{\"tokens\":[") << F::NotJson << K::Result << "";
        QTest::newRow("empty") << QByteArray() << F::NotJson << K::Result << "";
    }
    void transcriptFileKinds() {
        QFETCH(QByteArray, json);
        QFETCH(TranscriptFile::Failure, failure);
        QFETCH(TranscriptFile::Kind, kind);
        QFETCH(QString, text);
        const TranscriptFile file = TranscriptFile::read(json);
        // Both readers must agree on every row, including the failing ones, before the single
        // fields are checked.
        QVERIFY(file == TranscriptFile::readViaTree(json));
        QCOMPARE(file.failure, failure);
        // Any file that fails as not JSON must carry a parse-error message.
        if (failure == TranscriptFile::Failure::NotJson) QVERIFY(!file.parseError.isEmpty());
        // For any other failure, kind, detail and document are left unchecked.
        if (failure != TranscriptFile::Failure::None) return;
        QCOMPARE(file.kind, kind);
        // A detail is present exactly when the kind is Detail.
        QCOMPARE(file.detail.has_value(), kind == TranscriptFile::Kind::Detail);
        if (text.isEmpty()) {
            QVERIFY(file.document.isEmpty());
        } else {
            QCOMPARE(joinTokenTexts(file.document.segments.at(0).tokens), text);
        }
    }

    // A few top-level members of a long answer, as Qt's tree holds them.
    void topLevelMembers_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("simdjsonReads");
        QTest::newRow("flag and text")
            << QByteArray("{\"res\":{\"a\":[1]},\"IsError\":true,\"Error\":\"x\"}") << true;
        QTest::newRow("duplicates, null, lists and numbers")
            << QByteArray("{\"isError\":1e2,\"Error\":\"x\",\"Error\":null,\"error\":[1,{\"b\":2,\"b\":3}]}")
            << true;
        QTest::newRow("no object") << QByteArray("[{\"IsError\":true}]") << true;
        QTest::newRow("byte-order mark")
            << QByteArray("\xef\xbb\xbf{\"IsError\":true,\"error\":\"y\"}") << false;
    }
    void topLevelMembers() {
        QFETCH(QByteArray, json);
        QFETCH(bool, simdjsonReads);
        // These are the four spellings of the error flag and the error text that the service may
        // use.
        const auto keys = {"IsError", "isError", "Error", "error"};
        const auto members = JsonDom::topLevelMembers(json, keys);
        // Only the row with a byte-order mark gets no answer from JsonDom. A top-level array still
        // gets an answer: an empty set of members.
        QCOMPARE(members.has_value(), simdjsonReads);
        if (!members) return;
        // The expectation holds, for each key, whatever Qt's tree holds under it. Duplicates,
        // nulls and nested values must therefore come out exactly as Qt's reader gives them.
        const QJsonObject tree = QJsonDocument::fromJson(json).object();
        QJsonObject expected;
        for (const char *k : keys)
            if (tree.contains(QLatin1String(k)))
                expected.insert(QLatin1String(k), tree.value(QLatin1String(k)));
        QCOMPARE(*members, expected);
    }

    // A text whose owner keeps room for the parser's read-ahead after it (a mapped file) is
    // parsed where it lies, and the recognition result inside it where the parse holds it; both
    // read as Qt's tree reads them. Bytes that are not the parse's have no room said for them.
    void parsedWhereItLies() {
        // A recognition result with one token whose text has a leading space. The joined text
        // checked below is "Hi", without that space.
        const QByteArray inner = "{\"tokens\":[{\"text\":\" Hi\",\"start_ms\":1,\"end_ms\":2}]}";
        // The inner object is escaped and embedded as the string value of TranscriptResult, inside
        // the first item of res.Transcriptions.
        const QByteArray outer = "{\"res\":{\"Transcriptions\":[{\"TranscriptResult\":\"" +
                                 QByteArray(inner).replace("\"", "\\\"") + "\"}]}}";
        const JsonDom dom(outer);
        QVERIFY(dom.status() == JsonDom::Status::Object);
        // Neither the separate inner buffer nor outer itself reports room. Outer was given to
        // JsonDom with no claim of room after it.
        QVERIFY(!dom.roomAfter(inner.constData(), inner.size()));
        QVERIFY(!dom.roomAfter(outer.constData(), outer.size()));
        // A zero-length span checked against a DOM built from other bytes reports no room either.
        QVERIFY(!JsonDom(QByteArray("[1]")).roomAfter(inner.constData(), 0));

        // A view of bytes with room after them, as the exporter maps a file.
        QByteArray room = outer;
        // kReadAhead spaces are appended, so the bytes past the view's end lie in the same
        // allocation.
        room.append(QByteArray(JsonDom::kReadAhead, ' '));
        // fromRawData does not copy. The view's size stops at the end of outer, and the padding
        // lies just past it.
        const QByteArray view = QByteArray::fromRawData(room.constData(), outer.size());
        // Room::Kept tells the reader the padding is there. The empty second argument picks no
        // record.
        const TranscriptFile file = TranscriptFile::read(view, {}, JsonDom::Room::Kept);
        QCOMPARE(file.kind, TranscriptFile::Kind::Detail);
        QCOMPARE(joinTokenTexts(file.document.segments.at(0).tokens), QStringLiteral("Hi"));
        // The result read in place must equal what the tree reader makes of outer.
        QVERIFY(file == TranscriptFile::readViaTree(outer));
    }

    // The long fixture read as a file, as the exporter reads it, gives the detail of the tree.
    void longFixtureAsFile() {
        // The fixture lives in the test fixtures directory and must open, or the test stops here.
        QFile f(test::fixturesDir() + QStringLiteral("/meeting-0.1h.detail.json"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QVERIFY(JsonDom(bytes).status() == JsonDom::Status::Object);
        const QJsonObject tree = QJsonDocument::fromJson(bytes).object();
        const auto detail = TranscriptDetail::fromResponse(tree);
        // The loop below relies on exactly two transcriptions.
        QVERIFY(detail && detail->transcriptions.size() == 2);
        // Each transcription chosen by its id: the records without their texts, and the document
        // the editor would build.
        for (qsizetype i = 0; i < 2; ++i) {
            const TranscriptionItem &item = detail->transcriptions.at(i);
            // The record id picks which transcription supplies the document.
            const TranscriptFile file = TranscriptFile::read(bytes, item.recordId);
            QCOMPARE(file.kind, TranscriptFile::Kind::Detail);
            // The detail equals the records read from the tree's "res", so the same detail is kept
            // whichever record is picked.
            QVERIFY(file.detail == TranscriptDetail::recordsFromJson(tree.value("res").toObject()));
            // The records keep no recognition text: the picked one's transcriptResult is empty.
            QVERIFY(!file.detail->transcriptions.at(i).transcriptResult);
            // picked is the index of the chosen transcription.
            QCOMPARE(file.picked, i);
            // The document equals what chooseEditDoc builds from the tree's item.
            QCOMPARE(file.document, chooseEditDoc(item));
            QVERIFY(!file.document.isEmpty());
            QVERIFY(file == TranscriptFile::readViaTree(bytes, item.recordId));
        }
    }
};

// Runs the test object with a non-GUI application object.
QTEST_GUILESS_MAIN(TestJsonReaders)
#include "tst_jsonreaders.moc"
