// Local export formats: exact bytes of every format, the cue rules, time stamps and the ZIP
// package of the Word document.
#include "data/export/LocalExport.h"
#include "data/models/EditDoc.h"

#include <QBuffer>
#include <QXmlStreamReader>
#include <QtEndian>
#include <QtTest>
#include <functional>
#include <stdexcept>
#include <string_view>

using namespace parlonix;
using namespace std::literals;

namespace {

// Builds a segment with the given speaker and tokens; every segment gets the same id "seg", so no
// test here depends on ids being distinct.
EditSegment segment(const QString &speaker, std::vector<EditToken> tokens) {
    EditSegment seg;
    seg.id = QStringLiteral("seg");
    seg.speaker = speaker;
    seg.tokens = std::move(tokens);
    return seg;
}

// Makes a token with text t whose times default to 0..0; the tests lean on those zero times, e.g.
// " It" and "'s" in the sample give a cue starting at 0 and CSV rows "0,0".
EditToken tok(const QString &t, double s = 0, double e = 0) { return EditToken{QString(), 0, t, s, e}; }

// Three speakers (numbered, named with markup characters, none), a speaker without words and a
// segment without anything.
EditDoc sampleDoc() {
    EditDoc doc;
    // A numbered speaker whose words carry quotes and an ampersand, so each format's escaping
    // shows; its times 1.25..2.5 become the first subtitle cue.
    doc.segments.push_back(
        segment("2", {tok("Hello,", 1.25, 1.61), tok("\"world\"", 1.7, 2.0), tok("&", 2, 2.5)}));
    // A named speaker with markup characters; the first two tokens keep the default times, so this
    // cue starts at 0 and ends at 3.5.
    doc.segments.push_back(segment("Anna <A>", {tok(" It"), tok("'s"), tok(" fine.", 3, 3.5)}));
    doc.segments.push_back(segment("", {tok("plain", 4, 5)}));
    // A speaker with no tokens: plain text still writes "Speaker 3: ", but HTML, CSV, subtitles
    // and the Word document leave it out.
    doc.segments.push_back(segment("3", {}));
    // A lone empty token: it yields the CSV row 0,0,"","" yet no paragraph, line or cue in any
    // other format.
    doc.segments.push_back(segment("", {tok("")}));
    return doc;
}

// A text that may hold NUL characters.
QString text(std::u16string_view chars) {
    // Builds from pointer and length so embedded NULs stay in the string; the sv literals it is
    // paired with count the NUL in their size.
    return QString(reinterpret_cast<const QChar *>(chars.data()), qsizetype(chars.size()));
}

// Little-endian reads at a byte offset, which is the byte order of every ZIP field.
quint32 u32At(const QByteArray &b, qsizetype at) { return qFromLittleEndian<quint32>(b.constData() + at); }
quint16 u16At(const QByteArray &b, qsizetype at) { return qFromLittleEndian<quint16>(b.constData() + at); }

struct ZipEntry {
    QString name;
    QByteArray data;
};

// Reads a stored ZIP strictly by the layout the writer promises, checking every fixed field and
// that the central directory agrees with the local headers.
std::vector<ZipEntry> readStoredZip(const QByteArray &zip) {
    std::vector<ZipEntry> entries;
    // The end record is taken to be the last 22 bytes, which only holds when no archive comment
    // follows; the comment length at +20 is checked to be 0 below.
    const qsizetype endAt = zip.size() - 22;
    if (endAt < 0 || u32At(zip, endAt) != 0x06054B50)
        return QTest::qFail("no end record", __FILE__, __LINE__), entries;
    const quint16 count = u16At(zip, endAt + 8);
    const quint32 cdSize = u32At(zip, endAt + 12);
    const quint32 cdOffset = u32At(zip, endAt + 16);
    // Both disk numbers must be 0, the entries on this disk (+8) must equal the total (+10), the
    // comment length must be 0, and the central directory must end exactly where the end record
    // starts.
    if (u16At(zip, endAt + 4) != 0 || u16At(zip, endAt + 6) != 0 || u16At(zip, endAt + 10) != count ||
        u16At(zip, endAt + 20) != 0 || qsizetype(cdOffset) + cdSize != endAt)
        return QTest::qFail("bad end record", __FILE__, __LINE__), entries;
    // Local headers are walked from offset 0 in step with central records from cdOffset; both
    // cursors advance once per entry.
    qsizetype local = 0;
    qsizetype cd = cdOffset;
    for (int i = 0; i < count; ++i) {
        const QByteArray localFixed = zip.mid(local + 4, 24); // version needed .. name length
        // Local header: signature, version needed 20, no flags, method 0 (stored), zero time and
        // date, no extra field, and compressed size equal to uncompressed size, as stored data
        // requires.
        if (u32At(zip, local) != 0x04034B50 || u16At(zip, local + 4) != 20 || u16At(zip, local + 6) != 0 ||
            u16At(zip, local + 8) != 0 || u32At(zip, local + 10) != 0 || u16At(zip, local + 28) != 0 ||
            u32At(zip, local + 18) != u32At(zip, local + 22))
            return QTest::qFail("bad local header", __FILE__, __LINE__), entries;
        const quint16 nameLen = u16At(zip, local + 26);
        const quint32 size = u32At(zip, local + 22);
        ZipEntry e{QString::fromUtf8(zip.mid(local + 30, nameLen)), zip.mid(local + 30 + nameLen, size)};
        // The CRC is recomputed from the sliced data with the code under test, so either a wrong
        // checksum or a misplaced data slice fails here.
        if (_crc32(e.data) != u32At(zip, local + 14))
            return QTest::qFail("bad CRC", __FILE__, __LINE__), entries;
        // Central record: version made by 20, the same 24 bytes as the local header from version
        // needed to name length, no extra, comment, disk start or attributes, the local header's
        // offset at +42, and the same name bytes.
        if (u32At(zip, cd) != 0x02014B50 || u16At(zip, cd + 4) != 20 || zip.mid(cd + 6, 24) != localFixed ||
            u16At(zip, cd + 30) != 0 || u16At(zip, cd + 32) != 0 || u16At(zip, cd + 34) != 0 ||
            u16At(zip, cd + 36) != 0 || u32At(zip, cd + 38) != 0 || u32At(zip, cd + 42) != quint32(local) ||
            zip.mid(cd + 46, nameLen) != e.name.toUtf8())
            return QTest::qFail("central record disagrees", __FILE__, __LINE__), entries;
        // Each local entry is a 30-byte header, the name and the data with no data descriptor;
        // each central record is 46 bytes plus the name, given the zero extra and comment lengths
        // checked above.
        local += 30 + nameLen + size;
        cd += 46 + nameLen;
        entries.push_back(std::move(e));
    }
    // The last local entry must end where the central directory begins and the last central record
    // where the end record begins, so no stray bytes sit between sections.
    if (local != cdOffset || cd != endAt) QTest::qFail("sections do not join up", __FILE__, __LINE__);
    return entries;
}

} // namespace

