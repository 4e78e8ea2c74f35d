// The exporter's files read back by programs we did not write: pandoc for the Word document and
// HTML, unzip and Python's zipfile for the package, ffprobe for the subtitles, Python's csv module
// for CSV and jq for JSON. Also the exporter's own command line (errors and exit codes).
// A checker that is not installed skips its test.
#include "data/export/LocalExport.h"
#include "data/models/EditDoc.h"
#include "data/models/TranscriptDetail.h"
#include "support/Require.h"
#include "support/TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace parlonix;

namespace {

// Outcome of one child process. An exit code of -1 covers every run that did not start, did not
// finish in time or ended by a crash, so any test expecting 0, 1 or 2 fails on those.
struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Waits up to 30 s for the start and 120 s for the end. Input is written only when non-empty.
// Output and error are collected separately, so a test can require an empty standard error while
// checking standard output.
Run run(const QString &program, const QStringList &args, const QByteArray &input = {}) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForStarted(30000)) return {};
    if (!input.isEmpty()) p.write(input);
    // Closed even when nothing was written: a program told to read "-" then sees end of input at
    // once instead of waiting until the 120 s limit kills it.
    p.closeWriteChannel();
    if (!p.waitForFinished(120000)) {
        // The kill is followed by a wait so the process is gone before the QProcess is destroyed;
        // the returned default Run reports -1 and no output.
        p.kill();
        p.waitForFinished();
        return {};
    }
    // Qt's exit code means nothing after a crash, so a crashed program is reported as -1 rather
    // than with whatever code Qt holds.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            p.readAllStandardError()};
}

// Looks the program up on PATH; an empty result means it is not installed, which REQUIRE_TOOL
// turns into a skip.
QString tool(const char *name) { return QStandardPaths::findExecutable(QString::fromLatin1(name)); }

// Declares a const variable in the calling test. The message is built by literal concatenation, so
// name must be a string literal.
#define REQUIRE_TOOL(var, name)                                                                              \
    const QString var = tool(name);                                                                          \
    PARLONIX_REQUIRE(!var.isEmpty(), name " is not installed");

// One token in the service's result format, with times in milliseconds and the language fixed to
// "en". It is compact so that pieces can be joined byte by byte into an array.
QByteArray tokenJson(const QString &text, int startMs, int endMs, const QString &speaker) {
    return QJsonDocument(QJsonObject{{"text", text},
                                     {"start_ms", startMs},
                                     {"end_ms", endMs},
                                     {"speaker", speaker},
                                     {"language", "en"}})
        .toJson(QJsonDocument::Compact);
}

