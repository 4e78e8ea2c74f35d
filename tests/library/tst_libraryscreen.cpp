// The library screen's flows without clicking: search debounce, selection, AI title, download,
// delete one, bulk delete, combine, and the folder and tag dialogs' flows, with the notices and
// confirmations they show, against an in-process service.
#include "app/AppRoot.h"
#include "core/Json.h"
#include "data/api/Endpoints.h"
#include "data/auth/AuthController.h"
#include "data/auth/IdentityClient.h"
#include "data/library/FilteredLibraryModel.h"
#include "data/library/TranscriptCache.h"
#include "features/library/FolderActions.h"
#include "features/library/LibraryFamily.h"
#include "features/library/LibraryScreenController.h"
#include "features/library/ManageTagsSession.h"
#include "features/library/upload/UploadFlow.h"
#include "platform/MemorySecureStore.h"
#include "platform/RecordingUrlOpener.h"
#include "platform/SecureStore.h"
#include "support/AdaIdentity.h"
#include "support/EnglishTable.h"
#include "support/StubServer.h"
#include "support/TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>

using namespace parlonix;
using test::RecordedRequest;
using test::StubResponse;

namespace {

// Turns an endpoint constant into a QString, so the same value works as a key in `answers` and as
// the argument to `requestsTo`.
QString path(const char *p) { return QString::fromLatin1(p); }

// A signed-in application whose service answers each path from `answers` (404 otherwise) and
// whose confirmations answer `confirmAnswer`.
struct App {
    // The stub's handler reads `answers` at request time, so a test can insert a new answer
    // between calls and the next request sees it.
    test::StubServer server;
    // Each key is a request path and each value is a status and body. `QHash::insert` replaces an
    // existing key, which is how tests swap one path's answer mid-test.
    QHash<QString, std::pair<int, QByteArray>> answers;
    QTemporaryDir scratch;
    // Declared after `server` and `scratch`, so it is destroyed before them and the application
    // never outlives its service or its storage folder.
    std::unique_ptr<AppRoot> root;
    // Non-owning; the opener itself belongs to the platform inside `root` and lives as long as
    // `root` does.
    RecordingUrlOpener *urls = nullptr;
    // Read on every confirmation request, so setting it after construction changes how later
    // confirmations are answered.
    bool confirmAnswer = true;
    // Collects the title of every confirmation shown, in order, whether it was accepted or
    // declined.
    QStringList confirmTitles;

