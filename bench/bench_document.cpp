// The transcript document on a three-hour meeting (about 30,000 recognition tokens, carried in
// the detail response as an escaped JSON string): loading the detail and building the document,
// saving and reloading the edit, and rendering every export format. Peak memory is printed at
// the end.
#include "data/export/LocalExport.h"
#include "data/models/EditDoc.h"
#include "data/models/TranscriptDetail.h"

#include "ProcStatus.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

using namespace parlonix;

using parlonix::bench::procStatusKb;

namespace {

// The environment variable wins over the directory compiled in as PARLONIX_FIXTURES_DIR, so
// fixtures can be read from elsewhere without rebuilding.
QString fixture(const char *name) {
    QString dir = qEnvironmentVariable("PARLONIX_FIXTURES_DIR");
    if (dir.isEmpty()) dir = QStringLiteral(PARLONIX_FIXTURES_DIR);
    return dir + QLatin1Char('/') + QLatin1String(name);
}

// Expects the bytes to parse, because the parser's optional result is dereferenced directly.
TranscriptDetail loadDetail(const QByteArray &bytes) { return *TranscriptDetail::fromResponseBytes(bytes); }

} // namespace

// The raw bytes, the parsed detail and its document are set up once in initTestCase and shared by
// the benchmarks. If the fixture is missing, the whole case is skipped.
class BenchDocument : public QObject {
    Q_OBJECT

    QByteArray m_detailBytes;
    TranscriptDetail m_detail;
    EditDoc m_doc;

private Q_SLOTS:
    void initTestCase() {
        QFile f(fixture("meeting-3h.detail.json"));
        if (!f.open(QIODevice::ReadOnly)) QSKIP("meeting-3h.detail.json not found");
        m_detailBytes = f.readAll();
        m_detail = loadDetail(m_detailBytes);
        // Built from the transcription the detail picks, as the editor does. It is reused by the
        // save, reload and render benchmarks.
        m_doc = chooseEditDoc(*m_detail.pickTranscription());
        qsizetype words = 0;
        for (const EditSegment &seg : m_doc.segments)
            words += qsizetype(seg.tokens.size());
        // Reports the resident size while the bytes, the detail and the document are all held,
        // before any benchmark runs.
        qInfo("detail %lld bytes, %lld segments, %lld words; resident after loading: %lld kB",
              qlonglong(m_detailBytes.size()), qlonglong(m_doc.segments.size()), qlonglong(words),
              qlonglong(procStatusKb("VmRSS:")));
        QStringList sizes;
        // Each format is rendered once to report its size in whole kB, with integer division
        // rounding down. The render benchmark repeats these same calls.
        for (const char *f : {"txt", "html", "csv", "json", "srt", "vtt", "docx"})
            sizes << QStringLiteral("%1 %2 kB")
                         .arg(QLatin1String(f))
                         .arg(renderLocalExport(m_doc, QStringLiteral("Board meeting"), QLatin1String(f))
                                  .bytes.size() /
                              1024);
        qInfo("export sizes: %s", qPrintable(sizes.join(QStringLiteral(", "))));
    }

    // What the editor does when it opens the recording: parse the response, then build the shown
    // transcription's document.
    void detailParseAndBuild() {
        QBENCHMARK {
            const TranscriptDetail detail = loadDetail(m_detailBytes);
            const EditDoc doc = chooseEditDoc(*detail.pickTranscription());
            QVERIFY(!doc.isEmpty());
        }
    }

    // The parts of it.
    void detailRecords() {
        QBENCHMARK { QVERIFY(TranscriptDetail::fromResponseBytes(m_detailBytes)); }
    }
    void resultToDocument() {
        // Measures only the picked transcription's result string, so the detail parse is not part
        // of the figure.
        const QString &result = *m_detail.pickTranscription()->transcriptResult;
        QBENCHMARK { QVERIFY(EditDoc::fromTranscriptResult(result)); }
    }
    void translationToDocument() {
        // The second transcription is taken as the translation, so the fixture must hold at least
        // two.
        const TranscriptionItem &translation = m_detail.transcriptions.at(1);
        QBENCHMARK { QVERIFY(!chooseEditDoc(translation).isEmpty()); }
    }

    // The same through Qt's JSON tree (the reference readers), for comparison.
    void treeDetailJsonParse() {
        QBENCHMARK { QVERIFY(QJsonDocument::fromJson(m_detailBytes).isObject()); }
    }
    void treeDetailRecords() {
        const QJsonObject root = QJsonDocument::fromJson(m_detailBytes).object();
        QBENCHMARK { QVERIFY(TranscriptDetail::fromResponse(root)); }
    }
    void treeResultJsonParse() {
        // The UTF-8 conversion happens outside the loop, so only the tree parse is timed.
        const QByteArray result = m_detail.pickTranscription()->transcriptResult->toUtf8();
        QBENCHMARK { QVERIFY(QJsonDocument::fromJson(result).isObject()); }
    }
    void treeResultToDocument() {
        const QByteArray result = m_detail.pickTranscription()->transcriptResult->toUtf8();
        QBENCHMARK { QVERIFY(detail::transcriptResultViaTree(result)); }
    }

    // Save and reload of the edit document.
    void editJsonWrite() {
        QBENCHMARK { QVERIFY(!m_doc.toJsonString().isEmpty()); }
    }
    void editJsonRead() {
        const QString json = m_doc.toJsonString();
        QBENCHMARK { QVERIFY(EditDoc::fromEditJson(json)); }
    }
    void treeEditJsonRead() {
        const QByteArray json = m_doc.toJson();
        QBENCHMARK { QVERIFY(detail::editJsonViaTree(json)); }
    }
    // A recording whose transcription has a saved edit: the editor reads the edit, not the result.
    void detailWithEditParseAndBuild() {
        // Works on a copy of the bytes: the first "EditJson":null is replaced by the edit document
        // as a JSON string literal.
        QByteArray withEdit = m_detailBytes;
        const QByteArray marker = "\"EditJson\":null";
        const qsizetype at = withEdit.indexOf(marker);
        QVERIFY(at >= 0);
        // Wrapping the string in a one-element array and cutting off the brackets leaves it quoted
        // and escaped: ["{...}"] becomes "{...}".
        const QByteArray editString =
            QJsonDocument(QJsonArray{m_doc.toJsonString()}).toJson(QJsonDocument::Compact);
        withEdit.replace(at, marker.size(), "\"EditJson\":" + editString.mid(1, editString.size() - 2));
        QBENCHMARK {
            const TranscriptDetail detail = loadDetail(withEdit);
            QVERIFY(detail.pickTranscription()->editJson);
            QVERIFY(!chooseEditDoc(*detail.pickTranscription()).isEmpty());
        }
    }

    // Adds one row per export format, named by the format, so each shows as its own benchmark.
    void render_data() {
        QTest::addColumn<QString>("format");
        for (const char *f : {"txt", "html", "csv", "json", "srt", "vtt", "docx"})
            QTest::newRow(f) << QString(f);
    }
    void render() {
        QFETCH(QString, format);
        QBENCHMARK {
            QVERIFY(!renderLocalExport(m_doc, QStringLiteral("Board meeting"), format).bytes.isEmpty());
        }
    }

    // VmHWM is the peak over the whole run, so it includes the parses and renders of every
    // benchmark above.
    void cleanupTestCase() {
        qInfo("peak resident memory (VmHWM): %lld kB", qlonglong(procStatusKb("VmHWM:")));
    }
};

// Runs the test object on a QCoreApplication, with no GUI application.
QTEST_GUILESS_MAIN(BenchDocument)
#include "bench_document.moc"