// Each private slot is a Qt Test case; a slot named X_data supplies rows that QFETCH reads in slot
// X, which then runs once per row.
class TestLocalExport : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void safeFileName_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("name");
        // Titles that are empty or only whitespace fall back to "transcript".
        QTest::newRow("spaces") << "   "
                                << "transcript";
        QTest::newRow("empty") << ""
                               << "transcript";
        QTest::newRow("path and colon") << "a/b:c?"
                                        << "a_b_c_";
        QTest::newRow("all nine") << "<>:\"/\\|?*"
                                  << "_________";
        // Trimming removes U+FEFF and the ideographic space U+3000 at both ends, while
        // parentheses, digits and the final dot inside the kept text stay.
        QTest::newRow("trimmed, rest kept")
            << QString::fromUtf16(u"\uFEFF Board meeting (3h). \u3000") << "Board meeting (3h).";
        // Only the slash is replaced; leading dots, letters outside ASCII and emoji pass through
        // unchanged.
        QTest::newRow("inner dots and unicode kept") << "../Čas 😀"
                                                     << ".._Čas 😀";
    }
    void safeFileName() {
        QFETCH(QString, title);
        QFETCH(QString, name);
        QCOMPARE(_safeFileName(title), name);
    }

    void formatsAndNames_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("fileName");
        // The title " a/b " is trimmed and its slash replaced, giving "a_b" plus the format as
        // extension.
        for (const char *f : {"txt", "html", "csv", "json", "srt", "vtt", "docx"})
            QTest::newRow(f) << QString::fromLatin1(f) << QStringLiteral("a_b.") + QLatin1String(f);
        // The format matches without regard to case and the extension is written in lower case.
        QTest::newRow("capitals") << "DOCX"
                                  << "a_b.docx";
    }
    void formatsAndNames() {
        QFETCH(QString, format);
        QFETCH(QString, fileName);
        const LocalExportFile file = renderLocalExport(sampleDoc(), QStringLiteral(" a/b "), format);
        QCOMPARE(file.fileName, fileName);
        // No format starts with a UTF-8 byte order mark or uses CR line ends.
        QVERIFY(!file.bytes.startsWith("\xEF\xBB\xBF"));
        QVERIFY(!file.bytes.contains('\r'));
    }

    void unknownFormat() {
        // An unknown name, the same in capitals, and an empty format all count as unknown; the
        // message repeats the format as given, so "PDF" stays in capitals.
        for (const QString &format : {QStringLiteral("pdf"), QStringLiteral("PDF"), QString()}) {
            // All three entry points are checked, including the device writer, which must throw
            // here rather than return false.
            const std::function<void()> calls[] = {
                [&] { renderLocalExport(sampleDoc(), QStringLiteral("x"), format); },
                [&] { localExportFileName(QStringLiteral("x"), format); },
                [&] {
                    QBuffer buffer;
                    buffer.open(QIODevice::WriteOnly);
                    writeLocalExport(sampleDoc(), QStringLiteral("x"), format, buffer);
                },
            };
            for (const auto &call : calls) {
                try {
                    call();
                    QFAIL("no error");
                } catch (const std::invalid_argument &e) {
                    QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("Unknown format: ") + format);
                }
            }
        }
    }

    void plainText() {
        // Numbered speakers become "Speaker N: ", named speakers are written as given without
        // escaping, an empty speaker gets no label, and paragraphs are split by a blank line with
        // nothing after the last.
        QCOMPARE(
            _toPlainText(sampleDoc()),
            QStringLiteral("Speaker 2: Hello, \"world\" &\n\nAnna <A>: It's fine.\n\nplain\n\nSpeaker 3: "));
        // An empty document gives an empty string, not a lone newline.
        QCOMPARE(_toPlainText(EditDoc{}), QString());
    }

    void html() {
        // Unlike plain text, the HTML leaves out the wordless speaker and the empty segment; names
        // and words are escaped, while the apostrophe is left alone.
        QCOMPARE(_toHtml(sampleDoc()),
                 QStringLiteral("<!DOCTYPE html>\n"
                                "<html><head><meta charset=\"utf-8\"><title>Transcript</title></head><body>\n"
                                "<p><strong>Speaker 2</strong>: Hello, &quot;world&quot; &amp;</p>\n"
                                "<p><strong>Anna &lt;A&gt;</strong>: It's fine.</p>\n"
                                "<p>plain</p>\n"
                                "</body></html>\n"));
        // Escaping is one pass that does not recognise existing entities: "&lt;" becomes
        // "&amp;lt;", quotes become &quot; and apostrophes stay.
        QCOMPARE(_esc(QStringLiteral("&lt;'\"")), QStringLiteral("&amp;lt;'&quot;"));
    }

    void csv() {
        EditDoc doc = sampleDoc();
        // A quote in the speaker shows CSV quote doubling; CSV writes the raw speaker, not
        // "Speaker 2".
        doc.segments[0].speaker = QStringLiteral("2\"x");
        // 1.0625 s is exactly 1062.5 ms; the expected rows show it rounding to 1063 and -1062.5 to
        // -1063, so CSV keeps negative times instead of clamping them as subtitle stamps do.
        doc.segments[2].tokens.push_back(tok("half", 1.0625, -1.0625));
        // One row per token: times in whole milliseconds unquoted, speaker and text always quoted;
        // the wordless segment adds no row, the empty token still does, and token texts keep their
        // leading spaces.
        QCOMPARE(_toCsv(doc), QStringLiteral("start_ms,end_ms,speaker,text\n"
                                             "1250,1610,\"2\"\"x\",\"Hello,\"\n"
                                             "1700,2000,\"2\"\"x\",\"\"\"world\"\"\"\n"
                                             "2000,2500,\"2\"\"x\",\"&\"\n"
                                             "0,0,\"Anna <A>\",\" It\"\n"
                                             "0,0,\"Anna <A>\",\"'s\"\n"
                                             "3000,3500,\"Anna <A>\",\" fine.\"\n"
                                             "4000,5000,\"\",\"plain\"\n"
                                             "1063,-1063,\"\",\"half\"\n"
                                             "0,0,\"\",\"\"\n"));
        // Times far beyond any recording are still whole numbers, never garbage or a crash.
        const QString huge =
            _toCsv(EditDoc{{segment("", {tok("x", 1e300, -0.0001)})}}).section(QLatin1Char('\n'), 1, 1);
        const QString ms = huge.section(QLatin1Char(','), 0, 0);
        QCOMPARE(ms.size(), 304);
        QVERIFY(ms.startsWith(QLatin1String("1000000000000000")));
        QVERIFY(std::all_of(ms.begin(), ms.end(), [](QChar c) { return c.isDigit(); }));
        // An end of -0.0001 s is -0.1 ms and comes out as "0", with no minus sign.
        QCOMPARE(huge.section(QLatin1Char(','), 1), QStringLiteral("0,\"\",\"x\""));
    }

    void cues_data() {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QList<int>>("sizes");
        QStringList twenty;
        for (int i = 0; i < 20; ++i)
            twenty << QStringLiteral("w%1").arg(i);
        // Twenty words split into cues of at most eight, the remainder last.
        QTest::newRow("8, 8, 4") << twenty << QList<int>{8, 8, 4};
        // A word ending in '.', '?' or '!' closes its cue: "a b." | "c?" | "d e!" | "f".
        QTest::newRow("sentence ends")
            << QStringList{"a", "b.", "c?", "d", "e!", "f"} << QList<int>{2, 1, 2, 1};
        // Whitespace after the full stop still leaves it a sentence end.
        QTest::newRow("full stop then space") << QStringList{"a. ", "b"} << QList<int>{1, 1};
        QTest::newRow("dot inside is no end") << QStringList{"3.5", "x"} << QList<int>{2};
        // Blank and whitespace-only words produce no cue at all rather than an empty one.
        QTest::newRow("blank words give no cue") << QStringList{"", " "} << QList<int>{};
        // Exactly eight words give one cue and no empty trailing cue.
        QTest::newRow("exactly 8") << twenty.mid(0, 8) << QList<int>{8};
    }
    void cues() {
        QFETCH(QStringList, words);
        QFETCH(QList<int>, sizes);
        EditDoc doc;
        std::vector<EditToken> tokens;
        for (int i = 0; i < words.size(); ++i)
            tokens.push_back(tok(words[i], i, i + 0.5));
        doc.segments.push_back(segment("1", tokens));
        const auto cues = _cues(doc);
        QCOMPARE(int(cues.size()), int(sizes.size()));
        int first = 0;
        for (size_t c = 0; c < cues.size(); ++c) {
            const int last = first + sizes[int(c)] - 1;
            QCOMPARE(cues[c].start, double(first));
            QCOMPARE(cues[c].end, last + 0.5);
            // Cue text must equal the joiner applied to exactly that run of tokens, so cues follow
            // the same spacing rules as other joined text.
            QCOMPARE(cues[c].text, joinTokenTexts(std::span(tokens).subspan(first, sizes[int(c)])));
            first = last + 1;
        }
    }

    void cueBoundariesAndLength() {
        EditDoc doc;
        // Token b ends at 4 s, before the cue's 5 s start, so the cue end cannot simply be copied
        // from it.
        doc.segments.push_back(segment("1", {tok("a", 5, 5), tok("b", 6, 4)}));
        doc.segments.push_back(segment("2", {tok("c", 7, 8)}));
        const auto cues = _cues(doc);
        QCOMPARE(cues.size(), size_t(2)); // never across segments
        QCOMPARE(cues[0].text, QStringLiteral("a b"));
        QCOMPARE(cues[0].start, 5.0);
        QCOMPARE(cues[0].end, 6.5); // ended before it began: 1.5 s
        QCOMPARE(cues[1].end, 8.0);
    }

    // A word's line breaks and arrows must not break a cue apart: every cue stays a timing line
    // and one line of text.
    void cueTextStaysOneLine_data() {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("text");
        // A blank line inside a word becomes one space, so no empty line can end the cue early.
        QTest::newRow("blank line in a word") << QStringList{"a\n\nb", "c"} << "a b c";
        // CR, LF and the spaces around them collapse to one space.
        QTest::newRow("breaks and spaces around") << QStringList{"a \r\n \n b"} << "a b";
        // Breaks at the edges are dropped, not turned into spaces.
        QTest::newRow("break at the edges") << QStringList{"\na\n", "b"} << "a b";
        // U+2028 counts as a line break too.
        QTest::newRow("line separator") << QStringList{QString::fromUtf16(u"a\u2028b")} << "a b";
        // The arrow that separates SRT and VTT times is shortened to "->" inside cue text.
        QTest::newRow("arrow") << QStringList{"x", "-->", "y"} << "x -> y";
        // A longer run of dashes before '>' also ends as "->".
        QTest::newRow("longer arrow") << QStringList{"x--->y"} << "x->y";
        // The break becomes a space, so no arrow forms and the dashes stay.
        QTest::newRow("arrow across a break") << QStringList{"--\n>"} << "-- >";
        // Words made only of breaks behave like blank words: no cue.
        QTest::newRow("only breaks gives no cue") << QStringList{"\n", "\r\n"} << QString();
    }
    void cueTextStaysOneLine() {
        QFETCH(QStringList, words);
        QFETCH(QString, text);
        EditDoc doc;
        std::vector<EditToken> tokens;
        for (const QString &w : words)
            tokens.push_back(tok(w, 1, 2));
        doc.segments.push_back(segment("1", tokens));
        const QString srt = _toSrt(doc);
        const QString vtt = _toVtt(doc);
        // With no cue, SRT is empty and VTT is only its header.
        if (text.isEmpty()) {
            QCOMPARE(srt, QString());
            QCOMPARE(vtt, QStringLiteral("WEBVTT\n\n"));
            return;
        }
        QCOMPARE(srt, QStringLiteral("1\n00:00:01,000 --> 00:00:02,000\n") + text + QStringLiteral("\n\n"));
        QCOMPARE(vtt,
                 QStringLiteral("WEBVTT\n\n00:00:01.000 --> 00:00:02.000\n") + text + QStringLiteral("\n\n"));
    }

    // XML 1.0 cannot hold these characters at all; the Word document leaves them out and stays
    // well-formed.
    void docxLeavesOutWhatXmlCannotHold_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("written");
        QTest::newRow("NUL") << text(u"a\0b"sv) << "ab";
        // \1, \10, \13, \14 and \37 are octal escapes for C0 controls other than tab, LF and CR;
        // all are dropped.
        QTest::newRow("C0 controls") << text(u"a\1\10\13\14\37b"sv) << "ab";
        // Tab is allowed in XML and is kept.
        QTest::newRow("tab kept") << text(u"a\tb"sv) << "a\tb";
        // U+FFFE and U+FFFF are not XML characters and are dropped.
        QTest::newRow("FFFE and FFFF") << text(u"a\uFFFEb\uFFFF"sv) << "ab";
        // A surrogate without its partner is dropped alone, keeping the rest of the word.
        QTest::newRow("lone high surrogate") << QString(QChar(0xD83D)) + "x"
                                             << "x";
        QTest::newRow("lone low surrogate") << "x" + QString(QChar(0xDE00)) << "x";
        // A low surrogate before a high one is no pair, so both go.
        QTest::newRow("reversed pair") << QString(QChar(0xDE00)) + QChar(0xD83D) + "y"
                                       << "y";
        // A well-formed surrogate pair is written as the emoji.
        QTest::newRow("pair kept") << text(u"a\U0001F600"sv) << text(u"a\U0001F600"sv);
        // Dropping happens alongside the usual escaping of <, & and >.
        QTest::newRow("escaped as before") << text(u"<\2&>"sv) << "&lt;&amp;&gt;";
    }
    void docxLeavesOutWhatXmlCannotHold() {
        QFETCH(QString, word);
        QFETCH(QString, written);
        EditDoc doc;
        doc.segments.push_back(segment("", {tok(word, 0, 1), tok("end", 1, 2)}));
        // The title goes through the same paragraph writer.
        const auto entries = readStoredZip(renderLocalExport(doc, "t" + word, "docx").bytes);
        QCOMPARE(entries.size(), size_t(3));
        const QByteArray xml = entries[2].data;
        // The raw XML must hold the cleaned word and "end" joined by a space in one text run,
        // escaped as in the expected column.
        QVERIFY(xml.contains("<w:t xml:space=\"preserve\">" + (written + " end").toUtf8() + "</w:t>"));
        // Parsing with QXmlStreamReader proves the whole part stays well-formed; it must find two
        // w:t elements, title then body.
        QXmlStreamReader reader(xml);
        QStringList texts;
        while (!reader.atEnd())
            if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == u"t")
                texts << reader.readElementText();
        QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
        QCOMPARE(texts.size(), 2);
        // The parsed text is the unescaped form of the expected column, so the written escapes
        // decode back to the cleaned word.
        QCOMPARE(texts[1], QString(written).replace("&lt;", "<").replace("&amp;", "&").replace("&gt;", ">") +
                               QStringLiteral(" end"));
    }

    void stamps_data() {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("srt");
        // 3725.5 s is 1 h, 2 min and 5.5 s.
        QTest::newRow("hour") << 3725.5 << "01:02:05,500";
        QTest::newRow("zero") << 0.0 << "00:00:00,000";
        // Negative times clamp to zero.
        QTest::newRow("negative") << -3.0 << "00:00:00,000";
        // 1.0625 s is exactly 1062.5 ms and rounds up to 063.
        QTest::newRow("half ms rounds up") << 1.0625 << "00:00:01,063";
        // 999.6 ms rounds to 1000 and carries into the seconds.
        QTest::newRow("just below a second") << 0.9996 << "00:00:01,000";
        // Huge times are clamped: 1e12 s is written as 596:31:23,648, which is 2147483648 ms.
        QTest::newRow("clamped") << 1e12 << "596:31:23,648";
        // NaN is written as zero.
        QTest::newRow("nan") << std::nan("") << "00:00:00,000";
        // Hours are not limited to two digits.
        QTest::newRow("100 hours") << 360000.0 << "100:00:00,000";
    }
    void stamps() {
        QFETCH(double, seconds);
        QFETCH(QString, srt);
        QCOMPARE(_fmtSrt(seconds), srt);
        // VTT stamps are identical except for a dot before the milliseconds.
        QCOMPARE(_fmtVtt(seconds), QString(srt).replace(QLatin1Char(','), QLatin1Char('.')));
    }

    void subtitles() {
        // Each segment with text becomes one cue here, numbered from 1 in SRT, with no speaker
        // label; the wordless and empty segments give none.
        QCOMPARE(_toSrt(sampleDoc()),
                 QStringLiteral("1\n00:00:01,250 --> 00:00:02,500\nHello, \"world\" &\n\n"
                                "2\n00:00:00,000 --> 00:00:03,500\nIt's fine.\n\n"
                                "3\n00:00:04,000 --> 00:00:05,000\nplain\n\n"));
        QCOMPARE(_toVtt(sampleDoc()),
                 QStringLiteral("WEBVTT\n\n00:00:01.250 --> 00:00:02.500\nHello, \"world\" &\n\n"
                                "00:00:00.000 --> 00:00:03.500\nIt's fine.\n\n"
                                "00:00:04.000 --> 00:00:05.000\nplain\n\n"));
        // Empty document: SRT is empty, VTT keeps its header and CSV keeps its header row.
        QCOMPARE(_toSrt(EditDoc{}), QString());
        QCOMPARE(_toVtt(EditDoc{}), QStringLiteral("WEBVTT\n\n"));
        QCOMPARE(renderLocalExport(EditDoc{}, "x", "csv").bytes,
                 QByteArray("start_ms,end_ms,speaker,text\n"));
    }

    void json() {
        const EditDoc doc = sampleDoc();
        // JSON export is the document's own indented JSON, byte for byte.
        QCOMPARE(renderLocalExport(doc, "x", "json").bytes, doc.toJson(EditDoc::JsonStyle::Indented));
    }

    // Written straight to a device, each format gives the rendered bytes and name; the JSON of a
    // long document, written a piece at a time, too. A device that takes no bytes fails the write.
    void writtenToADevice_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("copies"); // of the sample's segments
        for (const char *f : {"txt", "html", "csv", "json", "srt", "vtt", "docx"})
            QTest::newRow(f) << QString::fromLatin1(f) << 1;
        // 2000 copies of the five sample segments, with the format written in capitals.
        QTest::newRow("long json") << QStringLiteral("JSON") << 2000;
    }
    void writtenToADevice() {
        QFETCH(QString, format);
        QFETCH(int, copies);
        EditDoc doc;
        for (int i = 0; i < copies; ++i)
            for (const EditSegment &seg : sampleDoc().segments)
                doc.segments.push_back(seg);
        const LocalExportFile file = renderLocalExport(doc, QStringLiteral(" a/b "), format);
        // localExportFileName must agree with the name renderLocalExport gives.
        QCOMPARE(localExportFileName(QStringLiteral(" a/b "), format), file.fileName);
        QBuffer buffer;
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QVERIFY(writeLocalExport(doc, QStringLiteral(" a/b "), format, buffer));
        QCOMPARE(buffer.data(), file.bytes);
        // The long document must render to more than 262144 bytes, so the device writer has a
        // large output to pass through.
        if (copies > 1) QVERIFY(file.bytes.size() > 4 * 64 * 1024);

        // A QBuffer that was never opened takes no writes, so writeLocalExport must return false.
        QBuffer closed;
        QVERIFY(!writeLocalExport(doc, QStringLiteral("x"), format, closed));
    }

    void crc32() {
        // 0xCBF43926 is the usual CRC-32 check value for "123456789"; the empty input gives 0.
        QCOMPARE(_crc32(QByteArray("123456789")), 0xCBF43926u);
        QCOMPARE(_crc32(QByteArray()), 0u);
        QCOMPARE(_crc32(QByteArray(1, '\0')), 0xD202EF8Du);
    }

    void zipLayout() {
        // Three entries: plain text, a non-ASCII name in a folder holding NUL bytes, and an empty
        // file.
        const QByteArray zip = _zipStored({{QStringLiteral("a.txt"), QByteArray("hello")},
                                           {QStringLiteral("dir/Č.bin"), QByteArray(3, '\0')},
                                           {QStringLiteral("empty"), QByteArray()}});
        const auto entries = readStoredZip(zip);
        QCOMPARE(entries.size(), size_t(3));
        // The name is stored as UTF-8 and reads back intact.
        QCOMPARE(entries[1].name, QStringLiteral("dir/Č.bin"));
        QCOMPARE(entries[1].data, QByteArray(3, '\0'));
        QCOMPARE(entries[2].data, QByteArray());
        // The exact start: signature, version 20, no flags, stored, zero time and date, CRC of "hello".
        QCOMPARE(zip.left(30).toHex(), QByteArray("504b0304"
                                                  "1400"
                                                  "0000"
                                                  "0000"
                                                  "0000"
                                                  "0000"
                                                  "86a61036"
                                                  "05000000"
                                                  "05000000"
                                                  "0500"
                                                  "0000"));
        // With no entries the archive is only the 22-byte end record, with all counts, sizes and
        // offsets zero.
        QCOMPARE(_zipStored({}).toHex(), QByteArray("504b0506000000000000000000000000000000000000"));
    }

    void docx() {
        const LocalExportFile file = renderLocalExport(sampleDoc(), QStringLiteral("Q&A \"x\""), "docx");
        // The name keeps '&' and spaces, while the quotes become underscores.
        QCOMPARE(file.fileName, QStringLiteral("Q&A _x_.docx"));
        const auto entries = readStoredZip(file.bytes);
        QCOMPARE(entries.size(), size_t(3));
        // The package holds three parts in this order: content types, package relationships, then
        // the main document.
        QCOMPARE(entries[0].name, QStringLiteral("[Content_Types].xml"));
        QCOMPARE(entries[0].data,
                 QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                            "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">\n"
                            "  <Default Extension=\"rels\" "
                            "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>\n"
                            "  <Default Extension=\"xml\" ContentType=\"application/xml\"/>\n"
                            "  <Override PartName=\"/word/document.xml\" ContentType=\"application/"
                            "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>\n"
                            "</Types>"));
        QCOMPARE(entries[1].name, QStringLiteral("_rels/.rels"));
        QCOMPARE(
            entries[1].data,
            QByteArray(
                "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">\n"
                "  <Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                "relationships/officeDocument\" Target=\"word/document.xml\"/>\n"
                "</Relationships>"));
        QCOMPARE(entries[2].name, QStringLiteral("word/document.xml"));
        // The title comes first as a bold paragraph, using the cleaned name "Q&A _x_" rather than
        // the raw title; each text run sets xml:space="preserve" and the body ends with an empty
        // section properties element.
        QCOMPARE(
            entries[2].data,
            QByteArray(
                "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">\n"
                "  <w:body>"
                "<w:p><w:r><w:rPr><w:b/></w:rPr><w:t xml:space=\"preserve\">Q&amp;A _x_</w:t></w:r></w:p>"
                "<w:p><w:r><w:t xml:space=\"preserve\">Speaker 2: Hello, &quot;world&quot; "
                "&amp;</w:t></w:r></w:p>"
                "<w:p><w:r><w:t xml:space=\"preserve\">Anna &lt;A&gt;: It's fine.</w:t></w:r></w:p>"
                "<w:p><w:r><w:t xml:space=\"preserve\">plain</w:t></w:r></w:p>"
                "<w:sectPr/></w:body>\n"
                "</w:document>"));
        // An empty document still has its title.
        const auto empty = readStoredZip(renderLocalExport(EditDoc{}, QString(), "docx").bytes);
        // With an empty title the bold paragraph uses the fallback "transcript".
        QVERIFY(empty.at(2).data.contains("<w:b/></w:rPr><w:t xml:space=\"preserve\">transcript</w:t>"));
        // The title paragraph is the only one.
        QCOMPARE(empty.at(2).data.count("<w:p>"), 1);
    }
};

// QTEST_GUILESS_MAIN runs all test slots under a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TestLocalExport)
#include "tst_localexport.moc"
