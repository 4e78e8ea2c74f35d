// The export flow against an in-process service: format picker and save dialog answered by
// script, the file written to a scratch folder, the outcome read from the notices.
#include "core/ApiException.h"
#include "core/LocaleController.h"
#include "data/api/ApiClient.h"
#include "data/api/Endpoints.h"
#include "data/api/TranscriptsApi.h"
#include "data/export/LocalExport.h"
#include "features/library/export/ExportFlow.h"
#include "platform/MemorySecureStore.h"
#include "platform/ScriptedFileDialogs.h"
#include "platform/SecureStore.h"
#include "shared/DialogService.h"
#include "shared/ToastController.h"
#include "support/StubServer.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace parlonix;
using test::RecordedRequest;
using test::StubResponse;

namespace {

// The paths the stub server routes on and that requestsTo filters by, so each test can count how
// often the export and the single-transcript detail were asked for.
const QString kExport = QString::fromLatin1(endpoints::kTranscriptsExport);
const QString kSingle = QString::fromLatin1(endpoints::kTranscriptsSingle);

// Builds edit JSON with one segment holding one token whose text is the given word. The stub's
// detail bodies and the tests' expected renders both come from it, so the device's output and the
// expectation start from the same text.
QString editJson(const QString &word) {
    const QJsonObject token{{"id", "a"}, {"idx", 0}, {"t", word}, {"s", 0.0}, {"e", 0.5}};
    const QJsonObject segment{
        {"id", "seg-1"}, {"speaker", "1"}, {"start", 0.0}, {"end", 0.5}, {"tokens", QJsonArray{token}}};
    return QString::fromUtf8(QJsonDocument(QJsonObject{{"segments", QJsonArray{segment}}}).toJson());
}

// Dereferences the parsed result directly, so it relies on editJson always producing JSON that
// fromEditJson accepts.
EditDoc docOf(const QString &word) { return *EditDoc::fromEditJson(editJson(word)); }

// An empty word leaves EditJson out entirely, which is how the "no words" row gives a
// transcription with nothing to render.
QJsonObject transcription(const QString &id, bool translation, const QString &word) {
    QJsonObject t{{"RecordID", id}, {"IsTranslation", translation}};
    if (!word.isEmpty()) t.insert("EditJson", editJson(word));
    return t;
}

// Wraps the transcriptions under "res" with a fixed record id and the file name "Board meeting".
// The fallback tests expect saved names built from this title rather than the title passed to run.
QByteArray detailBody(const QJsonArray &transcriptions) {
    const QJsonObject res{
        {"RecordID", "rec-1"}, {"FileName", "Board meeting"}, {"Transcriptions", transcriptions}};
    return QJsonDocument(QJsonObject{{"res", res}}).toJson(QJsonDocument::Compact);
}

// The whole flow with its service, dialogs and notices.
struct Harness {
    // Members are initialised in declaration order: api needs server's origin, transcripts needs
    // api, and flow needs the four objects above it. Moving a line up would hand them
    // unconstructed objects.
    test::StubServer server;
    ApiClient api{server.origin()};
    TranscriptsApi transcripts{api};
    DialogService dialogs;
    ToastController toasts;
    ScriptedFileDialogs files;
    ExportFlow flow{transcripts, dialogs, toasts, files};
    QTemporaryDir scratch;
    // Defaults to docx, so tests that never set pick expect .docx names such as "transcript.docx".
    std::optional<QString> pick = QStringLiteral("docx"); // the picker's answer; absent: closed
    QStringList pickerTitles;
    int pickerWidth = 0;
    // By default the export endpoint fails with 500 and the detail holds one original
    // transcription "hello". A bare run therefore goes down the device-rendering fallback.
    StubResponse exportAnswer{500, R"({"error":"boom"})", "application/json", {}};
    QByteArray detail = detailBody({transcription("t-1", false, "hello")});

