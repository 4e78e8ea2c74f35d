// The library's data: list records, pages and their cursor, the list operations, the library
// controller, the filters and the folders and tags, against an in-process service.
#include "core/Json.h"
#include "data/api/ApiClient.h"
#include "data/api/Endpoints.h"
#include "data/api/FoldersApi.h"
#include "data/api/TagsApi.h"
#include "data/api/TranscriptsApi.h"
#include "data/library/FilteredLibraryModel.h"
#include "data/library/FoldersModel.h"
#include "data/library/LibraryController.h"
#include "data/library/LibraryFilters.h"
#include "data/library/TagsModel.h"
#include "data/library/TranscriptListModel.h"
#include "support/EnglishTable.h"
#include "support/StubServer.h"
#include "support/TestSupport.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTimeZone>

using namespace parlonix;
using test::RecordedRequest;
using test::StubResponse;

namespace {

// The list endpoint as a QString, to compare with recorded request paths and with requestsTo.
const QString kList = QString::fromLatin1(endpoints::kTranscripts);
// The failure text of an answer that cannot be read (its key when no table is loaded).
#define kUnreadable qtTrId("serviceAnswerUnreadable")

// A stub server with an ApiClient pointed at its origin, and the three APIs built on that client.
// Members are initialized in declaration order, so the server exists before origin() is read, and
// the client exists before the APIs that take it.
struct Service {
    test::StubServer server;
    ApiClient api{server.origin()};
    TranscriptsApi transcripts{api};
    FoldersApi folders{api};
    TagsApi tags{api};
};

// Gives an empty object when the body is not a JSON object.
QJsonObject bodyOf(const RecordedRequest &r) { return QJsonDocument::fromJson(r.body).object(); }

// Builds a list answer of entries, each with recordID, fileName "File <id>" and the same
// createdAt. The library takes the last entry's createdAt as the cursor of the next page.
QByteArray page(const QStringList &ids, bool hasMore, const QString &createdAt = "2024-05-01T10:20:30Z") {
    QJsonArray res;
    for (const QString &id : ids)
        res.append(QJsonObject{{"recordID", id}, {"fileName", "File " + id}, {"createdAt", createdAt}});
    return QJsonDocument(QJsonObject{{"res", res}, {"hasMore", hasMore}}).toJson(QJsonDocument::Compact);
}

// A list record made directly, without JSON, for the filter tests.
TranscriptListItem item(const QString &id, const QString &name, std::optional<QString> folder = std::nullopt,
                        QStringList tags = {}) {
    TranscriptListItem i;
    i.recordId = id;
    i.fileName = name;
    i.folderId = std::move(folder);
    i.tagIds = std::move(tags);
    return i;
}

QStringList idsOf(const QList<TranscriptListItem> &items) {
    QStringList ids;
    for (const auto &i : items)
        ids << i.recordId;
    return ids;
}

// Waits up to 20 times 500 ms for the status to leave Loading, waking early on each changed
// signal. Returns whether loading ended, so callers QVERIFY it.
bool settle(LibraryController &library) {
    QSignalSpy spy(&library, &LibraryController::changed);
    for (int i = 0; i < 20 && library.status() == LibraryController::Loading; ++i)
        spy.wait(500);
    return library.status() != LibraryController::Loading;
}

} // namespace