    explicit App(bool signedIn = true) {
        // The default library holds three recordings, a, b and c. Only c's location ends in the
        // storage-root marker, which the download test relies on.
        answers.insert(
            path(endpoints::kTranscripts),
            {200, "{\"res\":[{\"recordID\":\"a\",\"fileName\":\"A\"},{\"recordID\":\"b\",\"fileName\":\"B\"},"
                  " {\"recordID\":\"c\",\"fileName\":\"C\",\"fileLocation\":\"https://s/c/$root\"}]}"});
        answers.insert(path(endpoints::kFolders), {200, "{\"res\":[]}"});
        answers.insert(path(endpoints::kTags),
                       {200, "{\"res\":[{\"recordID\":\"t1\"},{\"recordID\":\"t2\"}]}"});
        // The handler captures `this`, so it stays valid only while this App exists. It matches on
        // the path alone, so the query string never selects an answer.
        server.handler = [this](const RecordedRequest &r) {
            const auto it = answers.constFind(r.path());
            // Any path the test has not listed gets a 404 with an empty body.
            if (it == answers.constEnd()) return StubResponse{404, {}, "text/plain", {}};
            // `StubResponse::json` takes the body first and the status second, the reverse of the
            // pair's order.
            return StubResponse::json(it->second, it->first);
        };
        Platform platform = Platform::inMemory(scratch.path());
        // The raw pointer is taken before the opener is moved into the platform, so the test can
        // still read which URLs were opened.
        auto opener = std::make_unique<RecordingUrlOpener>();
        urls = opener.get();
        platform.urls = std::move(opener);
        // Seeding a refresh token starts the application signed in; with `signedIn` false the
        // store stays empty.
        if (signedIn)
            static_cast<MemorySecureStore *>(platform.secureStore.get())
                ->entries.insert(QStringLiteral("qx_refresh_token"), QStringLiteral("rt"));
        AppConfig config = AppConfig::fromBuild();
        // Every request the application makes goes to the stub instead of the origin from the
        // build configuration.
        config.serviceOrigin = server.origin();
        root = std::make_unique<AppRoot>(std::move(platform), config);
        root->setIdentityClient(std::make_unique<test::AdaIdentity>());
        // Connected before the waits below, so confirmations raised during start-up are answered
        // too. Each request is finished inside the slot with the current `confirmAnswer`.
        QObject::connect(root->dialogs(), &DialogService::requested, root.get(),
                         [this](DialogRequest *request) {
                             confirmTitles << request->title();
                             request->finish(confirmAnswer);
                         });
        AuthController *auth = root->authController();
        // Authentication counts as settled once it reaches either final state, signed in or signed
        // out.
        const auto settled = [auth] {
            return auth->kind() == AuthState::AuthAuthenticated ||
                   auth->kind() == AuthState::AuthUnauthenticated;
        };
        // Waits at most 50 × 20 ms = 1 s and stops early once settled. The loop does not fail if
        // it times out; later checks would catch that.
        for (int i = 0; i < 50 && !settled(); ++i)
            QTest::qWait(20);
        LibraryController *library = root->libraryController();
        // Then waits up to 100 × 20 ms = 2 s for the first library load to leave Loading, so tests
        // start with the three default rows in place.
        for (int i = 0; i < 100 && library->status() == LibraryController::Loading; ++i)
            QTest::qWait(20);
    }

    // Record ids in the library controller's current order; tests use it to see which rows a
    // delete removed.
    QStringList ids() const {
        QStringList out;
        for (const auto &i : root->libraryController()->state().items)
            out << i.recordId;
        return out;
    }
    // Parses the body of the latest request to `p`. It returns an empty object when there was no
    // request, so a comparison fails instead of reading past the end.
    QJsonObject lastBody(const char *p) const {
        const auto requests = server.requestsTo(path(p));
        return requests.isEmpty() ? QJsonObject() : QJsonDocument::fromJson(requests.last().body).object();
    }
    // Tests take this count before and after an action; a difference of one shows that the action
    // reloaded that resource.
    int count(const char *p) const { return static_cast<int>(server.requestsTo(path(p)).size()); }
    // The newest notice as "type|title|message".
    QString notice() const {
        // The toast list holds the newest first. In aiTitle, `first()` is the error while `last()`
        // is the earlier "rename started" notice.
        const auto &t = root->toasts()->toasts();
        if (t.isEmpty()) return QString();
        return QStringLiteral("%1|%2|%3").arg(int(t.first().type)).arg(t.first().title, t.first().message);
    }
};

// Builds the expected value in the same "type|title|message" form as `App::notice`, so QCOMPARE
// prints both sides readably.
QString notice(ToastType type, const QString &title, const QString &message) {
    return QStringLiteral("%1|%2|%3").arg(int(type)).arg(title, message);
}

} // namespace