    Harness() {
        // Answers every dialog at once. It records the title and width, then finishes with the
        // scripted format, or with an empty QVariant, which the flow treats as the picker being
        // closed.
        QObject::connect(&dialogs, &DialogService::requested, &dialogs, [this](DialogRequest *request) {
            pickerTitles.append(request->title());
            pickerWidth = request->maxWidth();
            request->finish(pick ? QVariant(*pick) : QVariant());
        });
        // Routes by path alone: export and detail get their configured answers, and anything else
        // gets a 404.
        server.handler = [this](const RecordedRequest &r) {
            if (r.path() == kExport) return exportAnswer;
            if (r.path() == kSingle) return StubResponse::json(detail);
            return StubResponse{404, {}, "text/plain", {}};
        };
    }
    QString savePath(const QString &name = QStringLiteral("out.bin")) const { return scratch.filePath(name); }
    void run(const QString &title, const QString &recordId, std::optional<EditDoc> doc = {},
             const QString &transcriptionId = {}, QObject *context = nullptr) {
        // The context object is what screenClosedMeanwhile destroys mid-flight. Other tests pass
        // null.
        test::runTask(flow.run(context, title, recordId, std::move(doc), transcriptionId));
    }
    // Aborts the whole run unless exactly one notice was shown, so every caller also asserts that
    // nothing was reported twice.
    const ToastData &onlyToast() const {
        if (toasts.toasts().size() != 1) qFatal("expected one notice, got %d", int(toasts.toasts().size()));
        return toasts.toasts().front();
    }
    // Yields an empty array when the file cannot be opened, so a missing file compares equal to an
    // empty body.
    QByteArray saved(const QString &name = QStringLiteral("out.bin")) const {
        QFile f(savePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

} // namespace

class TestExportFlow : public QObject {
    Q_OBJECT
    MemorySecureStore m_store;
    // Held by pointer because it is built in initTestCase, after the store member exists.
    std::unique_ptr<LocaleController> m_locale;

private Q_SLOTS:
    // The English string table, so labels and titles read as the user sees them.
    void initTestCase() { m_locale = std::make_unique<LocaleController>(m_store, QStringList{"en-US"}); }

    // The query goes out in the service's order, and empty ids are left out.
    void exportQueryOrder_data() {
        // Query parameters are expected in service order: transcriptionId, then recordID, then
        // format.
        QTest::addColumn<QString>("recordId");
        QTest::addColumn<QString>("transcriptionId");
        QTest::addColumn<QString>("query");
        // The space in "rec 1" must appear percent-encoded as %20, because the query is compared
        // in fully encoded form.
        QTest::newRow("both") << "rec 1"
                              << "t-1"
                              << "transcriptionId=t-1&recordID=rec%201&format=srt";
        QTest::newRow("record only") << "rec-1"
                                     << ""
                                     << "recordID=rec-1&format=srt";
        QTest::newRow("neither") << ""
                                 << ""
                                 << "format=srt";
    }
    // Calls TranscriptsApi directly, with no picker or dialogs, so only the request shape and the
    // returned bytes are checked.
    void exportQueryOrder() {
        QFETCH(QString, recordId);
        QFETCH(QString, transcriptionId);
        QFETCH(QString, query);
        Harness h;
        h.exportAnswer = {200, "data", "application/octet-stream", {}};
        const ExportResult result = test::runTask(h.transcripts.exportFile("srt", recordId, transcriptionId));
        QCOMPARE(result.bytes, QByteArray("data"));
        QCOMPARE(h.server.requestsTo(kExport).size(), 1);
        // Exactly one request, compared as its encoded query string, so order and escaping both
        // matter.
        QCOMPARE(h.server.requestsTo(kExport)[0].url.query(QUrl::FullyEncoded), query);
    }

    // From the library, the service's file is saved under the name its header suggests.
    void serverFileSaved_data() {
        // Each row gives the Content-Disposition value and the name the save dialog should be
        // offered.
        QTest::addColumn<QByteArray>("disposition");
        QTest::addColumn<QString>("suggested");
        QTest::newRow("quoted, spaces")
            << QByteArray(R"(attachment; filename="Board meeting 2024.docx")") << "Board meeting 2024.docx";
        // Without a usable filename the suggestion falls back to "transcript" plus the picked
        // extension, docx here.
        QTest::newRow("no header") << QByteArray() << "transcript.docx";
        QTest::newRow("unquoted") << QByteArray("attachment; filename=notes.docx") << "notes.docx";
        QTest::newRow("no match") << QByteArray("inline") << "transcript.docx";
        // A name is only a name: folder parts cannot steer the save dialog.
        QTest::newRow("folders dropped")
            << QByteArray(R"(attachment; filename="../../etc/x.docx")") << "x.docx";
        // "../" leaves nothing once folder parts are stripped, so the default name is used.
        QTest::newRow("only folders") << QByteArray(R"(attachment; filename="../")") << "transcript.docx";
    }
    void serverFileSaved() {
        QFETCH(QByteArray, disposition);
        QFETCH(QString, suggested);
        Harness h;
        // The explicit length keeps the body exactly these 14 bytes, and the saved file is
        // compared byte for byte against it.
        h.exportAnswer = {200, QByteArray("PK\x03\x04 word file", 14), "application/octet-stream", {}};
        if (!disposition.isEmpty()) h.exportAnswer.headers.append({"Content-Disposition", disposition});
        // One scripted save answer. The scratch path is chosen whatever name is suggested.
        h.files.answers = {h.savePath()};
        h.run("Board meeting", "rec-1");

        // Exactly one picker, with the English title and a width of 380, confirms the format was
        // asked once.
        QCOMPARE(h.pickerTitles, QStringList{"Export transcript"});
        QCOMPARE(h.pickerWidth, 380);
        // asked logs each dialog as "save:" plus the suggested name, so this checks both that one
        // save dialog opened and what it proposed.
        QCOMPARE(h.files.asked, QStringList{"save:" + suggested});
        QCOMPARE(h.saved(), h.exportAnswer.body);
        // A successful service export must not also fetch the detail for a device render.
        QVERIFY(h.server.requestsTo(kSingle).isEmpty());
        QCOMPARE(h.onlyToast().type, ToastType::Success);
        QCOMPARE(h.onlyToast().message, "Exported " + suggested);
        QCOMPARE(h.onlyToast().title, QStringLiteral("Export"));
    }

    // Which service failures the device's own rendering covers, and which it must not hide.
    void serviceFailure_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("fallsBack");
        QTest::addColumn<QString>("message");
        // 500 and 404 fall back to rendering on the device, so their message column goes unused.
        QTest::newRow("500") << 500 << true << "";
        QTest::newRow("404") << 404 << true << "";
        // 402 shows a fixed message rather than the body's "nope", while 401 and 403 pass the
        // service's error text through.
        QTest::newRow("402") << 402 << false
                             << "ApiException(402): Out of minutes or no active subscription.";
        QTest::newRow("401") << 401 << false << "ApiException(401): nope";
        QTest::newRow("403") << 403 << false << "ApiException(403): nope";
    }
    void serviceFailure() {
        QFETCH(int, status);
        QFETCH(bool, fallsBack);
        QFETCH(QString, message);
        Harness h;
        h.exportAnswer = {status, R"({"error":"nope"})", "application/json", {}};
        h.files.answers = {h.savePath()};
        h.run("Row title", "rec-1");

        // The detail is fetched only on the fallback path, and then exactly once.
        QCOMPARE(h.server.requestsTo(kSingle).size(), fallsBack ? 1 : 0);
        if (fallsBack) {
            // Named after the recording's title in the detail, not the title handed in.
            const LocalExportFile expected = renderLocalExport(docOf("hello"), "Board meeting", "docx");
            QCOMPARE(h.files.asked, QStringList{"save:" + expected.fileName});
            QVERIFY(expected.fileName.startsWith("Board"));
            QCOMPARE(h.saved(), expected.bytes);
            QCOMPARE(h.onlyToast().message, "Exported " + expected.fileName);
        } else {
            QVERIFY(h.files.asked.isEmpty());
            QCOMPARE(h.onlyToast().type, ToastType::Error);
            QCOMPARE(h.onlyToast().title, QStringLiteral("Export failed"));
            QCOMPARE(h.onlyToast().message, message);
        }
    }

    // The transcription the fallback renders, and its own failures.
    void fallbackChoice_data() {
        QTest::addColumn<QByteArray>("detail");
        QTest::addColumn<QString>("recordId");
        QTest::addColumn<QString>("transcriptionId");
        QTest::addColumn<QString>("word"); // the rendered word, or empty for a failure
        QTest::addColumn<QString>("failure");
        // Two originals, used to show that an explicit id picks the second and an unknown id picks
        // the first.
        const QByteArray two =
            detailBody({transcription("t-1", false, "first"), transcription("t-2", false, "second")});
        // With no original present, the first translation is rendered.
        QTest::newRow("translations only: the first")
            << detailBody({transcription("x-1", true, "uno"), transcription("x-2", true, "due")}) << "rec-1"
            << ""
            << "uno"
            << "";
        // An original wins even when a translation is listed before it.
        QTest::newRow("the original before translations")
            << detailBody({transcription("x-1", true, "uno"), transcription("t-1", false, "one")}) << "rec-1"
            << ""
            << "one"
            << "";
        QTest::newRow("the given transcription") << two << "rec-1"
                                                 << "t-2"
                                                 << "second"
                                                 << "";
        QTest::newRow("unknown id: the first original") << two << "rec-1"
                                                        << "t-9"
                                                        << "first"
                                                        << "";
        // An empty record id fails as not found, and no save dialog opens.
        QTest::newRow("no recording") << two << ""
                                      << ""
                                      << ""
                                      << "ApiException(-): Transcript not found.";
        // Having no transcriptions and having a transcription without EditJson give the same
        // failure text.
        QTest::newRow("no transcriptions") << detailBody({}) << "rec-1"
                                           << ""
                                           << ""
                                           << "ApiException(-): Transcript has no text to export.";
        QTest::newRow("no words") << detailBody({transcription("t-1", false, "")}) << "rec-1"
                                  << ""
                                  << ""
                                  << "ApiException(-): Transcript has no text to export.";
        // A detail body without "res" is reported as not found.
        QTest::newRow("detail fails") << QByteArray(R"({"nothing":1})") << "rec-1"
                                      << ""
                                      << ""
                                      << "ApiException(-): Transcript not found.";
    }
    void fallbackChoice() {
        QFETCH(QByteArray, detail);
        QFETCH(QString, recordId);
        QFETCH(QString, transcriptionId);
        QFETCH(QString, word);
        QFETCH(QString, failure);
        Harness h;
        h.detail = detail;
        // txt, so the expected bytes come from rendering the chosen word as text.
        h.pick = QStringLiteral("txt");
        h.files.answers = {h.savePath()};
        // An empty editor document behaves as the library does, with the editor's transcription.
        h.run("Editor title", recordId,
              transcriptionId.isEmpty() ? std::nullopt : std::optional<EditDoc>(EditDoc{}), transcriptionId);
        // value(0) yields an empty request if none was sent, which would make the comparison fail
        // rather than crash.
        if (!transcriptionId.isEmpty())
            QCOMPARE(h.server.requestsTo(kExport).value(0).query().queryItemValue("transcriptionId"),
                     transcriptionId);
        if (word.isEmpty()) {
            QCOMPARE(h.onlyToast().type, ToastType::Error);
            QCOMPARE(h.onlyToast().message, failure);
            QVERIFY(h.files.asked.isEmpty());
            // On failure nothing is written at the chosen path.
            QVERIFY(!QFile::exists(h.savePath()));
        } else {
            // The fallback names and renders from the detail's title, so "Board meeting" is used
            // instead of "Editor title".
            QCOMPARE(h.saved(), renderLocalExport(docOf(word), "Board meeting", "txt").bytes);
            QCOMPARE(h.onlyToast().type, ToastType::Success);
        }
    }

    // The editor's words are rendered on the device without asking the service.
    void editorDocument_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("format");
        // A title with a colon, slash and question mark must still yield a plain file name, which
        // the checks below verify.
        QTest::newRow("title") << "Q3: plan/review?"
                               << "srt";
        // A whitespace-only title is expected to fall back to "transcript".
        QTest::newRow("blank title") << "   "
                                     << "html";
    }
    void editorDocument() {
        QFETCH(QString, title);
        QFETCH(QString, format);
        Harness h;
        h.pick = format;
        h.files.answers = {h.savePath()};
        // A non-empty document is passed, so no request reaches the server at all.
        h.run(title, "rec-1", docOf("edited"), "t-1");
        const LocalExportFile expected =
            renderLocalExport(docOf("edited"), title.trimmed().isEmpty() ? "transcript" : title, format);
        QVERIFY(h.server.requests.isEmpty());
        QVERIFY(expected.fileName.endsWith("." + format));
        QVERIFY(!expected.fileName.contains('/') && !expected.fileName.contains(':'));
        QCOMPARE(h.files.asked, QStringList{"save:" + expected.fileName});
        QCOMPARE(h.saved(), expected.bytes);
    }