// Tests of the library's data layer. Each test builds its own Service, so the stub server's
// handler and its recorded requests never cross tests.
class TestLibrary : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Messages worded by the code under test come from the tables.
    void initTestCase() { test::useEnglishTable(); }

    // The rows cover several things. Keys may be camel case, Pascal case, or the older tagIds
    // spelling. The length may be a number, a text of digits, or a decimal. A blank-GUID or empty
    // folder means no folder. A location ending in $root, with or without a slash, or an empty one
    // gives no audio address. Numeric tag ids become text.
    void listItem_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("recordId");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("duration");
        QTest::addColumn<bool>("inFolder");
        QTest::addColumn<QString>("audioUrl"); // empty: none
        QTest::addColumn<QStringList>("tagIds");

        QTest::newRow("empty entry") << QByteArray("{}") << ""
                                     << "Untitled"
                                     << "0m 0s" << false << "" << QStringList();
        QTest::newRow("camel keys")
            << QByteArray("{\"recordID\":\"r1\",\"fileName\":\"Call\",\"audioLength\":125,\"folderID\":"
                          "\"f1\", \"fileLocation\":\"https://s/a.mp3\",\"tagIDs\":[\"t1\",2]}")
            << "r1"
            << "Call"
            << "2m 5s" << true << "https://s/a.mp3" << QStringList{"t1", "2"};
        QTest::newRow("pascal keys, text length")
            << QByteArray("{\"RecordID\":\"r2\",\"FileName\":\"X\",\"AudioLength\":\"59\",\"FolderID\":"
                          "\"00000000-0000-0000-0000-000000000000\", "
                          "\"FileLocation\":\"https://s/c/$root\",\"TagIDs\":[\"a\"]}")
            << "r2"
            << "X"
            << "0m 59s" << false << "" << QStringList{"a"};
        // 61.9 seconds is cut to 61, giving "1m 1s".
        QTest::newRow("decimal length, root with slash, older tag key")
            << QByteArray("{\"audioLength\":61.9,\"folderID\":\"\",\"fileLocation\":\"https://s/c/$root/"
                          "\",\"tagIds\":[\"z\"]}")
            << ""
            << "Untitled"
            << "1m 1s" << false << "" << QStringList{"z"};
        // Minutes are not carried into hours: 3600 seconds shows as "60m 0s".
        QTest::newRow("an hour, empty location")
            << QByteArray("{\"audioLength\":3600,\"fileLocation\":\"\"}") << ""
            << "Untitled"
            << "60m 0s" << false << "" << QStringList();
        // A length given as decimal text is not read at all, so it counts as zero.
        QTest::newRow("unusable length") << QByteArray("{\"audioLength\":\"12.7\"}") << ""
                                         << "Untitled"
                                         << "0m 0s" << false << "" << QStringList();
    }

    void listItem() {
        QFETCH(QByteArray, json);
        const TranscriptListItem i = TranscriptListItem::fromJson(QJsonDocument::fromJson(json).object());
        QTEST(i.recordId, "recordId");
        QTEST(i.fileName, "fileName");
        QTEST(i.durationLabel(), "duration");
        QTEST(i.inFolder(), "inFolder");
        QTEST(i.audioUrl().value_or(QString()), "audioUrl");
        QTEST(i.tagIds, "tagIds");
    }

    // An unreadable date gives no date, shown as a dash. A date without a zone is shown as
    // written. A date in UTC is shown in the machine's local time, so the expected text is
    // computed the same way.
    void dates() {
        const auto dated = [](const char *createdAt) {
            return TranscriptListItem::fromJson(QJsonObject{{"createdAt", createdAt}});
        };
        QVERIFY(!dated("not a date").createdAt);
        QCOMPARE(libraryDateText(dated("not a date").createdAt), QStringLiteral("—"));
        QCOMPARE(libraryDateText(dated("2024-05-01T10:20:30").createdAt), QStringLiteral("2024-05-01 10:20"));
        const auto utc = dated("2024-05-01T10:20:30Z").createdAt;
        QCOMPARE(libraryDateText(utc), utc->toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")));
    }

    // The cursor is the creation time as the list endpoint's olderThan takes it. A time with a
    // zone becomes UTC with a Z: "12:20:30.5+02:00" becomes "10:20:30.500Z". A time without a zone
    // gets no Z. Digits below the millisecond are kept as microseconds, with trailing zeros
    // trimmed back to milliseconds, and a seventh digit (100 ns ticks) is dropped.
    void cursor_data() {
        QTest::addColumn<QString>("createdAt");
        QTest::addColumn<QString>("cursor");
        QTest::newRow("utc") << "2024-05-01T10:20:30Z"
                             << "2024-05-01T10:20:30.000Z";
        QTest::newRow("offset becomes utc") << "2024-05-01T12:20:30.5+02:00"
                                            << "2024-05-01T10:20:30.500Z";
        QTest::newRow("no zone") << "2024-05-01T10:20:30.123"
                                 << "2024-05-01T10:20:30.123";
        QTest::newRow("microseconds kept") << "2024-05-01T10:20:30.123456Z"
                                           << "2024-05-01T10:20:30.123456Z";
        QTest::newRow("zero microseconds dropped") << "2024-05-01T10:20:30.1230000Z"
                                                   << "2024-05-01T10:20:30.123Z";
        QTest::newRow("ticks of 100 ns") << "2024-05-01T10:20:30.1234567"
                                         << "2024-05-01T10:20:30.123456";
    }

    // The key here is Pascal-case CreatedAt, so the cursor rules hold for that spelling too.
    void cursor() {
        QFETCH(QString, createdAt);
        const TranscriptListItem i = TranscriptListItem::fromJson(QJsonObject{{"CreatedAt", createdAt}});
        QVERIFY(i.createdAt);
        QTEST(libraryCursorText(*i.createdAt, i.createdAtMicros), "cursor");
    }

    // hasMore is true only for the JSON value true; the text "true" and the number 1 both read as
    // false. Entries of res that are not objects are skipped: 3 is dropped, leaving 2. A missing
    // res still keeps hasMore.
    void pages_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("hasMore");
        QTest::newRow("no res") << QByteArray("{\"hasMore\":true}") << 0 << true;
        QTest::newRow("mixed res")
            << QByteArray("{\"res\":[3,{\"recordID\":\"a\"},{\"recordID\":\"b\"}],\"hasMore\":true}") << 2
            << true;
        QTest::newRow("more as text") << QByteArray("{\"res\":[],\"hasMore\":\"true\"}") << 0 << false;
        QTest::newRow("more as number") << QByteArray("{\"res\":[{}],\"hasMore\":1}") << 1 << false;
        QTest::newRow("null res") << QByteArray("{\"res\":null}") << 0 << false;
    }

    void pages() {
        QFETCH(QByteArray, body);
        Service s;
        s.server.handler = [&](const RecordedRequest &) { return StubResponse::json(body); };
        const TranscriptsPage p = test::runTask(s.transcripts.loadV4());
        QTEST(int(p.items.size()), "count");
        QTEST(p.hasMore, "hasMore");
        // value(0) gives an empty request if none was recorded, and the method comparison then
        // fails.
        const RecordedRequest r = s.server.requestsTo(kList).value(0);
        QCOMPARE(r.method, QByteArray("GET"));
        // A first page asks for 50 entries and carries no cursor.
        QCOMPARE(r.query().queryItemValue("pageSize"), QStringLiteral("50"));
        QVERIFY(!r.query().hasQueryItem("olderThan"));
    }

    // The operations' requests and how their answers are read.
    void operations() {
        // Each step sets answer, the body every request gets, then checks the request sent and how
        // the answer is read.
        Service s;
        QByteArray answer;
        s.server.handler = [&](const RecordedRequest &) { return StubResponse::json(answer); };

        // A delete sends recordId in its body to the delete endpoint; the empty-object answer is
        // read as success.
        answer = "{}";
        test::runTask(s.transcripts.deleteTranscript("r1"));
        QCOMPARE(bodyOf(s.server.requests.last()), (QJsonObject{{"recordId", "r1"}}));
        QCOMPARE(s.server.requests.last().path(), QString::fromLatin1(endpoints::kTranscriptsDelete));

        // deleteBulk sends the ids in the given order and returns the ids the service reports,
        // numbers as text. A missing deleted list is an empty result. A deleted value that is not
        // a list, or an answer that is not an object, is unreadable.
        answer = "{\"deleted\":[12,\"ab\"]}";
        QCOMPARE(test::runTask(s.transcripts.deleteBulk({"b", "a", "c"})), (QStringList{"12", "ab"}));
        QCOMPARE(bodyOf(s.server.requests.last()), (QJsonObject{{"recordIds", QJsonArray{"b", "a", "c"}}}));
        answer = "{}";
        QCOMPARE(test::runTask(s.transcripts.deleteBulk({"a"})), QStringList());
        for (const QByteArray &broken : {QByteArray("{\"deleted\":\"a\"}"), QByteArray("[]")}) {
            answer = broken;
            QCOMPARE(test::taskError<ApiException>(s.transcripts.deleteBulk({"a"}))->message(), kUnreadable);
        }

        // combine reads Pascal-case FileId and camel-case fileName. An empty body gives a default
        // CombineResult, while a JSON text answer is unreadable.
        answer = "{\"FileId\":\"n1\",\"fileName\":\"Both\"}";
        const CombineResult c = test::runTask(s.transcripts.combine({"x", "y"}));
        QCOMPARE(c.fileId, QStringLiteral("n1"));
        QCOMPARE(c.fileName, QStringLiteral("Both"));
        QCOMPARE(s.server.requests.last().path(), QString::fromLatin1(endpoints::kTranscriptsCombine));
        answer = "";
        QCOMPARE(test::runTask(s.transcripts.combine({"x", "y"})), CombineResult{});
        answer = "\"done\"";
        QCOMPARE(test::taskError<ApiException>(s.transcripts.combine({"x", "y"}))->message(), kUnreadable);

        // aiTitle sends recordID and reads NameResult. An answer without a usable name, whether an
        // empty name, a list or an empty object, fails with "No name returned." and no status
        // code, since the request itself succeeded.
        answer = "{\"NameResult\":\"Weekly sync\"}";
        QCOMPARE(test::runTask(s.transcripts.aiTitle("r1")), QStringLiteral("Weekly sync"));
        QCOMPARE(bodyOf(s.server.requests.last()), (QJsonObject{{"recordID", "r1"}}));
        for (const QByteArray &nameless :
             {QByteArray("{\"name\":\"\"}"), QByteArray("[]"), QByteArray("{}")}) {
            answer = nameless;
            const auto e = test::taskError<ApiException>(s.transcripts.aiTitle("r1"));
            QVERIFY(e);
            QCOMPARE(e->message(), QStringLiteral("No name returned."));
            QVERIFY(!e->statusCode());
        }

        // When both spellings are present, Pascal-case FileLocation wins over camel-case
        // fileLocation. A $root location, or a res that is not an object, gives no address rather
        // than a failure.
        answer = "{\"res\":{\"FileLocation\":\"https://s/p.mp3\",\"fileLocation\":\"https://s/c.mp3\"}}";
        QCOMPARE(test::runTask(s.transcripts.audioUrl("r1")), QStringLiteral("https://s/p.mp3"));
        QCOMPARE(s.server.requests.last().query().queryItemValue("recordID"), QStringLiteral("r1"));
        answer = "{\"res\":{\"fileLocation\":\"https://s/c/$root/\"}}";
        QVERIFY(!test::runTask(s.transcripts.audioUrl("r1")));
        answer = "{\"res\":[]}";
        QVERIFY(!test::runTask(s.transcripts.audioUrl("r1")));
    }

    // With no subject the library is Ready and empty, and refresh and loadMore return without
    // sending anything.
    void signedOutMakesNoRequest() {
        Service s;
        LibraryController library(s.transcripts);
        library.setSubject(std::nullopt);
        QCOMPARE(library.status(), LibraryController::Ready);
        QVERIFY(library.state().items.isEmpty() && !library.hasMore());
        test::runTask(library.refresh());
        test::runTask(library.loadMore());
        QCOMPARE(s.server.requests.size(), 0);
    }

    // Pages follow each other by the last item's creation time; the guards send nothing.
    void pagesAndCursor() {
        // The handler tells the pages apart by the cursor: without olderThan it answers a, b with
        // more to come, and with one it answers b, c with no more.
        Service s;
        s.server.handler = [&](const RecordedRequest &r) {
            const QString older = r.query().queryItemValue("olderThan");
            if (older.isEmpty())
                return StubResponse::json(page({"a", "b"}, true, "2024-05-02T08:00:00.250Z"));
            return StubResponse::json(page({"b", "c"}, false, "2024-05-01T08:00:00Z"));
        };
        LibraryController library(s.transcripts);
        QAbstractItemModelTester tester(library.itemsModel());
        // Setting a subject starts the first page at once, so the status is already Loading when
        // setSubject returns.
        library.setSubject(QStringLiteral("auth0|ada"));
        QCOMPARE(library.status(), LibraryController::Loading);
        QVERIFY(settle(library));
        QCOMPARE(idsOf(library.state().items), (QStringList{"a", "b"}));
        QVERIFY(library.hasMore());

        // The first loadMore is held unfinished, so the second call finds a load running and
        // returns without a request.
        auto running = library.loadMore();
        QVERIFY(library.loadingMore());
        test::runTask(library.loadMore()); // a second one while the first runs returns at once
        test::runTask(std::move(running));
        const auto requests = s.server.requestsTo(kList);
        QCOMPARE(requests.size(), 2);
        // The cursor is the last entry's creation time, ".250Z" included, compared decoded because
        // the query carries it percent-encoded.
        QCOMPARE(requests[1].query().queryItemValue("olderThan", QUrl::FullyDecoded),
                 QStringLiteral("2024-05-02T08:00:00.250Z"));
        QCOMPARE(idsOf(library.state().items), (QStringList{"a", "b", "b", "c"})); // no de-duplication
        QVERIFY(!library.hasMore() && !library.loadingMore());
        QCOMPARE(library.itemsModel()->count(), 4);

        // hasMore is false, so loadMore returns without a request.
        test::runTask(library.loadMore()); // no more pages
        QCOMPARE(s.server.requestsTo(kList).size(), 2);

        // An unknown id changes nothing, while "b" removes both of its copies.
        library.removeLocally(QStringLiteral("zz"));
        QCOMPARE(library.state().items.size(), 4);
        library.removeLocally(QStringLiteral("b"));
        QCOMPARE(idsOf(library.state().items), (QStringList{"a", "c"}));
        QCOMPARE(library.itemsModel()->count(), 2);

        test::runTask(library.refresh()); // drops every page loaded before
        QCOMPARE(idsOf(library.state().items), (QStringList{"a", "b"}));
        QVERIFY(library.hasMore());
    }

    // The first page is a, b with more to come, and later pages are c, as long as status stays
    // 200. Any other status answers with the error text "down".
    void failures() {
        Service s;
        int status = 200;
        s.server.handler = [&](const RecordedRequest &r) {
            if (status != 200) return StubResponse::json("{\"error\":\"down\"}", status);
            return StubResponse::json(
                page(r.query().hasQueryItem("olderThan") ? QStringList{"c"} : QStringList{"a", "b"}, true));
        };
        LibraryController library(s.transcripts);
        library.setSubject(QStringLiteral("auth0|ada"));
        QVERIFY(settle(library));

        // A failed next page throws with the service's error text. It keeps the rows and hasMore
        // and leaves the library Ready, so loadMore can be tried again.
        status = 500;
        const auto e = test::taskError<ApiException>(library.loadMore());
        QVERIFY(e);
        QCOMPARE(e->message(), QStringLiteral("down"));
        QCOMPARE(library.status(), LibraryController::Ready);
        QCOMPARE(idsOf(library.state().items), (QStringList{"a", "b"}));
        QVERIFY(library.hasMore() && !library.loadingMore());
        status = 200;
        test::runTask(library.loadMore()); // usable again
        QCOMPARE(idsOf(library.state().items), (QStringList{"a", "b", "c"}));

        // A 402 on refresh becomes the outOfMinutes text. The old pages stay while the refresh
        // runs and are dropped once it fails.
        status = 402;
        auto refreshing = library.refresh();
        QCOMPARE(library.status(), LibraryController::Loading);
        QVERIFY(library.hasValue()); // the old pages stay at hand while it runs
        test::runTask(std::move(refreshing));
        QCOMPARE(library.status(), LibraryController::Failed);
        QVERIFY(!library.hasValue());
        QCOMPARE(library.errorText(), qtTrId("outOfMinutes"));
        library.removeLocally(QStringLiteral("a")); // nothing to remove from
        QCOMPARE(library.status(), LibraryController::Failed);

        status = 200;
        // A successful refresh brings back Ready and clears the error text.
        test::runTask(library.refresh());
        QCOMPARE(library.status(), LibraryController::Ready);
        QVERIFY(library.errorText().isEmpty());
    }

    // A row deleted while a page is on its way stays deleted when the page lands, though the
    // service answered from before the deletion; the rows shown meanwhile lose it at once.
    void removalDuringLoad_data() {
        QTest::addColumn<bool>("nextPage");
        QTest::newRow("refresh") << false;
        QTest::newRow("next page") << true;
    }
    // Every request after the first page is held by the server, so the removal happens while the
    // answer is on its way. On release, a refresh answering a, b shows only a. A next page
    // answering c, b is appended as c, giving a, c.
    void removalDuringLoad() {
        QFETCH(bool, nextPage);
        Service s;
        s.server.handler = [](const RecordedRequest &r) {
            return StubResponse::json(r.query().hasQueryItem("olderThan") ? page({"c", "b"}, false)
                                                                          : page({"a", "b"}, true));
        };
        LibraryController library(s.transcripts);
        library.setSubject(QStringLiteral("auth0|ada"));
        QVERIFY(settle(library));
        s.server.holdIf = [](const RecordedRequest &) { return true; };

        auto loading = nextPage ? library.loadMore() : library.refresh();
        // Polled until the server holds the request, so the removal surely comes after the request
        // left.
        QTRY_COMPARE(s.server.heldCount(), 1);
        library.removeLocally(QStringLiteral("b"));
        QCOMPARE(idsOf(library.state().items), (QStringList{"a"}));
        QCOMPARE(library.itemsModel()->count(), 1);
        s.server.releaseHeld();
        test::runTask(std::move(loading));
        QCOMPARE(library.status(), LibraryController::Ready);
        const QStringList expected = nextPage ? QStringList{"a", "c"} : QStringList{"a"};
        QCOMPARE(idsOf(library.state().items), expected);

        // Once no page is on its way, a later answer is the service's word again.
        s.server.holdIf = nullptr;
        // With no load in flight when the removal was made, this answer shows b again.
        test::runTask(library.refresh());
        QCOMPARE(idsOf(library.state().items), (QStringList{"a", "b"}));
    }

    // Another user gets a new library; a page for a user who left is dropped.
    void userChangeRebuilds() {
        // Each answer holds one id, the count of requests so far, so the ids show which request a
        // page came from. The Authorization header is recorded per request.
        Service s;
        QList<QByteArray> seen;
        s.server.handler = [&](const RecordedRequest &r) {
            seen << r.header("Authorization");
            return StubResponse::json(page({QString::number(seen.size())}, true));
        };
        LibraryController library(s.transcripts);
        library.setSubject(QStringLiteral("auth0|ada"));
        QVERIFY(settle(library));
        QCOMPARE(idsOf(library.state().items), QStringList{"1"});

        // The second request is still sent, but its page belongs to a subject no longer set. It is
        // dropped, and no changed signal follows within 200 ms.
        library.setSubject(QStringLiteral("auth0|grace"));
        library.setSubject(std::nullopt); // gone before the page arrives
        QCOMPARE(library.status(), LibraryController::Ready);
        QVERIFY(library.state().items.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(seen.size(), 2, 5000);
        QSignalSpy spy(&library, &LibraryController::changed);
        QVERIFY(!spy.wait(200));
        QVERIFY(library.state().items.isEmpty());

        // Setting the same subject again starts a fresh load, the third request, so its page holds
        // "3".
        library.setSubject(QStringLiteral("auth0|grace"));
        QVERIFY(settle(library));
        QCOMPARE(idsOf(library.state().items), QStringList{"3"});
    }

    // The search is trimmed, ignores case, and matches file names only, not folder or tag names.
    // The folder matches exactly, so "f1/sub" is not in "f1". Tags match when any one is present.
    // All filters must hold together, and a search of spaces only filters nothing.
    void filtering_data() {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("folder"); // empty: none
        QTest::addColumn<QStringList>("tags");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("nothing") << ""
                                 << "" << QStringList() << QStringList{"1", "2", "3", "4"};
        QTest::newRow("trimmed, any case") << "  Meeting "
                                           << "" << QStringList() << QStringList{"1", "3"};
        QTest::newRow("no folder or tag names") << "Sales"
                                                << "" << QStringList() << QStringList();
        QTest::newRow("folder exactly") << ""
                                        << "f1" << QStringList() << QStringList{"1", "2"};
        QTest::newRow("either tag") << ""
                                    << "" << QStringList{"t1", "t3"} << QStringList{"1", "3"};
        QTest::newRow("all together") << "meeting"
                                      << "f1" << QStringList{"t1"} << QStringList{"1"};
        QTest::newRow("spaces only") << "   "
                                     << "" << QStringList{"t2"} << QStringList{"2"};
    }

    void filtering() {
        QFETCH(QString, search);
        QFETCH(QString, folder);
        QFETCH(QStringList, tags);
        const QList<TranscriptListItem> items{
            item("1", "Team meeting notes", "f1", {"t1"}), item("2", "Interview", "f1", {"t2"}),
            item("3", "MEETING 2", "f1/sub", {"t3", "t1"}), item("4", "Call", std::nullopt, {})};
        const auto folderId = folder.isEmpty() ? std::nullopt : std::optional<QString>(folder);
        QTEST(idsOf(filterLibrary(items, search, folderId, tags)), "expected");
    }

    // The filtered list follows the library and every filter cell.
    void filteredModel() {
        // The entries carry no createdAt or length, so the date shows as a dash and the duration
        // as zero.
        Service s;
        s.server.handler = [&](const RecordedRequest &) {
            return StubResponse::json(
                "{\"res\":[ {\"recordID\":\"1\",\"fileName\":\"Team "
                "meeting\",\"folderID\":\"f1\",\"tagIDs\":[\"t1\"]}, "
                "{\"recordID\":\"2\",\"fileName\":\"Interview\",\"tagIDs\":[\"t2\"]}, "
                "{\"recordID\":\"3\",\"fileName\":\"Standup meeting\",\"folderID\":\"f1\"}]}");
        };
        LibraryController library(s.transcripts);
        LibraryFilters filters;
        filters.setSearchText(QStringLiteral("meeting"));
        // Built before the library has a subject, so it starts empty and must follow the later
        // load.
        FilteredLibraryModel filtered(library, filters);
        QAbstractItemModelTester tester(&filtered);
        QCOMPARE(filtered.count(), 0);
        library.setSubject(QStringLiteral("auth0|ada"));
        QVERIFY(settle(library));
        QCOMPARE(idsOf(filtered.items()), (QStringList{"1", "3"}));
        QCOMPARE(filtered.data(filtered.index(0), TranscriptListModel::DurationLabelRole).toString(),
                 QStringLiteral("0m 0s"));
        QCOMPARE(filtered.data(filtered.index(0), TranscriptListModel::DateTextRole).toString(),
                 QStringLiteral("—"));

        // Tags stay active in the order they were toggled. Toggling one again removes it, and the
        // filter keeps entries with any active tag.
        filters.setSearchText({});
        filters.toggleTag(QStringLiteral("t2"));
        QCOMPARE(idsOf(filtered.items()), QStringList{"2"});
        filters.toggleTag(QStringLiteral("t1"));
        QCOMPARE(filters.activeTags(), (QStringList{"t2", "t1"}));
        QCOMPARE(idsOf(filtered.items()), (QStringList{"1", "2"}));
        filters.toggleTag(QStringLiteral("t2"));
        QCOMPARE(idsOf(filtered.items()), QStringList{"1"});
        // Clears the tag filter before the folder is chosen, so only the folder filters the next
        // comparison.
        filters.showAllTags();
        filters.selectFolder(QStringLiteral("f1"));
        QCOMPARE(idsOf(filtered.items()), (QStringList{"1", "3"}));
        // A local removal from the library shows in the filtered list at once.
        library.removeLocally(QStringLiteral("1"));
        QCOMPARE(idsOf(filtered.items()), QStringList{"3"});
        filters.showAllFolders();
        QCOMPARE(idsOf(filtered.items()), (QStringList{"2", "3"}));

        library.setSubject(std::nullopt); // the filters stay, the library empties
        QCOMPARE(filtered.count(), 0);
        QVERIFY(!filters.activeFolder());
    }

    // The reading rule of the library's lists: an answer that is not JSON, or not the object
    // with a "res" list, is a failure (never an empty list); a missing or null list is empty.
    void unreadableAnswers_data() {
        // Every list endpoint gets the same rows, named "<list>: <case>". Only an object answer
        // with a missing or null res reads as an empty list.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("unreadable");
        const QList<std::pair<const char *, QString>> lists{
            {"recordings", kList},
            {"folders", QString::fromLatin1(endpoints::kFolders)},
            {"tags", QString::fromLatin1(endpoints::kTags)}};
        for (const auto &[name, path] : lists) {
            // Adds a row named after the list and the case, with the path already filled in, and
            // leaves the other cells to the caller's chain.
            const auto row = [&](const char *what) -> QTestData & {
                return QTest::addRow("%s: %s", name, what) << path;
            };
            row("not JSON") << QByteArray("application/json") << QByteArray("{") << true;
            row("truncated") << QByteArray("application/json") << QByteArray(R"({"res":[{"recordID":"a"},)")
                             << true;
            row("html") << QByteArray("text/html") << QByteArray("<html>busy</html>") << true;
            row("res a number") << QByteArray("application/json") << QByteArray(R"({"res":42})") << true;
            row("res an object") << QByteArray("application/json")
                                 << QByteArray(R"({"res":{"recordID":"a"}})") << true;
            row("a list") << QByteArray("application/json") << QByteArray(R"([{"recordID":"a"}])") << true;
            row("a number") << QByteArray("application/json") << QByteArray("42") << true;
            row("empty body") << QByteArray("application/json") << QByteArray() << true;
            row("no res") << QByteArray("application/json") << QByteArray("{}") << false;
            row("null res") << QByteArray("application/json") << QByteArray(R"({"res":null})") << false;
        }
    }
    // The first call tells whether the answer fails. Only when it does not is the list loaded
    // again to count its entries, which must be none.
    void unreadableAnswers() {
        QFETCH(QString, path);
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        QFETCH(bool, unreadable);
        Service s;
        // Built directly so the content type can be set, as the html rows need.
        s.server.handler = [&](const RecordedRequest &) { return StubResponse{200, body, contentType, {}}; };
        std::optional<ApiException> error;
        qsizetype count = -1;
        if (path == kList) {
            error = test::taskError<ApiException>(s.transcripts.loadV4());
            if (!error) count = test::runTask(s.transcripts.loadV4()).items.size();
        } else if (path == QString::fromLatin1(endpoints::kFolders)) {
            error = test::taskError<ApiException>(s.folders.load());
            if (!error) count = test::runTask(s.folders.load()).size();
        } else {
            error = test::taskError<ApiException>(s.tags.load());
            if (!error) count = test::runTask(s.tags.load()).size();
        }
        QCOMPARE(error.has_value(), unreadable);
        if (unreadable) {
            QCOMPARE(error->message(), kUnreadable);
        } else {
            QCOMPARE(count, 0);
        }
    }

    // A broken first page is a failed library with the text, never an empty one.
    void brokenListFailsTheLibrary() {
        // A res that is a number fails the first page, so the library is Failed with the
        // unreadable text rather than Ready and empty.
        Service s;
        s.server.handler = [&](const RecordedRequest &) { return StubResponse::json(R"({"res":42})"); };
        LibraryController library(s.transcripts);
        library.setSubject(QStringLiteral("auth0|ada"));
        QTRY_VERIFY_WITH_TIMEOUT(library.status() != LibraryController::Loading, 5000);
        QCOMPARE(library.status(), LibraryController::Failed);
        QCOMPARE(library.errorText(), kUnreadable);
    }

    // An empty folder gets the default name and color, is a root, and is not shared. A color that
    // cannot be read also falls back to the default. A position given as text is read, and a file
    // count of 4.7 is cut to 4. A non-blank masterFolderID makes a folder not a root, and an
    // OrganizationID makes it shared. A tag's hex color is read as given.
    void foldersAndTagsRead() {
        const Folder bare = Folder::fromJson({});
        QCOMPARE(bare.name, QStringLiteral("Folder"));
        QCOMPARE(bare.displayColor(), QColor(0x2D, 0x6C, 0xF6));
        QVERIFY(bare.isRoot() && !bare.isShared());
        const Folder f = Folder::fromJson(QJsonObject{{"RecordID", "f"},
                                                      {"Color", "zz"},
                                                      {"Position", "3"},
                                                      {"masterFolderID", "p"},
                                                      {"OrganizationID", "o"},
                                                      {"fileCount", 4.7}});
        QCOMPARE(f.displayColor(), QColor(0x2D, 0x6C, 0xF6));
        QCOMPARE(f.position, 3);
        QCOMPARE(f.fileCount, 4);
        QVERIFY(!f.isRoot() && f.isShared());
        const Tag t = Tag::fromJson(QJsonObject{{"color", "#ff0000"}});
        QCOMPARE(t.name, QStringLiteral("Tag"));
        QCOMPARE(t.displayColor(), QColor(Qt::red));

        // master defaults to kBlankGuid, the value that marks a root folder.
        const auto folder = [](const char *id, int position, const char *master = kBlankGuid) {
            return Folder::fromJson(
                QJsonObject{{"recordID", id}, {"position", position}, {"masterFolderID", master}});
        };
        QStringList order;
        // stripFolders keeps root folders only, so "sub" under "b" is left out. It orders them by
        // position, and "a" and "c" share position 1 and keep their input order.
        for (const Folder &x :
             stripFolders({folder("b", 2), folder("sub", 0, "b"), folder("a", 1), folder("c", 1)}))
            order << x.id;
        QCOMPARE(order, (QStringList{"a", "c", "b"}));
    }

    void foldersAndTagsRequests() {
        Service s;
        QByteArray answer;
        s.server.handler = [&](const RecordedRequest &) { return StubResponse::json(answer); };

        // The 7 in res is skipped, so two folders are read.
        answer = "{\"res\":[{\"recordID\":\"f1\",\"name\":\"A\"},7,{\"recordID\":\"f2\"}]}";
        QCOMPARE(test::runTask(s.folders.load()).size(), 2);
        answer = "{\"res\":\"x\"}";
        QCOMPARE(test::taskError<ApiException>(s.folders.load())->message(), kUnreadable);
        // create returns the Pascal-case RecordID, and its body carries the default color, a blank
        // master and shared false. An empty body gives no id, while a list answer is unreadable.
        answer = "{\"RecordID\":\"new\"}";
        QCOMPARE(test::runTask(s.folders.create("Q1")), QStringLiteral("new"));
        QCOMPARE(
            bodyOf(s.server.requests.last()),
            (QJsonObject{
                {"name", "Q1"}, {"color", "#2D6CF6"}, {"masterFolderId", kBlankGuid}, {"shared", false}}));
        answer = "";
        QVERIFY(!test::runTask(s.folders.create("Q1")));
        answer = "[]";
        QCOMPARE(test::taskError<ApiException>(s.folders.create("Q1"))->message(), kUnreadable);
        answer = "{}";
        // No folder is sent as kBlankGuid, which moves the transcript out of any folder.
        test::runTask(s.folders.moveTranscript(std::nullopt, "r1"));
        QCOMPARE(bodyOf(s.server.requests.last()),
                 (QJsonObject{{"transcriptId", "r1"}, {"folderId", kBlankGuid}}));
        test::runTask(s.folders.moveTranscript(QStringLiteral("f1"), "r1"));
        QCOMPARE(bodyOf(s.server.requests.last())["folderId"], QJsonValue("f1"));

        answer = "{\"res\":[{\"recordID\":\"t1\"}]}";
        QCOMPARE(test::runTask(s.tags.load()).value(0).id, QStringLiteral("t1"));
        answer = "{\"recordID\":\"t9\"}";
        QCOMPARE(test::runTask(s.tags.create("urgent")), QStringLiteral("t9"));
        QCOMPARE(bodyOf(s.server.requests.last()), (QJsonObject{{"name", "urgent"}, {"color", "#2D6CF6"}}));
        answer = "{}";
        // An empty tag list is sent as an empty tagIds array, clearing the transcript's tags.
        test::runTask(s.tags.setForTranscript({}, "r1"));
        QCOMPARE(bodyOf(s.server.requests.last()),
                 (QJsonObject{{"transcriptId", "r1"}, {"tagIds", QJsonArray()}}));
        QCOMPARE(s.server.requests.last().path(), QString::fromLatin1(endpoints::kTagsSetForTranscript));
    }

    // The lists follow the user, report a failure, and reload when invalidated.
    // A row's tags where only a few chips fit: the rest are counted in the last place.
    void chipStrip_data() {
        // When the chips exceed the room, room minus one chips are shown and the last place counts
        // the rest: 5 in room 4 gives 3 and "+2". Room 0 counts as 1, so one chip still shows,
        // while 2 chips in room 1 show none and "+2".
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("room");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("more");
        QTest::newRow("none") << 0 << 4 << 0 << QString();
        QTest::newRow("fewer than the room") << 3 << 4 << 3 << QString();
        QTest::newRow("exactly the room") << 4 << 4 << 4 << QString();
        QTest::newRow("one too many") << 5 << 4 << 3 << QStringLiteral("+2");
        QTest::newRow("many") << 12 << 4 << 3 << QStringLiteral("+9");
        QTest::newRow("room for one") << 2 << 1 << 0 << QStringLiteral("+2");
        QTest::newRow("no room counts as one") << 1 << 0 << 1 << QString();
    }
    void chipStrip() {
        QFETCH(int, count);
        QFETCH(int, room);
        QFETCH(int, shown);
        QFETCH(QString, more);
        QVariantList chips;
        for (int i = 0; i < count; ++i)
            chips.append(QVariantMap{{QStringLiteral("id"), QString::number(i)}});
        const QVariantMap strip = TagsModel::chipStrip(chips, room);
        const QVariantList kept = strip.value(QStringLiteral("chips")).toList();
        QCOMPARE(kept.size(), shown);
        // The first ones, in order.
        for (int i = 0; i < shown; ++i)
            QCOMPARE(kept[i].toMap().value(QStringLiteral("id")).toString(), QString::number(i));
        QCOMPARE(strip.value(QStringLiteral("more")).toString(), more);
    }

    // The handler answers the tags endpoint with two tags and every other path with two folders,
    // out of position order. Any status other than 200 answers an empty object with that status.
    void folderAndTagLists() {
        Service s;
        int status = 200;
        s.server.handler = [&](const RecordedRequest &r) {
            if (status != 200) return StubResponse::json("{}", status);
            if (r.path() == QString::fromLatin1(endpoints::kTags))
                return StubResponse::json("{\"res\":[{\"recordID\":\"t1\",\"name\":\"Red\",\"color\":\"#"
                                          "FF0000\"},{\"recordID\":\"t2\"}]}");
            return StubResponse::json("{\"res\":[{\"recordID\":\"b\",\"position\":2,\"fileCount\":3},{"
                                      "\"recordID\":\"a\",\"position\":1,\"name\":\"Alpha\"}]}");
        };
        FoldersModel folders(s.folders);
        TagsModel tags(s.tags);
        QAbstractItemModelTester t1(&folders);
        QAbstractItemModelTester t2(&tags);
        // With no subject, neither model sends a request. The folders are Ready and empty, since
        // signed out is not a failure.
        folders.setSubject(std::nullopt);
        tags.setSubject(std::nullopt);
        QCOMPARE(s.server.requests.size(), 0);
        QVERIFY(!folders.loading() && folders.count() == 0);

        QCOMPARE(folders.status(), FoldersModel::Ready); // signed out: nothing to show, nothing amiss
        folders.setSubject(QStringLiteral("auth0|ada"));
        tags.setSubject(QStringLiteral("auth0|ada"));
        // A first load shows Loading, the state the view draws as placeholder chips.
        QVERIFY(folders.loading());
        QCOMPARE(folders.status(), FoldersModel::Loading); // placeholder chips
        QCOMPARE(tags.status(), TagsModel::Loading);
        QTRY_VERIFY_WITH_TIMEOUT(!folders.loading() && !tags.loading(), 5000);
        QCOMPARE(folders.count(), 2);
        // Sorted by position, so "a", named Alpha, with position 1 comes first.
        QCOMPARE(folders.strip().value(0).toMap().value("name").toString(), QStringLiteral("Alpha"));
        // Unknown ids are skipped and the asked order kept, so t1, named Red, comes second.
        const QVariantList chips = tags.chipsFor({"t2", "gone", "t1"});
        QCOMPARE(chips.size(), 2);
        QCOMPARE(chips[1].toMap().value("name").toString(), QStringLiteral("Red"));
        // Only the two known tags count: room 1 shows no chip and "+2".
        const QVariantMap strip = tags.chipStripFor({"t2", "gone", "t1"}, 1);
        QCOMPARE(strip.value("chips").toList().size(), 0);
        QCOMPARE(strip.value("more").toString(), QStringLiteral("+2"));

        QCOMPARE(folders.status(), FoldersModel::Ready);
        // A reload keeps its chips (no placeholders).
        folders.invalidate();
        QCOMPARE(folders.status(), FoldersModel::Ready);
        QTRY_VERIFY_WITH_TIMEOUT(!folders.loading(), 5000);

        // A failed reload leaves the model Failed and empty, and the next invalidate shows Loading
        // again until the list arrives.
        status = 500;
        test::runTask(folders.reload());
        QVERIFY(folders.failed());
        QCOMPARE(folders.status(), FoldersModel::Failed);
        QCOMPARE(folders.count(), 0);
        status = 200;
        folders.invalidate(); // Retry: placeholders until the list is there
        QCOMPARE(folders.status(), FoldersModel::Loading);
        QTRY_VERIFY_WITH_TIMEOUT(!folders.loading(), 5000);
        QVERIFY(!folders.failed() && folders.count() == 2);
        QCOMPARE(folders.status(), FoldersModel::Ready);

        // Signing the tags out empties them without a request.
        const int before = static_cast<int>(s.server.requests.size());
        tags.setSubject(std::nullopt);
        QCOMPARE(tags.count(), 0);
        QCOMPARE(int(s.server.requests.size()), before);
    }
};

// A GUI-less main, since these tests only need item models and the event loop.
QTEST_GUILESS_MAIN(TestLibrary)
#include "tst_library.moc"
