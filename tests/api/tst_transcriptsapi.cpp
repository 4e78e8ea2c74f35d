// The transcript endpoints and the per-recording values the editor reads, against an in-process
// service.
#include "data/api/ApiClient.h"
#include "data/api/Endpoints.h"
#include "data/api/TranscriptsApi.h"
#include "data/api/TransportError.h"
#include "data/api/UsersApi.h"
#include "data/auth/AuthController.h"
#include "data/auth/IdentityClient.h"
#include "data/auth/TokenStore.h"
#include "data/library/TranscriptCache.h"
#include "platform/MemorySecureStore.h"
#include "platform/SecureStore.h"
#include "support/EnglishTable.h"
#include "support/StubServer.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>

using namespace parlonix;
using test::RecordedRequest;
using test::StubResponse;

namespace {

// Tests TranscriptsApi against an in-process StubServer, then TranscriptCache layered on a live
// AuthController. Service gives a test a bare client whose stub handler the test replaces;
// SignedInApp wires a whole session with an in-memory secure store and SwitchableIdentity.
// SignedInApp's handler writes the record id, the Authorization header and a version counter into
// the returned file name, so a test can tell which request and which user produced a value. The
// cache tests count requests to the single-transcript and peaks paths to show whether a value came
// from memory or from the service. Each `_data` slot feeds rows through QTest columns to the slot
// of the same name.
const QString kSingle = QString::fromLatin1(endpoints::kTranscriptsSingle);
const QString kPeaks = QString::fromLatin1(endpoints::kTranscriptsPeaks);
const QString kSaveEdit = QString::fromLatin1(endpoints::kTranscriptsSaveEdit);

// Signs in whoever `sub` names at the moment of the sign-in.
class SwitchableIdentity final : public IdentityClient {
public:
    // Read each time tokens() runs, so assigning it before a login changes who signs in; the
    // access token becomes "at-" plus this value, which later shows up as "Bearer at-auth0|ada" in
    // request headers.
    QString sub = QStringLiteral("auth0|ada");
    QCoro::Task<Auth0Tokens> login() override { co_return tokens(); }
    void cancelLogin() override {}
    QCoro::Task<Auth0Tokens> refresh(QString) override { co_return tokens(); }
    void logout() override {}

private:
    // Sets only the access token and the profile's sub; nothing else of Auth0Tokens is filled.
    Auth0Tokens tokens() const {
        Auth0Tokens t;
        t.accessToken = QStringLiteral("at-") + sub;
        t.profile.insert(QStringLiteral("sub"), sub);
        return t;
    }
};

// One recording with one transcription "t1" whose status is `status`.
QByteArray detailBody(const QString &fileName, const QString &status = QStringLiteral("completed")) {
    // The status is what TranscriptCache looks at to decide whether to keep the detail; see
    // inProgressIsNotKept.
    const QJsonArray transcriptions{QJsonObject{{"RecordID", "t1"}, {"Status", status}}};
    return QJsonDocument(QJsonObject{{"res", QJsonObject{{"RecordID", "r"},
                                                         {"FileName", fileName},
                                                         {"Transcriptions", transcriptions}}}})
        .toJson(QJsonDocument::Compact);
}

// Members are built in declaration order, so the server exists before `api` reads its origin and
// `api` exists before `transcripts` is bound to it.
struct Service {
    test::StubServer server;
    ApiClient api{server.origin()};
    TranscriptsApi transcripts{api};
};

// A whole signed-in application: session controller and the cached values.
struct SignedInApp {
    test::StubServer server;
    MemorySecureStore store;
    SwitchableIdentity identity;
    ApiClient api{server.origin()};
    TokenStore tokens{store};
    UsersApi users{api};
    TranscriptsApi transcripts{api};
    // Held by pointer so they are built in the constructor body, after the stub handler is
    // installed.
    std::unique_ptr<AuthController> auth;
    std::unique_ptr<TranscriptCache> cache;
    int detailVersion = 0; // bumped by a test to tell the answers apart
    QString transcriptionStatus = QStringLiteral("completed");