// A recording whose words need care in every format: quotes, commas, markup characters, an
// ampersand, non-ASCII letters, emoji, a currency amount, sentence ends and long runs without
// punctuation (several cues per segment).
QByteArray sampleDetail() {
    // 31 pieces. A piece without a leading space ("ovni", ",", "5") continues the word before it,
    // as the expected "Časovni" and "$5." in the transcription-choice test show.
    const QStringList pieces = {
        " Hello", ",",    " \"quoted\"", " world", " &",    " <b>", " Čas", "ovni", " 😀",   " paid",  " $",
        "5",      ".",    " Is",         " it",    "?",     " Yes", "!",    " one", " two", " three", " four",
        " five",  " six", " seven",      " eight", " nine", " ten", " a,b", " end", "."};
    QByteArray tokens = "[";
    int t = 0;
    for (int i = 0; i < pieces.size(); ++i) {
        if (i) tokens += ',';
        // Pieces 0 to 12 (up to the first ".") are speaker 1, 13 to 17 are speaker 2, and the rest
        // speaker 1 again. That gives three speaker runs, of which segments[1] is the speaker-2
        // run renamed below.
        const QString speaker = i < 13   ? QStringLiteral("1")
                                : i < 18 ? QStringLiteral("2")
                                         : QStringLiteral("1");
        // Each token lasts 400 ms and the next starts 450 ms later, leaving 50 ms gaps: token 30
        // spans 13500 to 13900 ms.
        tokens += tokenJson(pieces[i], t, t + 400, speaker);
        t += 450;
    }
    tokens += "]";
    const QByteArray result = "{\"tokens\":" + tokens + "}";
    // The saved edit renames speaker 2 and is the document the exporter must choose.
    auto doc = EditDoc::fromTranscriptResultUtf8(result);
    doc->segments[1].speaker = QStringLiteral("Anna \"the chair\"");
    // The transcription carries both the raw result and a saved edit whose segment name differs.
    // An export showing "Speaker 2" instead would reveal that the raw result was used.
    const QJsonObject transcription{{"RecordID", "t-1"},
                                    {"IsTranslation", false},
                                    {"TranscriptResult", QString::fromUtf8(result)},
                                    {"EditJson", doc->toJsonString()}};
    // Listed first in the array so that a default choice taking the first entry would pick this
    // translation. The error for an unknown id lists the ids in this order: "t-2, t-1".
    const QJsonObject translation{
        {"RecordID", "t-2"},
        {"IsTranslation", true},
        {"TranslatedResult", QString::fromUtf8("{\"tokens\":[" + tokenJson(" Hallo", 0, 300, "1") + "]}")}};
    // The file name holds an ampersand and a colon; exported() expects the exporter to save it as
    // "Q&A_ review.<format>".
    return QJsonDocument(
               QJsonObject{{"res", QJsonObject{{"RecordID", "r-1"},
                                               {"FileName", "Q&A: review"},
                                               {"Transcriptions", QJsonArray{translation, transcription}}}}})
        .toJson(QJsonDocument::Compact);
}

} // namespace

// The sample is written once per run. Each test's expectation is computed by the same library
// functions the exporter uses, so a reader's view is compared with what the renderer meant to
// write.
class TestExportReaders : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Path of the exporter binary, fixed when the tests are built.
    QString m_exporter;
    // The sample detail file in the temporary folder, given to the exporter as input.
    QString m_detailPath;
    EditDoc m_doc; // the document the exporter is expected to render
    // The detail's FileName, which the renderer uses as the document title.
    QString m_title;

    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Renders one format of the sample with the exporter and returns the file's path.
    QString exported(const QString &format) {
        // Writes to the folder, so the exporter names the file from the title. A failure logs the
        // exporter's standard error and returns an empty path, which the caller's QVERIFY then
        // rejects.
        const Run r = run(m_exporter, {QStringLiteral("--format"), format, QStringLiteral("-o"), m_dir.path(),
                                       m_detailPath});
        if (r.exitCode != 0) {
            qWarning() << r.err;
            return {};
        }
        return path(QStringLiteral("Q&A_ review.") + format);
    }