// Each slot builds its own App, so stub answers, requests and toasts never carry over from one
// test to the next.
class TestLibraryScreen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // With the English table, `qtTrId` ids resolve to English text, which lets tests compare
    // literals such as "2 files selected".
    void initTestCase() { test::useEnglishTable(); }

    // Typing quickly writes the search once, untrimmed, after the last keystroke; opening the
    // screen starts from an empty search.
    void searchDebounce() {
        App app;
        // Written before a screen is attached, to show that attaching a screen clears it.
        app.root->libraryFilters()->setSearchText(QStringLiteral("old"));
        LibraryScreenController screen;
        screen.setFamily(app.root->libraryFamily());
        QCOMPARE(app.root->libraryFilters()->searchText(), QString());
        QCOMPARE(screen.emptyText(), qtTrId("noFilesYet"));
        QSignalSpy writes(app.root->libraryFilters(), &LibraryFilters::searchTextChanged);
        // Three quick keystrokes; the check right after shows that none of them has reached the
        // filters yet.
        screen.setSearchText(QStringLiteral("m"));
        screen.setSearchText(QStringLiteral("me"));
        screen.setSearchText(QStringLiteral(" mee "));
        QCOMPARE(writes.size(), 0);
        // Exactly one write arrives within 2 s, and a further 500 ms brings none, so only the last
        // keystroke is applied.
        QVERIFY(writes.wait(2000));
        QVERIFY(!writes.wait(500));
        QCOMPARE(writes.size(), 1);
        // Surrounding spaces are kept; the filters receive exactly what was typed.
        QCOMPARE(app.root->libraryFilters()->searchText(), QStringLiteral(" mee "));
        QCOMPARE(screen.emptyText(), qtTrId("noFilesMatchYourSearch"));
    }

    // The content card's view follows the library and the filters: the list, the empty text
    // when the search matches nothing, the error after a failed load.
    void contentView() {
        App app;
        LibraryScreenController screen;
        // Before a family is attached the screen has no library to show, so it reports Loading.
        QCOMPARE(screen.contentView(), LibraryScreenController::Loading);
        QSignalSpy views(&screen, &LibraryScreenController::contentViewChanged);
        screen.setFamily(app.root->libraryFamily());
        QCOMPARE(screen.contentView(), LibraryScreenController::List);
        app.root->libraryFilters()->setSearchText(QStringLiteral("no such file"));
        QCOMPARE(screen.contentView(), LibraryScreenController::Empty);
        app.root->libraryFilters()->setSearchText(QString());
        QCOMPARE(screen.contentView(), LibraryScreenController::List);
        // Three changes: Loading to List on attach, List to Empty on the unmatched search, Empty
        // to List on clearing it.
        QCOMPARE(views.size(), 3);

        // The transcripts path now fails, so the refresh that follows ends in the Failed view.
        app.answers.insert(path(endpoints::kTranscripts), {500, R"({"error":"down"})"});
        test::runTask(app.root->libraryController()->refresh());
        QCOMPARE(screen.contentView(), LibraryScreenController::Failed);
    }

    void selection() {
        App app;
        LibraryScreenController screen;
        screen.setFamily(app.root->libraryFamily());
        screen.setSelected("c", true);
        screen.setSelected("a", true);
        // Selecting "c" a second time adds no duplicate; order of first selection is kept, giving
        // c then a.
        screen.setSelected("c", true);
        QCOMPARE(screen.selection(), (QStringList{"c", "a"}));
        QCOMPARE(screen.selectionText(), QStringLiteral("2 files selected"));
        screen.setSelected("c", false);
        QCOMPARE(screen.selectionText(), QStringLiteral("1 file selected"));
        screen.clearSelection();
        QCOMPARE(screen.selectedCount(), 0);
    }

    void bulkDelete_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<QStringList>("selection");
        QTest::addColumn<QString>("notice");
        // The "deleted" list in the answer decides which rows go. In "two of three" it names c and
        // a, so b stays and the message counts 3 − 2 = 1 failure.
        QTest::newRow("all deleted") << QByteArray("{\"deleted\":[\"c\",\"a\",\"b\"]}") << 200
                                     << QStringList() << QStringList()
                                     << notice(ToastType::Success, qtTrId("deleted2"), "3 files deleted");
        QTest::newRow("two of three")
            << QByteArray("{\"deleted\":[\"c\",\"a\"]}") << 200 << QStringList{"b"} << QStringList()
            << notice(ToastType::Error, qtTrId("error"), "1 file could not be deleted");
        // An answer of the wrong shape says nothing about what was deleted: the selection stays
        // for another try.
        QTest::newRow("odd answer") << QByteArray("[]") << 200 << QStringList{"a", "b", "c"}
                                    << QStringList{"c", "a", "b"}
                                    << notice(ToastType::Error, qtTrId("error"),
                                              qtTrId("serviceAnswerUnreadable"));
        // A failed request takes its message from the body's "error" field and keeps the selection
        // intact.
        QTest::newRow("request fails")
            << QByteArray("{\"error\":\"Locked\"}") << 409 << QStringList{"a", "b", "c"}
            << QStringList{"c", "a", "b"} << notice(ToastType::Error, qtTrId("error"), "Locked");
    }

    void bulkDelete() {
        QFETCH(QByteArray, answer);
        QFETCH(int, status);
        App app;
        app.answers.insert(path(endpoints::kTranscriptsDeleteBulk), {status, answer});
        LibraryScreenController screen;
        screen.setFamily(app.root->libraryFamily());
        // Selected in the order c, a, b; the request body below keeps that same order.
        for (const char *id : {"c", "a", "b"})
            screen.setSelected(id, true);
        test::runTask(screen.deleteSelected());
        // The confirmation title counts the selected files, 3 here.
        QCOMPARE(app.confirmTitles, QStringList{"Delete 3 files?"});
        QCOMPARE(app.lastBody(endpoints::kTranscriptsDeleteBulk),
                 (QJsonObject{{"recordIds", QJsonArray{"c", "a", "b"}}}));
        QTEST(app.ids(), "left");
        QTEST(screen.selection(), "selection");
        QTEST(app.notice(), "notice");
    }

    // Declined confirmations and a signed-out user send nothing.
    void nothingUnasked() {
        App app;
        // Every confirmation is declined from here on, so neither the bulk nor the single delete
        // may send anything.
        app.confirmAnswer = false;
        LibraryScreenController screen;
        screen.setFamily(app.root->libraryFamily());
        screen.setSelected("a", true);
        test::runTask(screen.deleteSelected());
        test::runTask(screen.deleteOne("a"));
        QCOMPARE(app.count(endpoints::kTranscriptsDeleteBulk) + app.count(endpoints::kTranscriptsDelete), 0);
        QCOMPARE(app.ids().size(), 3);

        // With no stored token nothing reaches the service, not even the first library load, and
        // no notice is shown.
        App out(false);
        LibraryScreenController other;
        other.setFamily(out.root->libraryFamily());
        test::runTask(other.deleteOne("a"));
        test::runTask(other.makeAiTitle("a"));
        test::runTask(other.downloadAudio("a", {}));
        QCOMPARE(out.server.requests.size(), 0);
        QCOMPARE(out.root->toasts()->count(), 0);
    }

    void deleteOne() {
        App app;
        app.answers.insert(path(endpoints::kTranscriptsDelete), {200, "{}"});
        LibraryScreenController screen;
        screen.setFamily(app.root->libraryFamily());
        screen.setSelected("b", true);
        // Both b and a are selected, so the check below shows that deleting a removes only a from
        // the selection.
        screen.setSelected("a", true);
        test::runTask(screen.deleteOne("a"));
        QCOMPARE(app.confirmTitles, QStringList{qtTrId("deleteAudioFile")});
        QCOMPARE(app.lastBody(endpoints::kTranscriptsDelete), (QJsonObject{{"recordId", "a"}}));
        QCOMPARE(app.ids(), (QStringList{"b", "c"}));
        QCOMPARE(screen.selection(), QStringList{"b"});
        QCOMPARE(app.notice(), notice(ToastType::Success, qtTrId("deleted2"), qtTrId("audioFileDeleted")));

        // A 402 answer maps to the out-of-minutes notice, and the library and selection stay as
        // they were.
        app.answers.insert(path(endpoints::kTranscriptsDelete), {402, "{}"});
        test::runTask(screen.deleteOne("b"));
        QCOMPARE(app.ids(), (QStringList{"b", "c"}));
        QCOMPARE(screen.selection(), QStringList{"b"});
        QCOMPARE(app.notice(), notice(ToastType::Error, qtTrId("requestFailed"), qtTrId("outOfMinutes")));
    }

    void combine() {
        App app;
        LibraryScreenController screen;
        screen.setFamily(app.root->libraryFamily());
        screen.setSelected("b", true);
        // A single selected file is rejected before any request is sent.
        test::runTask(screen.combineSelected());
        QCOMPARE(app.notice(),
                 notice(ToastType::Error, qtTrId("validationError"), qtTrId("selectAtLeast2FilesToCombine")));
        QCOMPARE(app.count(endpoints::kTranscriptsCombine), 0);

        screen.setSelected("a", true);
        // The message is read from a capitalised "Error" field, and the failure keeps both files
        // selected.
        app.answers.insert(path(endpoints::kTranscriptsCombine), {500, "{\"Error\":\"Too long\"}"});
        test::runTask(screen.combineSelected());
        QCOMPARE(app.notice(), notice(ToastType::Error, qtTrId("error"), "Too long"));
        QCOMPARE(screen.selectedCount(), 2);

        // Baseline page count, used to show that a successful combine reloads the library exactly
        // once.
        const int pages = app.count(endpoints::kTranscripts);
        app.answers.insert(path(endpoints::kTranscriptsCombine), {200, "{\"fileId\":\"n\"}"});
        test::runTask(screen.combineSelected());
        QCOMPARE(app.lastBody(endpoints::kTranscriptsCombine),
                 (QJsonObject{{"recordIds", QJsonArray{"b", "a"}}}));
        QCOMPARE(screen.selectedCount(), 0);
        QCOMPARE(app.count(endpoints::kTranscripts), pages + 1); // the library reloaded first
        QCOMPARE(app.notice(),
                 notice(ToastType::Success, qtTrId("success"), "Transcripts combined successfully"));

        screen.setSelected("a", true);
        screen.setSelected("c", true);
        // When the answer carries a "FileName", it is appended to the success message after a
        // colon.
        app.answers.insert(path(endpoints::kTranscriptsCombine), {200, "{\"FileName\":\"A + C\"}"});
        test::runTask(screen.combineSelected());
        QCOMPARE(app.notice(),
                 notice(ToastType::Success, qtTrId("success"), "Transcripts combined successfully: A + C"));
    }

    void aiTitle() {
        App app;
        LibraryScreenController screen;
        screen.setFamily(app.root->libraryFamily());
        // The editor keeps the recording's detail from an earlier visit.
        app.answers.insert(path(endpoints::kTranscriptsSingle),
                           {200, R"({"res":{"RecordID":"a","FileName":"Old name"}})"});
        // Loads a's detail into the cache, so the test can later check that a successful rename
        // drops it.
        test::runTask(app.root->transcriptCache()->transcriptDetail("a"));
        // An empty name counts as a failure. Two toasts result: the "started" notice first, then
        // the error, which is now the newest.
        app.answers.insert(path(endpoints::kTranscriptsAiTitle), {200, "{\"name\":\"\"}"});
        test::runTask(screen.makeAiTitle("a"));
        const auto &t = app.root->toasts()->toasts();
        QCOMPARE(t.size(), 2);
        QCOMPARE(t.last().message, qtTrId("aiFileRenameStarted"));
        QCOMPARE(app.notice(), notice(ToastType::Error, qtTrId("requestFailed"), "No name returned."));

        const int pages = app.count(endpoints::kTranscripts);
        // A name under the "nameResult" key is accepted, and the library reloads once.
        app.answers.insert(path(endpoints::kTranscriptsAiTitle), {200, "{\"nameResult\":\"Sync\"}"});
        test::runTask(screen.makeAiTitle("a"));
        QCOMPARE(app.count(endpoints::kTranscripts), pages + 1);
        QCOMPARE(app.notice(),
                 notice(ToastType::Success, qtTrId("fileRename"), qtTrId("fileRenameCompletedSuccessfully")));
        // Renamed: the editor's next opening reads the new title from the service.
        QVERIFY(!app.root->transcriptCache()->hasTranscriptDetail("a"));
    }

    // A recording still being transcribed is looked at again while the screen is open, and its
    // row shows it finished (with the length the service measured) once it is.
    void processingRowsAreLookedAtAgain() {
        App app;
        // Row 0 (a) is still processing and row 1 (b) is completed.
        app.answers.insert(path(endpoints::kTranscripts),
                           {200, R"({"res":[{"recordID":"a","fileName":"A","status":"processing"},)"
                                 R"({"recordID":"b","fileName":"B","status":"completed"}]})"});
        test::runTask(app.root->libraryController()->refresh());
        // Builds a detail answer for a: length 42 and one transcription whose status is the given
        // one.
        const auto detail = [](const char *status) {
            const QJsonObject transcription{{"RecordID", "t"}, {"Status", status}};
            const QJsonObject recording{{"RecordID", "a"},
                                        {"FileName", "A"},
                                        {"AudioLength", 42},
                                        {"Transcriptions", QJsonArray{transcription}}};
            return QJsonDocument(QJsonObject{{"res", recording}}).toJson(QJsonDocument::Compact);
        };
        app.answers.insert(path(endpoints::kTranscriptsSingle), {200, detail("processing")});
        // Reads the processing flag of a row in the filtered library model.
        const auto processing = [&app](int row) {
            return app.root->filteredLibrary()->index(row).data(TranscriptListModel::ProcessingRole).toBool();
        };
        QVERIFY(processing(0));
        QVERIFY(!processing(1));
        LibraryScreenController screen;
        screen.setFamily(app.root->libraryFamily());
        // Opening the screen triggers the first look at a, which still answers "processing".
        QTRY_COMPARE(app.count(endpoints::kTranscriptsSingle), 1);
        QVERIFY(processing(0));
        app.answers.insert(path(endpoints::kTranscriptsSingle), {200, detail("completed")});
        // The 20 s timeout leaves room for the next poll to arrive and see "completed".
        QTRY_VERIFY_WITH_TIMEOUT(!processing(0), 20000);
        // The 42 seconds from the detail answer show as "0m 42s".
        QCOMPARE(
            app.root->filteredLibrary()->index(0).data(TranscriptListModel::DurationLabelRole).toString(),
            u"0m 42s"_qs);
        // Only the processing recording was asked about, and no more once it was done.
        for (const RecordedRequest &r : app.server.requestsTo(path(endpoints::kTranscriptsSingle)))
            QCOMPARE(r.query().queryItemValue(u"recordID"_qs), u"a"_qs);
        // Two requests in total, one answered "processing" and one "completed"; polling stops once
        // a is done.
        QCOMPARE(app.count(endpoints::kTranscriptsSingle), 2);
    }

    void download() {
        App app;
        LibraryScreenController screen;
        screen.setFamily(app.root->libraryFamily());
        // A full web location is opened directly, without asking the service.
        test::runTask(screen.downloadAudio("a", "https://s/a.mp3"));
        QCOMPARE(app.urls->opened, QList<QUrl>{QUrl("https://s/a.mp3")});
        QCOMPARE(app.count(endpoints::kTranscriptsSingle), 0);

        // A row whose location names only the storage root asks the service.
        app.answers.insert(path(endpoints::kTranscriptsSingle),
                           {200, "{\"res\":{\"FileLocation\":\"https://s/c.mp3\"}}"});
        // The storage-root location sends one detail request, and the location read from
        // "FileLocation" is opened.
        test::runTask(screen.downloadAudio("c", "https://s/c/$root"));
        QCOMPARE(app.urls->opened.last(), QUrl("https://s/c.mp3"));
        QCOMPARE(app.count(endpoints::kTranscriptsSingle), 1);

        // An empty location produces the no-audio notice.
        app.answers.insert(path(endpoints::kTranscriptsSingle), {200, "{\"res\":{\"fileLocation\":\"\"}}"});
        test::runTask(screen.downloadAudio("c", {}));
        QCOMPARE(app.notice(), notice(ToastType::Error, qtTrId("download"), qtTrId("noAudioFileFound")));
        // A location that is no web address is not handed to the system.
        app.answers.insert(path(endpoints::kTranscriptsSingle),
                           {200, "{\"res\":{\"fileLocation\":\"file:///etc/passwd\"}}"});
        // The file URL is not opened, so the opened list still holds just the two earlier web
        // addresses.
        test::runTask(screen.downloadAudio("c", {}));
        QCOMPARE(app.urls->opened.size(), 2);
        // A 404 shows the body's "error" text under the download title.
        app.answers.insert(path(endpoints::kTranscriptsSingle), {404, "{\"error\":\"Gone\"}"});
        test::runTask(screen.downloadAudio("c", {}));
        QCOMPARE(app.notice(), notice(ToastType::Error, qtTrId("download"), "Gone"));
    }

    void loadMoreFailureIsReported() {
        App app;
        // The first page, holding only a, says more pages exist; the next page then fails.
        app.answers.insert(path(endpoints::kTranscripts),
                           {200, "{\"res\":[{\"recordID\":\"a\"}],\"hasMore\":true}"});
        test::runTask(app.root->libraryController()->refresh());
        app.answers.insert(path(endpoints::kTranscripts), {500, "{\"error\":\"down\"}"});
        LibraryScreenController screen;
        screen.setFamily(app.root->libraryFamily());
        // The failure is reported, `hasMore` stays true so the page can be tried again, and the
        // loaded rows are unchanged.
        test::runTask(screen.loadMore());
        QCOMPARE(app.notice(), notice(ToastType::Error, qtTrId("error"), "down"));
        QVERIFY(app.root->libraryController()->hasMore());
        QCOMPARE(app.ids(), QStringList{"a"});
    }

    // An accepted upload reloads the library's first page.
    void uploadRefreshesTheLibrary() {
        App app;
        const int pages = app.count(endpoints::kTranscripts);
        // The signal is emitted directly, so no upload is sent; the test then waits up to 5 s for
        // the reload.
        Q_EMIT app.root->uploadFlow()->uploadAccepted(QStringLiteral("new"));
        QTRY_COMPARE_WITH_TIMEOUT(app.count(endpoints::kTranscripts), pages + 1, 5000);
    }

    void folderFlows() {
        App app;
        FolderActions actions;
        actions.setFamily(app.root->libraryFamily());
        // A name made only of spaces is refused locally, returns false and sends no request.
        QVERIFY(!actions.submitFolderName(QStringLiteral("   ")));
        QCOMPARE(app.notice(),
                 notice(ToastType::Error, qtTrId("validationError"), qtTrId("pleaseEnterAFolderName")));
        QCOMPARE(app.count(endpoints::kFoldersCreate), 0);

        // Touching the folders starts their first load. The test waits for it to finish so `loads`
        // is a stable baseline.
        app.root->folders(); // loaded on first use
        QTRY_VERIFY_WITH_TIMEOUT(!app.root->folders()->loading(), 5000);
        const int loads = app.count(endpoints::kFolders);
        app.answers.insert(path(endpoints::kFoldersCreate), {200, "{\"recordID\":\"f9\"}"});
        test::runTask(actions.createFolder(QStringLiteral("Q4")));
        QCOMPARE(app.lastBody(endpoints::kFoldersCreate)["name"], QJsonValue("Q4"));
        QCOMPARE(app.notice(),
                 notice(ToastType::Success, qtTrId("success"), qtTrId("folderCreatedSuccessfully")));
        QTRY_COMPARE_WITH_TIMEOUT(app.count(endpoints::kFolders), loads + 1, 5000);

        app.answers.insert(path(endpoints::kFoldersMoveTranscript), {200, "{}"});
        const int pages = app.count(endpoints::kTranscripts);
        // No folder means the root, which goes to the service as `kBlankGuid`; the library also
        // reloads once.
        test::runTask(actions.moveTranscript(std::nullopt, QStringLiteral("a")));
        QCOMPARE(app.lastBody(endpoints::kFoldersMoveTranscript),
                 (QJsonObject{{"transcriptId", "a"}, {"folderId", kBlankGuid}}));
        QCOMPARE(app.count(endpoints::kTranscripts), pages + 1);
        QCOMPARE(app.notice(),
                 notice(ToastType::Success, qtTrId("success"), qtTrId("fileMovedSuccessfully")));
        app.answers.insert(path(endpoints::kFoldersMoveTranscript), {500, "{\"error\":\"No\"}"});
        test::runTask(actions.moveTranscript(QStringLiteral("f1"), QStringLiteral("a")));
        QCOMPARE(app.notice(), notice(ToastType::Error, qtTrId("error"), "No"));
    }

    // A tag created in the dialog is ticked at once and saved after the recording's earlier tags.
    void tagFlows() {
        App app;
        // Accessing the tags starts their load; the wait ensures the two default tags are present
        // before the session reads them.
        app.root->tags();
        QTRY_COMPARE_WITH_TIMEOUT(app.root->tags()->count(), 2, 5000);
        ManageTagsSession session;
        session.setFamily(app.root->libraryFamily());
        // The record id is set through Qt's property system.
        session.setProperty("recordId", QStringLiteral("a"));
        session.setInitialTagIds({"t2"});
        QCOMPARE(session.tags().size(), 2);

        test::runTask(session.quickCreate(QStringLiteral("  ")));
        QCOMPARE(app.notice(), notice(ToastType::Error, qtTrId("validationError"), qtTrId("nameIsRequired")));

        QSignalSpy created(&session, &ManageTagsSession::created);
        // The new id is read from "RecordID". The name is trimmed to "urgent", the tag is appended
        // last and ticked after the existing t2.
        app.answers.insert(path(endpoints::kTagsCreate), {200, "{\"RecordID\":\"t9\"}"});
        test::runTask(session.quickCreate(QStringLiteral(" urgent ")));
        QCOMPARE(created.size(), 1);
        QCOMPARE(session.tags().size(), 3);
        QCOMPARE(session.tags().last().name, QStringLiteral("urgent"));
        QCOMPARE(session.selected(), (QStringList{"t2", "t9"}));
        QCOMPARE(app.notice(),
                 notice(ToastType::Success, qtTrId("success"), qtTrId("tagCreatedSuccessfully")));

        // A failed save clears the saving flag and never emits `saved`.
        app.answers.insert(path(endpoints::kTagsSetForTranscript), {500, "{\"error\":\"Nope\"}"});
        QSignalSpy saved(&session, &ManageTagsSession::saved);
        test::runTask(session.save());
        QVERIFY(!session.saving());
        QCOMPARE(saved.size(), 0);
        QCOMPARE(app.notice(), notice(ToastType::Error, qtTrId("error"), "Nope"));

        app.answers.insert(path(endpoints::kTagsSetForTranscript), {200, "{}"});
        test::runTask(session.save());
        QCOMPARE(saved.size(), 1);
        QCOMPARE(app.lastBody(endpoints::kTagsSetForTranscript),
                 (QJsonObject{{"transcriptId", "a"}, {"tagIds", QJsonArray{"t2", "t9"}}}));
        QCOMPARE(app.notice(), notice(ToastType::Success, qtTrId("success"), qtTrId("fileTagsUpdated")));

        // Unticking every tag still sends "tagIds", as an empty array.
        session.setSelected("t2", false);
        session.setSelected("t9", false);
        test::runTask(session.save());
        QCOMPARE(app.lastBody(endpoints::kTagsSetForTranscript)["tagIds"], QJsonValue(QJsonArray()));
    }
};

// Runs the test class with a QCoreApplication, since no widgets are needed. The moc include
// supplies the meta-object code for the Q_OBJECT class defined in this file.
QTEST_GUILESS_MAIN(TestLibraryScreen)
#include "tst_libraryscreen.moc"