    // Closing the picker or the save dialog ends the flow in silence.
    void cancelled_data() {
        QTest::addColumn<bool>("pickerClosed");
        QTest::newRow("picker") << true;
        QTest::newRow("save dialog") << false;
    }
    void cancelled() {
        QFETCH(bool, pickerClosed);
        Harness h;
        // Resetting pick closes the picker. The save answer of nullopt closes the save dialog in
        // the other row.
        if (pickerClosed) h.pick.reset();
        h.files.answers = {std::nullopt};
        h.run("Board meeting", "rec-1", docOf("x"));
        // Closing the picker must stop the flow before any save dialog opens.
        QCOMPARE(h.files.asked.size(), pickerClosed ? 0 : 1);
        QVERIFY(h.toasts.toasts().isEmpty());
        // Nothing, not even a partial file, appears in the scratch folder.
        QVERIFY(QDir(h.scratch.path()).isEmpty());
    }

    // A write that cannot happen is reported and leaves nothing behind.
    void failedWrite_data() {
        QTest::addColumn<QString>("target"); // relative to the scratch folder
        // The target is a folder that already exists, so opening it as a file fails.
        QTest::newRow("a folder") << "folder";
        // The parent folder does not exist, so the file cannot be created.
        QTest::newRow("missing folder") << "missing/out.docx";
    }
    void failedWrite() {
        QFETCH(QString, target);
        Harness h;
        // Created for both rows, so the final listing always expects exactly this one entry.
        QVERIFY(QDir(h.scratch.path()).mkdir("folder"));
        h.files.answers = {h.savePath(target)};
        h.run("Board meeting", "rec-1", docOf("x"));
        QCOMPARE(h.onlyToast().type, ToastType::Error);
        // The failure title comes from the same string id that reads "Export failed" in English.
        QCOMPARE(h.onlyToast().title, qtTrId("exportFailed"));
        QVERIFY(h.onlyToast().message.contains(h.savePath(target)));
        // Hidden entries are listed too, so a leftover temporary file from an aborted write would
        // show up here.
        QCOMPARE(QDir(h.scratch.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{"folder"});
        QVERIFY(QDir(h.savePath("folder")).isEmpty());
    }

    // An existing file is replaced whole.
    void replacesExistingFile() {
        Harness h;
        QFile old(h.savePath());
        QVERIFY(old.open(QIODevice::WriteOnly));
        // The old file is far longer than the short render, so any leftover tail would make the
        // comparison fail.
        old.write(QByteArray(10000, 'x'));
        old.close();
        h.files.answers = {h.savePath()};
        h.pick = QStringLiteral("txt");
        h.run("t", "rec-1", docOf("short"));
        QCOMPARE(h.saved(), renderLocalExport(docOf("short"), "t", "txt").bytes);
    }

    // When the screen that asked is closed while the file is fetched, nothing more is asked or said.
    void screenClosedMeanwhile() {
        Harness h;
        auto screen = std::make_unique<QObject>();
        // This replaces the routing: the first request destroys the screen and then succeeds. The
        // by-reference capture is sound because the handler only runs inside h.run.
        h.server.handler = [&](const RecordedRequest &) {
            screen.reset();
            return StubResponse{200, "bytes", "application/octet-stream", {}};
        };
        h.files.answers = {h.savePath()};
        // No document is given, so the flow must ask the service and does so with the screen as
        // its context.
        h.run("Board meeting", "rec-1", std::nullopt, {}, screen.get());
        // One request, with no detail fetch afterwards, shows the flow stopped once its context
        // was gone.
        QCOMPARE(h.server.requests.size(), 1);
        QVERIFY(h.files.asked.isEmpty());
        QVERIFY(h.toasts.toasts().isEmpty());
    }

    // The QML form runs the same flow and tells when it has ended.
    void qmlForm() {
        Harness h;
        // The picker closes at once, so the flow ends right after asking for a format.
        h.pick.reset();
        QSignalSpy finished(&h.flow, &ExportFlow::finished);
        h.flow.exportTranscript("Board meeting", "rec-1");
        // finished may already have fired before the spy is checked; waiting is needed only if it
        // has not.
        QVERIFY(finished.count() == 1 || finished.wait());
        QCOMPARE(h.pickerTitles.size(), 1);
        QCOMPARE(h.flow.formatRows().size(), 7);
        QStringList codes;
        for (const QVariant &row : h.flow.formatRows())
            codes << row.toMap().value("code").toString();
        // Seven format codes in the picker's order, with docx first.
        QCOMPARE(codes, (QStringList{"docx", "txt", "srt", "vtt", "csv", "json", "html"}));
        QCOMPARE(ExportFlow::formatLabel("vtt"), QStringLiteral("WebVTT (.vtt)"));
        // An unknown code is returned unchanged as its own label.
        QCOMPARE(ExportFlow::formatLabel("odt"), QStringLiteral("odt"));
    }
};

// Runs the tests with a non-GUI application object, since dialogs and notices are answered by
// script.
QTEST_GUILESS_MAIN(TestExportFlow)
#include "tst_exportflow.moc"