private Q_SLOTS:
    // The sample must be on disk before any test runs the exporter. The expected document is
    // chosen from the same JSON through TranscriptDetail and chooseEditDoc.
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        m_exporter = QStringLiteral(PARLONIX_EXPORT_BIN);
        // A missing exporter fails the whole class, whereas a missing reader only skips its own
        // test.
        QVERIFY(QFileInfo::exists(m_exporter));
        m_detailPath = path(QStringLiteral("detail.json"));
        QFile f(m_detailPath);
        QVERIFY(f.open(QIODevice::WriteOnly));
        const QByteArray detailJson = sampleDetail();
        f.write(detailJson);
        // Closed here so the whole sample is flushed before any exporter run reads it.
        f.close();
        const auto detail = TranscriptDetail::fromResponse(QJsonDocument::fromJson(detailJson).object());
        m_doc = chooseEditDoc(*detail->pickTranscription());
        m_title = detail->fileName;
        // Confirms the expected document is the saved edit, with its renamed second segment, and
        // not the raw result.
        QCOMPARE(m_doc.segments.at(1).displayName(), QStringLiteral("Anna \"the chair\""));
    }

    // Pandoc's plain text must equal the safe title, a blank line, the plain-text export and one
    // newline. Standard error must be empty, so any warning fails the test.
    void docxReadByPandoc() {
        REQUIRE_TOOL(pandoc, "pandoc");
        const QString file = exported(QStringLiteral("docx"));
        QVERIFY(!file.isEmpty());
        const Run r = run(pandoc, {QStringLiteral("-f"), QStringLiteral("docx"), QStringLiteral("-t"),
                                   QStringLiteral("plain"), QStringLiteral("--wrap=none"), file});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.err, QByteArray());
        // Pandoc's plain text of the package is the title paragraph and then the plain-text export.
        QCOMPARE(QString::fromUtf8(r.out), _safeFileName(m_title) + QStringLiteral("\n\n") +
                                               _toPlainText(m_doc) + QStringLiteral("\n"));
    }

    // Unlike the Word document, the HTML yields no title paragraph in pandoc's text, only the
    // plain-text export.
    void htmlReadByPandoc() {
        REQUIRE_TOOL(pandoc, "pandoc");
        const QString file = exported(QStringLiteral("html"));
        QVERIFY(!file.isEmpty());
        const Run r = run(pandoc, {QStringLiteral("-f"), QStringLiteral("html"), QStringLiteral("-t"),
                                   QStringLiteral("plain"), QStringLiteral("--wrap=none"), file});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(QString::fromUtf8(r.out), _toPlainText(m_doc) + QStringLiteral("\n"));
    }

    // unzip -t checks each entry's data. The Python script also requires every entry to be stored
    // uncompressed, with no flag bits, extra fields or comments, and prints each name, declared
    // size and read length.
    void zipCheckedByUnzipAndPython() {
        REQUIRE_TOOL(unzip, "unzip");
        REQUIRE_TOOL(python, "python3");
        const QString file = exported(QStringLiteral("docx"));
        QVERIFY(!file.isEmpty());
        const Run t = run(unzip, {QStringLiteral("-t"), file});
        QCOMPARE(t.exitCode, 0);
        QVERIFY2(t.out.contains("No errors detected"), t.out.constData());
        // With -c, arguments after the script become sys.argv[1:], so the file is sys.argv[1].
        // testzip() returns None only if every entry's CRC matches.
        const Run p = run(python, {QStringLiteral("-c"), QStringLiteral(R"(
import sys, zipfile
z = zipfile.ZipFile(sys.argv[1])
assert z.testzip() is None
for i in z.infolist():
    assert i.compress_type == zipfile.ZIP_STORED and i.flag_bits == 0 and not i.extra and not i.comment
    print(i.filename, i.file_size, len(z.read(i)))
)"),
                                   file});
        QCOMPARE(p.exitCode, 0);
        const QStringList lines = QString::fromUtf8(p.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Exactly three entries, in this order: content types, package relationships and the main
        // document.
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines[0].startsWith(QLatin1String("[Content_Types].xml ")));
        QVERIFY(lines[1].startsWith(QLatin1String("_rels/.rels ")));
        QVERIFY(lines[2].startsWith(QLatin1String("word/document.xml ")));
    }

    // Each format paired with the codec name ffprobe reports for it.
    void subtitlesReadByFfprobe_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("codec");
        QTest::newRow("srt") << "srt"
                             << "subrip";
        QTest::newRow("vtt") << "vtt"
                             << "webvtt";
    }
    // ffprobe's csv lines read "stream,<codec>" or "packet,<pts>,<duration>". mid(7) drops the
    // seven-character prefix, leaving "0.450000,0.400000" for a packet.
    void subtitlesReadByFfprobe() {
        QFETCH(QString, format);
        QFETCH(QString, codec);
        REQUIRE_TOOL(ffprobe, "ffprobe");
        const QString file = exported(format);
        QVERIFY(!file.isEmpty());
        const Run r =
            run(ffprobe, {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                          QStringLiteral("stream=codec_name:packet=pts_time,duration_time"),
                          QStringLiteral("-of"), QStringLiteral("csv"), file});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.err, QByteArray());
        QStringList packets;
        QString streamCodec;
        for (const QString &line : QString::fromUtf8(r.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            if (line.startsWith(QLatin1String("packet,"))) packets << line.mid(7);
            if (line.startsWith(QLatin1String("stream,"))) streamCodec = line.mid(7);
        }
        QCOMPARE(streamCodec, codec);
        const auto cues = _cues(m_doc);
        // Demands several cues, so the long runs without punctuation must have been split.
        QVERIFY(cues.size() >= 5);
        QCOMPARE(packets.size(), int(cues.size()));
        for (int i = 0; i < packets.size(); ++i) {
            const QStringList f = packets[i].split(QLatin1Char(','));
            QCOMPARE(f.size(), 2);
            // Compared in whole milliseconds, so a pts_time of 0.450000 and a cue start of 0.45 s
            // both give 450.
            QCOMPARE(qRound(f[0].toDouble() * 1000), qRound(cues[size_t(i)].start * 1000));
            QCOMPARE(qRound(f[1].toDouble() * 1000),
                     qRound((cues[size_t(i)].end - cues[size_t(i)].start) * 1000));
        }
    }

    void subtitlesConvertedByFfmpeg() {
        REQUIRE_TOOL(ffmpeg, "ffmpeg");
        // Converting SubRip to WebVTT through ffmpeg keeps every cue's text.
        const QString file = exported(QStringLiteral("srt"));
        QVERIFY(!file.isEmpty());
        // Output "-" sends the WebVTT to standard output, which is searched for each cue's text.
        const Run r = run(ffmpeg, {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), file,
                                   QStringLiteral("-f"), QStringLiteral("webvtt"), QStringLiteral("-")});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.err, QByteArray());
        const QString vtt = QString::fromUtf8(r.out);
        for (const ExportCue &cue : _cues(m_doc)) {
            // ffmpeg writes markup-sensitive characters of WebVTT as entities.
            QString text = cue.text;
            // The ampersand is replaced first; otherwise the "&" inside "&lt;" would be escaped
            // again into "&amp;lt;".
            text.replace(QLatin1Char('&'), QLatin1String("&amp;"))
                .replace(QLatin1Char('<'), QLatin1String("&lt;"))
                .replace(QLatin1Char('>'), QLatin1String("&gt;"));
            // Either the escaped or the raw text counts as kept.
            QVERIFY2(vtt.contains(text) || vtt.contains(cue.text), qPrintable(cue.text));
        }
    }

    void csvReadByPython() {
        REQUIRE_TOOL(python, "python3");
        const QString file = exported(QStringLiteral("csv"));
        QVERIFY(!file.isEmpty());
        // strict=True makes malformed quoting raise an error, giving a nonzero exit. newline=''
        // lets quoted line breaks inside a field be read correctly. The rows come back as JSON for
        // a direct comparison.
        const Run r = run(python, {QStringLiteral("-c"), QStringLiteral(R"(
import csv, json, sys
with open(sys.argv[1], newline='', encoding='utf-8') as f:
    print(json.dumps(list(csv.reader(f, strict=True))))
)"),
                                   file});
        QCOMPARE(r.exitCode, 0);
        const QJsonArray rows = QJsonDocument::fromJson(r.out).array();
        // A header and then one row per token in document order. Seconds become rounded
        // milliseconds (0.45 s gives "450"), and the speaker is the segment's stored value, such
        // as "1" or the saved name.
        QJsonArray expected{QJsonArray{"start_ms", "end_ms", "speaker", "text"}};
        for (const EditSegment &seg : m_doc.segments)
            for (const EditToken &tok : seg.tokens)
                expected.append(QJsonArray{QString::number(qRound64(tok.s * 1000)),
                                           QString::number(qRound64(tok.e * 1000)), seg.speaker, tok.t});
        QCOMPARE(rows, expected);
    }

    void jsonReadByJq() {
        REQUIRE_TOOL(jq, "jq");
        const QString file = exported(QStringLiteral("json"));
        QVERIFY(!file.isEmpty());
        // keys_unsorted keeps the file's field order, so this pins the order of the top-level,
        // segment and token fields as well as the segment count.
        const Run keys =
            run(jq, {QStringLiteral("-c"),
                     QStringLiteral("[keys_unsorted, (.segments[0]|keys_unsorted), "
                                    "(.segments[0].tokens[0]|keys_unsorted), (.segments|length)]"),
                     file});
        QCOMPARE(keys.exitCode, 0);
        QCOMPARE(keys.out.trimmed(),
                 QByteArray(R"([["segments"],["id","speaker","language","start","end","text","tokens"],)"
                            R"(["id","idx","t","s","e"],)") +
                     QByteArray::number(qsizetype(m_doc.segments.size())) + "]");
        // jq's compact rendering reads back into the same document.
        const Run compact = run(jq, {QStringLiteral("-c"), QStringLiteral("."), file});
        QCOMPARE(compact.exitCode, 0);
        // jq re-serialises the file; parsing its output must give back exactly the expected
        // document.
        const auto back = EditDoc::fromEditJsonUtf8(compact.out);
        QVERIFY(back);
        QCOMPARE(*back, m_doc);
    }

    // Words holding characters XML cannot carry, blank lines and arrows: the Word document is
    // still read, and every subtitle cue is still one cue.
    void awkwardWordsStillRead() {
        REQUIRE_TOOL(pandoc, "pandoc");
        REQUIRE_TOOL(ffprobe, "ffprobe");
        EditDoc doc;
        EditSegment seg;
        seg.speaker = QStringLiteral("1");
        // The explicit lengths keep the embedded NUL and U+FFFF. The list holds a bell, a NUL, a
        // noncharacter, a lone high surrogate, a blank line and an arrow.
        const QStringList words{QStringLiteral("bell\7"),
                                QString::fromUtf16(u"nul\0l", 5),
                                QString::fromUtf16(u"non\uFFFF", 4),
                                QStringLiteral("half") + QChar(0xD800),
                                QStringLiteral("two\n\nlines"),
                                QStringLiteral("-->"),
                                QStringLiteral("end.")};
        for (int i = 0; i < words.size(); ++i)
            seg.tokens.push_back(EditToken{QString(), i, words[i], double(i), i + 0.5});
        doc.segments.push_back(seg);

        const QString docx = path(QStringLiteral("awkward.docx"));
        QFile out(docx);
        QVERIFY(out.open(QIODevice::WriteOnly));
        // Rendered by the library directly, not the binary, with a control character in the title.
        out.write(renderLocalExport(doc, QStringLiteral("awk\1ward"), "docx").bytes);
        out.close();
        const Run text = run(pandoc, {QStringLiteral("-f"), QStringLiteral("docx"), QStringLiteral("-t"),
                                      QStringLiteral("plain"), QStringLiteral("--wrap=none"), docx});
        QCOMPARE(text.exitCode, 0);
        QCOMPARE(text.err, QByteArray());
        // Expected: the title without its control character, then the words with the bell, NUL,
        // U+FFFF and lone surrogate dropped ("nul" and "l" join into "null") and the blank line
        // read as one space.
        QCOMPARE(QString::fromUtf8(text.out),
                 QStringLiteral("awkward\n\nSpeaker 1: bell null non half two lines --> end.\n"));

        // The subtitle readers are given the line breaks and arrows alone.
        EditDoc subtitles;
        // Only line breaks, an arrow and a CRLF, spanning 0 to 3.5 s with no speaker set. None of
        // these may start a second cue.
        EditSegment lines;
        const QStringList cueWords{QStringLiteral("two\n\nlines"), QStringLiteral("-->"),
                                   QStringLiteral("x\r\n"), QStringLiteral("end.")};
        for (int i = 0; i < cueWords.size(); ++i)
            lines.tokens.push_back(EditToken{QString(), i, cueWords[i], double(i), i + 0.5});
        subtitles.segments.push_back(lines);
        for (const char *format : {"srt", "vtt"}) {
            const QString file = path(QStringLiteral("awkward.") + QLatin1String(format));
            QFile sub(file);
            QVERIFY(sub.open(QIODevice::WriteOnly));
            sub.write(renderLocalExport(subtitles, QStringLiteral("awkward"), format).bytes);
            sub.close();
            // -count_packets with csv=p=0 prints only the packet count, which must be 1.
            const Run probe =
                run(ffprobe, {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-count_packets"),
                              QStringLiteral("-show_entries"), QStringLiteral("stream=nb_read_packets"),
                              QStringLiteral("-of"), QStringLiteral("csv=p=0"), file});
            QCOMPARE(probe.err, QByteArray());
            QCOMPARE(probe.out.trimmed().toInt(), 1);
        }
    }

    void longFixtureThroughReaders() {
        REQUIRE_TOOL(ffprobe, "ffprobe");
        REQUIRE_TOOL(pandoc, "pandoc");
        const QString fixture = test::fixturesDir() + QStringLiteral("/meeting-0.1h.detail.json");
        QVERIFY2(QFileInfo::exists(fixture), qPrintable(fixture));
        // Two formats in one run need a folder; --title "long" sets the file names long.vtt and
        // long.docx.
        const Run r =
            run(m_exporter, {QStringLiteral("-f"), QStringLiteral("vtt,docx"), QStringLiteral("-o"),
                             m_dir.path(), QStringLiteral("--title"), QStringLiteral("long"), fixture});
        QCOMPARE(r.exitCode, 0);
        QFile f(fixture);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const auto detail = TranscriptDetail::fromResponse(QJsonDocument::fromJson(f.readAll()).object());
        const EditDoc doc = chooseEditDoc(*detail->pickTranscription());
        const Run probe =
            run(ffprobe, {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-count_packets"),
                          QStringLiteral("-show_entries"), QStringLiteral("stream=nb_read_packets"),
                          QStringLiteral("-of"), QStringLiteral("csv=p=0"), path("long.vtt")});
        QCOMPARE(probe.err, QByteArray());
        // The cue count ffprobe reads must equal the library's cue count for the fixture.
        QCOMPARE(probe.out.trimmed().toInt(), int(_cues(doc).size()));
        const Run text =
            run(pandoc, {QStringLiteral("-f"), QStringLiteral("docx"), QStringLiteral("-t"),
                         QStringLiteral("plain"), QStringLiteral("--wrap=none"), path("long.docx")});
        QCOMPARE(QString::fromUtf8(text.out),
                 QStringLiteral("long\n\n") + _toPlainText(doc) + QStringLiteral("\n"));
    }

    // The exporter's command line: what it writes, and how it fails.
    void commandLine_data() {
        // Exit code 0 means success, 1 bad or unreadable input, 2 a usage error. On failure,
        // output holds only the start of the error message.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("output"); // expected standard output, or the start of the error
        // Tokens without times; the "!" token has no speaker and, per the expected text, stays
        // with speaker 1.
        const QByteArray result =
            R"({"tokens":[{"text":" Hi","speaker":"1"},{"text":"!"},{"text":" You","speaker":"2"}]})";
        // "-f TXT" shows that upper-case format names are accepted; the final "-" reads standard
        // input.
        QTest::newRow("result to stdout")
            << QStringList{"-f", "TXT", "-o", "-", "-"} << result << 0 << "Speaker 1: Hi!\n\nSpeaker 2: You";
        QTest::newRow("edit document")
            << QStringList{"-o", "-", "-"}
            << QByteArray(R"({"segments":[{"speaker":"Bo","tokens":[{"t":"ok"}]}]})") << 0 << "Bo: ok";
        // A single object with speaker and tokens and no segments array. Speaker "7" shows as
        // "Speaker 7" while "Bo" is shown as is.
        QTest::newRow("legacy edit") << QStringList{"-o", "-", "-"}
                                     << QByteArray(R"({"speaker":"7","tokens":[{"t":"ok","s":1}]})") << 0
                                     << "Speaker 7: ok";
        QTest::newRow("unknown format") << QStringList{"-f", "pdf", "-o", "-", "-"} << result << 2
                                        << "parlonix-export: Unknown format: pdf";
        QTest::newRow("not JSON") << QStringList{"-o", "-", "-"} << QByteArray("{\"tokens\":[") << 1
                                  << "parlonix-export: standard input is not valid JSON";
        QTest::newRow("not a transcript") << QStringList{"-o", "-", "-"} << QByteArray(R"({"a":1})") << 1
                                          << "parlonix-export: standard input is neither";
        QTest::newRow("no words") << QStringList{"-o", "-", "-"}
                                  << QByteArray(R"({"tokens":[{"text":"  "}]})") << 1
                                  << "parlonix-export: standard input has no transcript text";
        QTest::newRow("missing file") << QStringList{"/nonexistent/x.json"} << QByteArray() << 1
                                      << "parlonix-export: cannot read /nonexistent/x.json";
        QTest::newRow("several formats to stdout") << QStringList{"-f", "txt,csv", "-o", "-", "-"} << result
                                                   << 2 << "parlonix-export: several formats need a folder";
        QTest::newRow("no input") << QStringList{} << QByteArray() << 2
                                  << "parlonix-export: expected exactly one";
    }
    // A success must print exactly the expected text with an empty standard error. A failure must
    // begin its error with the expected text and print nothing to standard output.
    void commandLine() {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, input);
        QFETCH(int, exitCode);
        QFETCH(QString, output);
        const Run r = run(m_exporter, args, input);
        QCOMPARE(r.exitCode, exitCode);
        if (exitCode == 0) {
            QCOMPARE(QString::fromUtf8(r.out), output);
            QCOMPARE(r.err, QByteArray());
        } else {
            QVERIFY2(QString::fromUtf8(r.err).startsWith(output), r.err.constData());
            QCOMPARE(r.out, QByteArray());
        }
    }

    // Files are mapped rather than read: a text that ends exactly at a page boundary (the parser
    // reads ahead into the zero page after it), an empty file, a folder and a file given twice
    // in one run.
    void inputFiles_data() {
        // %1 in an error is replaced by the input's path.
        QTest::addColumn<QByteArray>("content"); // a file's content; empty for a folder
        QTest::addColumn<bool>("folder");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("output"); // standard output, or the start of the error
        // Padded to exactly 4096 bytes: the x's fill all but the two closing bytes '"' and '}'.
        QByteArray pageLong =
            "{\"tokens\":[{\"text\":\" Hi\",\"speaker\":\"1\"},{\"text\":\"!\"}],\"pad\":\"";
        pageLong += QByteArray(4096 - pageLong.size() - 2, 'x') + "\"}";
        QTest::newRow("text up to a page boundary") << pageLong << false << 0 << "Speaker 1: Hi!";
        QByteArray number = "{\"tokens\":[{\"text\":\" Hi\",\"start_ms\":1}],\"n\":";
        // Padded with spaces so "1e5}" takes the last four of 8192 bytes, ending the number at the
        // second page's end.
        number += QByteArray(8192 - number.size() - 4, ' ') + "1e5}";
        QTest::newRow("number up to two pages") << number << false << 0 << "Hi";
        // The 20-byte prefix plus 4076 a's makes 4096 bytes ending inside an unclosed string.
        QTest::newRow("truncated at a page boundary")
            << ("{\"tokens\":[{\"text\":\"" + QByteArray(4096 - 20, 'a')) << false << 1
            << "parlonix-export: %1 is not valid JSON";
        QTest::newRow("empty file") << QByteArray() << false << 1 << "parlonix-export: %1 is not valid JSON";
        QTest::newRow("folder") << QByteArray() << true << 1 << "parlonix-export: %1 is a folder";
    }
    void inputFiles() {
        QFETCH(QByteArray, content);
        QFETCH(bool, folder);
        QFETCH(int, exitCode);
        QFETCH(QString, output);
        // Each row gets its own path, named after its data tag.
        const QString input = path(QStringLiteral("input-") + QString::fromLatin1(QTest::currentDataTag()));
        if (folder) {
            QVERIFY(QDir().mkpath(input));
        } else {
            QFile f(input);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Checks that every byte was written, so each page boundary falls where the row
            // intends.
            QCOMPARE(f.write(content), content.size());
        }
        const Run r = run(m_exporter, {QStringLiteral("-o"), QStringLiteral("-"), input});
        QCOMPARE(r.exitCode, exitCode);
        if (exitCode == 0) {
            QCOMPARE(QString::fromUtf8(r.out), output);
        } else {
            QVERIFY2(QString::fromUtf8(r.err).startsWith(output.arg(input)), r.err.constData());
        }
    }

    void detailTranscriptionChoice() {
        // The default is the first transcription that is not a translation; --transcription picks
        // another; an unknown id fails and names the ones there are.
        Run r = run(m_exporter, {QStringLiteral("-o"), QStringLiteral("-"), m_detailPath});
        // Without --transcription, the translation t-2 is skipped although it comes first. The
        // text after the first segment begins with the saved speaker name.
        QCOMPARE(r.exitCode, 0);
        QVERIFY2(r.out.startsWith("Speaker 1: Hello,\"quoted\" world&<b> Časovni 😀 paid $5.\n\nAnna"), r.out);
        r = run(m_exporter, {QStringLiteral("--transcription"), QStringLiteral("t-2"), QStringLiteral("-o"),
                             QStringLiteral("-"), m_detailPath});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out, QByteArray("Speaker 1: Hallo"));
        // An unknown id fails with exit 1 before anything is written and names the ids in array
        // order.
        r = run(m_exporter, {QStringLiteral("--transcription"), QStringLiteral("zz"), m_detailPath});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains("has no transcription zz (it has: t-2, t-1)"), r.err.constData());
        // A file written to a named path is the renderer's output byte for byte.
        const QString target = path(QStringLiteral("named.bin"));
        // -o with a file path writes to that path, not into a folder.
        r = run(m_exporter,
                {QStringLiteral("-f"), QStringLiteral("docx"), QStringLiteral("-o"), target, m_detailPath});
        QCOMPARE(r.exitCode, 0);
        QFile f(target);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), renderLocalExport(m_doc, m_title, QStringLiteral("docx")).bytes);
        // The same detail from standard input (read, not mapped) gives the same file.
        QFile detail(m_detailPath);
        QVERIFY(detail.open(QIODevice::ReadOnly));
        // The title here can only come from the detail's FileName, since no --title is given.
        r = run(m_exporter,
                {QStringLiteral("-f"), QStringLiteral("json"), QStringLiteral("-o"), QStringLiteral("-"),
                 QStringLiteral("-")},
                detail.readAll());
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out, renderLocalExport(m_doc, m_title, QStringLiteral("json")).bytes);
    }
};

// Runs the tests without a GUI application; they only start processes and write files.
QTEST_GUILESS_MAIN(TestExportReaders)
#include "tst_export_readers.moc"