    SignedInApp() {
        // For the single path the file name is built in two steps: the first arg() fills %1 and
        // %2, the second fills %3, giving for example "r1 for Bearer at-auth0|ada v0".
        server.handler = [this](const RecordedRequest &r) {
            if (r.path() == kSingle)
                return StubResponse::json(detailBody(QStringLiteral("%1 for %2 v%3")
                                                         .arg(r.query().queryItemValue("recordID"),
                                                              QString::fromUtf8(r.header("Authorization")))
                                                         .arg(detailVersion),
                                                     transcriptionStatus));
            if (r.path() == kPeaks) return StubResponse::json(R"({"peaks":[0.5]})");
            // Any other path, users included, gets an empty body.
            return StubResponse::json("");
        };
        // The cache is given the controller, which is how it knows who is signed in.
        auth = std::make_unique<AuthController>(identity, tokens, api, users);
        cache = std::make_unique<TranscriptCache>(transcripts, *auth);
        // No sign-in has happened yet, so with an empty store the tests expect the session to end
        // up signed out.
        settle();
    }
    // Waits at most 20 rounds of 500 ms for the controller to leave AuthUnknown, returning early
    // once it has.
    void settle() {
        QSignalSpy spy(auth.get(), &AuthController::stateChanged);
        for (int i = 0; i < 20 && auth->kind() == AuthState::AuthUnknown; ++i)
            spy.wait(500);
    }
    // The sub must be set before login() runs, because the identity reads it when it builds the
    // tokens.
    void signIn(const QString &sub) {
        identity.sub = sub;
        test::runTask(auth->login());
        QCOMPARE(auth->authSub(), std::optional<QString>(sub));
    }
    // Goes through the cache, so the name shows whether a fresh request was made and with which
    // token and version.
    QString detailName(const QString &id) { return test::runTask(cache->transcriptDetail(id)).fileName; }
    // Counts every detail request the stub has seen, whether or not the cache then kept the
    // answer.
    int detailRequests() const { return server.requestsTo(kSingle).size(); }
};

} // namespace

class TestTranscriptsApi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Messages worded by the code under test come from the tables.
    void initTestCase() { test::useEnglishTable(); }

    // ---- loadDetail ----
    void loadDetailReadsBothSpellings_data() {
        // The raw body for each row.
        QTest::addColumn<QByteArray>("body");
        // The result is JSON text inside the JSON answer.
        const QString result = QStringLiteral("{\"tokens\":[{\"text\":\"Hi\"}]}");
        // The recording's own spelling picks the spelling of the nested keys, so the PascalCase
        // row gets TranscriptResult and Transcriptions, and the camelCase row gets the lower-case
        // forms.
        const auto body = [&](QJsonObject recording, QJsonObject transcription) {
            transcription.insert(recording.contains("RecordID") ? "TranscriptResult" : "transcriptResult",
                                 result);
            recording.insert(recording.contains("RecordID") ? "Transcriptions" : "transcriptions",
                             QJsonArray{transcription});
            return QJsonDocument(QJsonObject{{"res", recording}}).toJson(QJsonDocument::Compact);
        };
        // The two rows swap where text and native JSON types appear: here the length is the text
        // "61" and the flag is "TRUE", while the other row gives the word count as "2". Both must
        // read as 61, true and 2.
        QTest::newRow("PascalCase") << body({{"RecordID", "r1"},
                                             {"FileName", "Board"},
                                             {"AudioLength", "61"},
                                             {"IsLive", "TRUE"},
                                             {"FileLocation", "https://a/x.mp3"}},
                                            {{"RecordID", "t1"}, {"WordCount", 2}});
        QTest::newRow("camelCase") << body({{"recordID", "r1"},
                                            {"fileName", "Board"},
                                            {"audioLength", 61},
                                            {"isLive", true},
                                            {"fileLocation", "https://a/x.mp3"}},
                                           {{"recordID", "t1"}, {"wordCount", "2"}});
    }
    // One detail request is expected per load.
    void loadDetailReadsBothSpellings() {
        QFETCH(QByteArray, body);
        Service s;
        s.server.handler = [&](const RecordedRequest &) { return StubResponse::json(body); };
        // The id holds a space and an ampersand; the check at the end decodes the query to show
        // the id arrives as a single recordID item.
        const TranscriptDetail d = test::runTask(s.transcripts.loadDetail(QStringLiteral("r 1&x")));
        QCOMPARE(d.recordId, QStringLiteral("r1"));
        QCOMPARE(d.fileName, QStringLiteral("Board"));
        QCOMPARE(d.audioLength, 61);
        QVERIFY(d.isLive);
        // Both rows carry a file location, which the test expects to count as having audio.
        QVERIFY(d.hasAudio());
        QCOMPARE(d.transcriptions.size(), 1);
        QCOMPARE(d.transcriptions[0].recordId, QStringLiteral("t1"));
        QCOMPARE(d.transcriptions[0].wordCount, 2);
        // The rows carry no saved edit, so the tokens reading "Hi" can only come from the
        // TranscriptResult text.
        QCOMPARE(joinTokenTexts(chooseEditDoc(d.transcriptions[0]).segments.at(0).tokens),
                 QStringLiteral("Hi"));
        const auto requests = s.server.requestsTo(kSingle);
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests[0].method, QByteArray("GET"));
        QCOMPARE(requests[0].query().queryItemValue("recordID", QUrl::FullyDecoded), QStringLiteral("r 1&x"));
    }

    void loadDetailOfTheMeetingFixture() {
        // The fixture is a full recorded detail answer read from the test fixtures directory.
        QFile file(test::fixturesDir() + QStringLiteral("/meeting-0.1h.detail.json"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray body = file.readAll();
        Service s;
        s.server.handler = [&](const RecordedRequest &) { return StubResponse::json(body); };
        const TranscriptDetail d = test::runTask(s.transcripts.loadDetail(QStringLiteral("x")));
        // The same detail Qt's own reader finds in the body.
        QCOMPARE(d, *TranscriptDetail::fromResponse(QJsonDocument::fromJson(body).object()));
        // Spot checks that the parse is not empty as a whole.
        QCOMPARE(d.fileName, QStringLiteral("Board meeting (0.1h)"));
        QVERIFY(!d.transcriptions.isEmpty());
        QVERIFY(!chooseEditDoc(d.transcriptions[0]).isEmpty());
    }

    // Every failure reaches the caller as ApiException: the service's refusals with their status,
    // an answer without a recording as "Transcript not found." without one.
    void loadDetailFailures_data() {
        // The HTTP status the stub answers with.
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("errorStatus"); // -1: no status
        QTest::addColumn<QString>("message");
        const QByteArray json = "application/json";
        const QString notFound = QStringLiteral("Transcript not found.");
        // A 402 with an empty object still gets the table's worded message for that status.
        QTest::newRow("402") << 402 << json << QByteArray("{}") << 402
                             << QStringLiteral("Out of minutes or no active subscription.");
        // A 401 with no body at all still yields a worded message.
        QTest::newRow("401 empty")
            << 401 << json << QByteArray() << 401
            << QStringLiteral("Your account isn't set up yet. Sign in on the web once to finish setup.");
        // A service-supplied "error" member wins over the table's wording.
        QTest::newRow("404 with error")
            << 404 << json << QByteArray(R"({"error":"No such record"})") << 404 << "No such record";
        // A non-JSON error body falls back to "HTTP" plus the status.
        QTest::newRow("500 html") << 500 << QByteArray("text/html") << QByteArray("<b>down</b>") << 500
                                  << "HTTP 500";
        // The two rows differ only in spelling: IsError/Error and isError/error are both read, and
        // the 200 status is still reported.
        QTest::newRow("200 IsError") << 200 << json
                                     << QByteArray(R"({"IsError":true,"Error":"Locked","res":{}})") << 200
                                     << "Locked";
        QTest::newRow("200 isError") << 200 << json
                                     << QByteArray(R"({"res":{},"isError":true,"error":"Gone"})") << 200
                                     << "Gone";
        // The flag is the text "true", not a JSON boolean, so it is not taken as an error; with no
        // res the answer counts as no recording and carries no status.
        QTest::newRow("IsError as text is not an error, res missing")
            << 200 << json << QByteArray(R"({"IsError":"true","Error":"x"})") << -1 << notFound;
        QTest::newRow("res not an object") << 200 << json << QByteArray(R"({"res":[1]})") << -1 << notFound;
        QTest::newRow("res null") << 200 << json << QByteArray(R"({"res":null})") << -1 << notFound;
        QTest::newRow("array") << 200 << json << QByteArray("[]") << -1 << notFound;
        QTest::newRow("empty body") << 200 << json << QByteArray() << -1 << notFound;
        QTest::newRow("broken JSON")
            << 200 << json
            << QByteArray("{\"res\":{") /* unbalanced: no raw string, moc counts braces */ << -1 << notFound;
    }
    // Each row must raise ApiException; none may return a detail.
    void loadDetailFailures() {
        QFETCH(int, status);
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        QFETCH(int, errorStatus);
        QFETCH(QString, message);
        Service s;
        s.server.handler = [&](const RecordedRequest &) {
            // Built directly rather than through json() so the row's content type is used as
            // given.
            return StubResponse{status, body, contentType, {}};
        };
        const auto error = test::taskError<ApiException>(s.transcripts.loadDetail(QStringLiteral("r")));
        QVERIFY(error);
        QCOMPARE(error->message(), message);
        // The -1 column value stands for no status at all.
        QCOMPARE(error->statusCode(), errorStatus < 0 ? std::nullopt : std::optional<int>(errorStatus));
    }

    // The body is Latin-1, where the byte 0xE9 is é and is not valid UTF-8 on its own, so "Café"
    // comes out only if the charset parameter is honoured.
    void loadDetailHonoursTheCharset() {
        Service s;
        const QByteArray latin1 = QByteArray("{\"res\":{\"FileName\":\"Caf\xE9\"}}");
        s.server.handler = [&](const RecordedRequest &) {
            return StubResponse{200, latin1, "application/json; charset=iso-8859-1", {}};
        };
        QCOMPARE(test::runTask(s.transcripts.loadDetail(QStringLiteral("r"))).fileName,
                 QStringLiteral("Café"));
    }

    // ---- saveEdit ----
    void saveEditSendsTheDocumentAsText() {
        Service s;
        s.server.handler = [](const RecordedRequest &) { return StubResponse::json(R"({"ok":true})"); };
        EditDoc doc;
        EditSegment seg;
        seg.id = QStringLiteral("seg-0");
        seg.speaker = QStringLiteral("1");
        // The quotes in the text must survive being encoded once inside the document and again
        // inside the request body.
        seg.tokens.push_back(
            EditToken{QStringLiteral("seg-0-0"), 0, QStringLiteral("Hi \"there\""), 1.0, 2.5});
        doc.segments.push_back(seg);
        const QString editJson = doc.toJsonString();
        test::runTask(s.transcripts.saveEdit(editJson, QStringLiteral("t-1")));
        const auto requests = s.server.requestsTo(kSaveEdit);
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests[0].method, QByteArray("POST"));
        QCOMPARE(requests[0].header("Content-Type"), QByteArray("application/json"));
        const QJsonObject body = QJsonDocument::fromJson(requests[0].body).object();
        // Pins the body to exactly these two members and no others.
        QCOMPARE(body.keys(), (QStringList{"editJson", "transcriptionId"}));
        QCOMPARE(body.value("transcriptionId").toString(), QStringLiteral("t-1"));
        // A string member holding the document's text, not a nested object.
        QVERIFY(body.value("editJson").isString());
        QCOMPARE(body.value("editJson").toString(), editJson);
        QCOMPARE(EditDoc::fromEditJson(body.value("editJson").toString())->toJsonString(), editJson);
    }

    void saveEditFailuresRaise_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        QTest::newRow("403") << 403 << QByteArray(R"({"Error":"Not yours"})") << "Not yours";
        QTest::newRow("200 IsError") << 200 << QByteArray(R"({"IsError":true,"Error":"Too big"})")
                                     << "Too big";
    }
    // Both a refusal status and a 200 flagged as an error must raise.
    void saveEditFailuresRaise() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        Service s;
        s.server.handler = [&](const RecordedRequest &) { return StubResponse::json(body, status); };
        const auto error = test::taskError<ApiException>(s.transcripts.saveEdit("{}", QStringLiteral("t")));
        QVERIFY(error);
        QCOMPARE(error->message(), message);
        // The status is kept even for the 200 IsError row.
        QCOMPARE(error->statusCode(), std::optional<int>(status));
    }

    // ---- peaks ----
    void peaks_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("present");
        // Expected values, compared only when present is true.
        QTest::addColumn<QList<double>>("values");
        QTest::newRow("numbers") << 200 << QByteArray(R"({"peaks":[0,0.25,1]})") << true
                                 << QList<double>{0, 0.25, 1};
        // Text elements are trimmed and parsed, and anything that is not a readable number ("x",
        // null, true, {} and "nan") becomes 0; 1e-3 reads as 0.001.
        QTest::newRow("Peaks, mixed elements")
            << 200 << QByteArray(R"({"Peaks":["0.5"," 2 ","x",null,true,{},1e-3,"nan"]})") << true
            << QList<double>{0.5, 2, 0, 0, 0, 0, 0.001, 0};
        // A null lower-case member does not count, so the PascalCase member is used instead.
        QTest::newRow("null peaks falls to Peaks")
            << 200 << QByteArray(R"({"peaks":null,"Peaks":[3]})") << true << QList<double>{3};
        // An empty array is a present, empty result rather than none.
        QTest::newRow("empty array") << 200 << QByteArray(R"({"peaks":[]})") << true << QList<double>{};
        // Refusals, error flags, non-object answers, a non-array member and broken JSON all give
        // none rather than raising.
        QTest::newRow("404") << 404 << QByteArray(R"({"error":"none"})") << false << QList<double>{};
        QTest::newRow("402") << 402 << QByteArray("{}") << false << QList<double>{};
        QTest::newRow("IsError") << 200 << QByteArray(R"({"IsError":true,"Error":"x","peaks":[1]})") << false
                                 << QList<double>{};
        QTest::newRow("not an object") << 200 << QByteArray("[1,2]") << false << QList<double>{};
        QTest::newRow("no array") << 200 << QByteArray(R"({"peaks":"1,2"})") << false << QList<double>{};
        QTest::newRow("broken JSON") << 200 << QByteArray("{\"peaks\":[1,") << false << QList<double>{};
    }
    // Each row must make exactly one request, whatever the answer.
    void peaks() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, present);
        QFETCH(QList<double>, values);
        Service s;
        s.server.handler = [&](const RecordedRequest &) { return StubResponse::json(body, status); };
        const auto result = test::runTask(s.transcripts.peaks(QStringLiteral("r-9")));
        QCOMPARE(result.has_value(), present);
        if (present) QCOMPARE(*result, values);
        const auto requests = s.server.requestsTo(kPeaks);
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests[0].query().queryItemValue("recordID"), QStringLiteral("r-9"));
        // The bucket count is fixed at 400 in the request.
        QCOMPARE(requests[0].query().queryItemValue("buckets"), QStringLiteral("400"));
    }

    // The test expects both a failed connection and a closed client to give none rather than an
    // exception.
    void peaksWithoutAServiceIsNone() {
        ApiClient api(QStringLiteral("http://127.0.0.1:1"));
        TranscriptsApi transcripts(api);
        QCOMPARE(test::runTask(transcripts.peaks(QStringLiteral("r"))), std::nullopt);
        api.close();
        QCOMPARE(test::runTask(transcripts.peaks(QStringLiteral("r"))), std::nullopt);
    }

    // ---- cached values ----
    void nothingLoadsWhileSignedOut() {
        // No signIn is made, so the session has settled as signed out.
        SignedInApp app;
        QCOMPARE(app.auth->authSub(), std::nullopt);
        // Refused locally with no status, and neither path is ever requested.
        const auto error = test::taskError<ApiException>(app.cache->transcriptDetail("r1"));
        QVERIFY(error);
        QCOMPARE(error->message(), QStringLiteral("Not signed in."));
        QCOMPARE(error->statusCode(), std::nullopt);
        QCOMPARE(test::runTask(app.cache->waveformPeaks("r1")), std::nullopt);
        QCOMPARE(app.detailRequests(), 0);
        QCOMPARE(app.server.requestsTo(kPeaks).size(), 0);
    }

    // Traces v0, then a version bump to 1: r1 still reads v0 because it comes from memory, while
    // r2 reads v1 because it is a new request, giving two requests.
    void cachedPerRecordAndUser() {
        SignedInApp app;
        app.signIn(QStringLiteral("auth0|ada"));
        QSignalSpy cleared(app.cache.get(), &TranscriptCache::cleared);
        QCOMPARE(app.detailName("r1"), QStringLiteral("r1 for Bearer at-auth0|ada v0"));
        app.detailVersion = 1;
        QCOMPARE(app.detailName("r1"), QStringLiteral("r1 for Bearer at-auth0|ada v0")); // cached
        QCOMPARE(app.detailName("r2"), QStringLiteral("r2 for Bearer at-auth0|ada v1")); // per record
        QCOMPARE(app.detailRequests(), 2);
        // The second peaks read is served from memory, so the peaks path sees one request.
        QCOMPARE(test::runTask(app.cache->waveformPeaks("r1")), (QList<double>{0.5}));
        QCOMPARE(test::runTask(app.cache->waveformPeaks("r1")), (QList<double>{0.5}));
        QCOMPARE(app.server.requestsTo(kPeaks).size(), 1);

        // Signing out empties everything and loads nothing.
        test::runTask(app.auth->logout());
        // Logout empties both kinds of value at once and emits cleared once.
        QCOMPARE(cleared.size(), 1);
        QVERIFY(!app.cache->hasTranscriptDetail("r1"));
        QVERIFY(!app.cache->hasWaveformPeaks("r1"));
        // A look after logout fails without a request; the count stays at 2.
        QVERIFY(test::taskError<ApiException>(app.cache->transcriptDetail("r1")));
        QCOMPARE(app.detailRequests(), 2);

        // Another user loads afresh, with their own token.
        app.signIn(QStringLiteral("auth0|bob"));
        // Bob's load is a fresh request (the third), sent with his token, and it sees the current
        // version 1.
        QCOMPARE(app.detailName("r1"), QStringLiteral("r1 for Bearer at-auth0|bob v1"));
        QCOMPARE(app.detailRequests(), 3);
        QCOMPARE(test::runTask(app.cache->waveformPeaks("r1")), (QList<double>{0.5}));
        // Peaks are also reloaded for the new user.
        QCOMPARE(app.server.requestsTo(kPeaks).size(), 2);
    }

    // Loads r1, r2 and r1's peaks at v0, then bumps the version to 7 before invalidating.
    void invalidationReloadsOneRecord() {
        SignedInApp app;
        app.signIn(QStringLiteral("auth0|ada"));
        app.detailName("r1");
        app.detailName("r2");
        test::runTask(app.cache->waveformPeaks("r1"));
        QSignalSpy invalidated(app.cache.get(), &TranscriptCache::transcriptDetailInvalidated);
        app.detailVersion = 7;
        // Emits transcriptDetailInvalidated once, carrying the record id.
        app.cache->invalidateTranscriptDetail("r1");
        QCOMPARE(invalidated.size(), 1);
        QCOMPARE(invalidated[0][0].toString(), QStringLiteral("r1"));
        // Only r1 reloads and reads v7; r2 stays at v0 from memory.
        QCOMPARE(app.detailName("r1"), QStringLiteral("r1 for Bearer at-auth0|ada v7"));
        QCOMPARE(app.detailName("r2"), QStringLiteral("r2 for Bearer at-auth0|ada v0")); // untouched
        // Invalidating the detail leaves the peaks kept; only invalidateWaveformPeaks makes the
        // next read ask again.
        QVERIFY(app.cache->hasWaveformPeaks("r1"));
        app.cache->invalidateWaveformPeaks("r1");
        test::runTask(app.cache->waveformPeaks("r1"));
        QCOMPARE(app.server.requestsTo(kPeaks).size(), 2);
    }

    // A transcript still being made changes by itself: every look asks the service until it is
    // done, and only then is the detail kept.
    void inProgressIsNotKept() {
        // While the status is processing, each look makes a request (2). The first completed
        // answer is kept, so the fourth look is served from memory, and the total is 3.
        SignedInApp app;
        app.signIn(QStringLiteral("auth0|ada"));
        app.transcriptionStatus = QStringLiteral("processing");
        app.detailName("r1");
        app.detailName("r1");
        QCOMPARE(app.detailRequests(), 2);
        QVERIFY(!app.cache->hasTranscriptDetail("r1"));
        app.transcriptionStatus = QStringLiteral("completed");
        app.detailName("r1");
        app.detailName("r1");
        QCOMPARE(app.detailRequests(), 3);
        QVERIFY(app.cache->hasTranscriptDetail("r1"));
    }

    // What the editor saved is in the kept detail: the next opening shows it without asking.
    void savedEditIsKept() {
        // editSaved changes the editJson of the kept detail's matching transcription.
        SignedInApp app;
        app.signIn(QStringLiteral("auth0|ada"));
        app.detailName("r1");
        const QString json = QStringLiteral(R"({"segments":[]})");
        app.cache->editSaved("r1", "t1", json);
        // An unknown transcription id changes nothing.
        app.cache->editSaved("r1", "other", QStringLiteral("{}")); // not one of its transcriptions
        // r2 was never loaded, so no detail is created for it.
        app.cache->editSaved("r2", "t1", QStringLiteral("{}"));    // not kept: nothing to change
        const TranscriptDetail detail = test::runTask(app.cache->transcriptDetail("r1"));
        QCOMPARE(detail.transcriptions.first().editJson, std::optional<QString>(json));
        // The edited detail comes from memory; only the first load reached the service.
        QCOMPARE(app.detailRequests(), 1);
        QVERIFY(!app.cache->hasTranscriptDetail("r2"));
    }

    // A load answered before a save must not put the edit from before the save back.
    void loadUnderWayWhenSavedIsNotKept() {
        // Saves while the detail request is still waiting for its answer.
        SignedInApp app;
        app.signIn(QStringLiteral("auth0|ada"));
        bool done = false;
        QString name;
        // The inputs are parameters, not captures: the lambda is a temporary that ends at this
        // statement, while parameters live in the coroutine frame. The QCoro task starts at once
        // and suspends on the request; it is held in `task` so it stays alive.
        auto task = [](TranscriptCache *p, QString &out, bool &flag) -> QCoro::Task<void> {
            out = (co_await p->transcriptDetail(QStringLiteral("r1"))).fileName;
            flag = true;
        }(app.cache.get(), name, done);
        // The save lands while the load above is suspended, before its answer arrives.
        app.cache->editSaved("r1", "t1", QStringLiteral("{}"));
        test::runLoopUntil(done);
        // The answer still completes the caller, but it predates the save, so it is not kept.
        QVERIFY(!app.cache->hasTranscriptDetail("r1"));
    }

    // The normal handler is saved so it can be put back after the failing one.
    void failuresAreNotKept() {
        SignedInApp app;
        app.signIn(QStringLiteral("auth0|ada"));
        auto normal = app.server.handler;
        app.server.handler = [](const RecordedRequest &) { return StubResponse::json("{}", 500); };
        // A 500 raises and leaves nothing kept.
        QVERIFY(test::taskError<ApiException>(app.cache->transcriptDetail("r1")));
        app.server.handler = normal;
        // The next look therefore asks again and succeeds with v0.
        QCOMPARE(app.detailName("r1"), QStringLiteral("r1 for Bearer at-auth0|ada v0"));
    }

    // A load that was under way when the value was invalidated answers its caller but does not
    // put the old value back into the cache.
    void invalidatedWhileLoadingIsNotCached() {
        // The load is suspended on its request when the invalidation happens.
        SignedInApp app;
        app.signIn(QStringLiteral("auth0|ada"));
        bool done = false;
        QString name;
        auto task = [](TranscriptCache *p, QString &out, bool &flag) -> QCoro::Task<void> {
            out = (co_await p->transcriptDetail(QStringLiteral("r1"))).fileName;
            flag = true;
        }(app.cache.get(), name, done);
        app.cache->invalidateTranscriptDetail("r1");
        test::runLoopUntil(done);
        // The caller still gets the answer to its request.
        QCOMPARE(name, QStringLiteral("r1 for Bearer at-auth0|ada v0"));
        // That answer was started before the invalidation, so it is not stored.
        QVERIFY(!app.cache->hasTranscriptDetail("r1"));
    }
};

// Runs the tests with a non-GUI application object, which is enough for the event loop the stub
// server and coroutines need.
QTEST_GUILESS_MAIN(TestTranscriptsApi)
#include "tst_transcriptsapi.moc"
