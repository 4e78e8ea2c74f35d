/*
 * Checks how ApiClient reads answers, builds URLs and bodies, guards its bearer token, renews
 * tokens and reports failures, all against a local test::StubServer whose handler returns canned
 * responses and records each request it receives. Each slot builds a fresh client on the stub's
 * origin, drives a coroutine call with test::runTask, or captures what it throws with
 * test::taskError, then compares the result, the exception or the recorded requests. A slot ending
 * in _data supplies rows, and QtTest runs the slot of the same name once per row. FakeRenewer
 * hooks into the client's renewal path so tests can see which stale tokens were handed over and
 * decide whether renewal succeeds. initTestCase loads the English table first, so messages worded
 * by the client match the literal strings expected here.
 */
#include "data/api/AccessTokenRenewer.h"
#include "data/api/ApiClient.h"
#include "data/api/Endpoints.h"
#include "data/api/TransportError.h"
#include "data/api/UsersApi.h"
#include "data/models/AppUser.h"
#include "support/EnglishTable.h"
#include "support/StubServer.h"
#include "support/TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

using namespace parlonix;
using test::RecordedRequest;
using test::StubResponse;

namespace {

// The JSON value written inside "[...]", or an undefined value for "absent".
QJsonValue expectedValue(const QByteArray &text) {
    // Empty bodies and 204 answers must yield no value at all. An Undefined value compares unequal
    // to null, so these rows fail if the client returns null instead.
    if (text == "absent") return QJsonValue(QJsonValue::Undefined);
    // Wrapping the text in brackets makes it an array, so a bare scalar such as 42 or a quoted
    // string can be read through QJsonDocument. The array's single element is the expected value.
    return QJsonDocument::fromJson("[" + text + "]").array().first();
}

// Renews by handing out the next token, or refuses like an identity provider that ended the
// session.
class FakeRenewer final : public AccessTokenRenewer {
public:
    // Registration happens in the constructor, so renewal is live as soon as the renewer exists.
    // It keeps a reference to the client, so it must not outlive it. In the tests both are locals
    // and the renewer is declared after the client, so it is destroyed first.
    explicit FakeRenewer(ApiClient &api) : m_api(api) { api.setTokenRenewer(this); }
    // Every stale token is recorded, so tests can count renewal attempts and see which token
    // triggered them. With refuse set it throws before touching the client, so the client's token
    // stays stale and the thrown text reaches the caller unchanged. Otherwise it installs next
    // through setAccessToken, and the client's retried request carries that token.
    QCoro::Task<void> renewAccessToken(QString staleToken) override {
        stale.append(staleToken);
        if (refuse) throw ApiException(QStringLiteral("Your session has ended."));
        m_api.setAccessToken(next);
        co_return;
    }
    QStringList stale;
    bool refuse = false;
    // This matches the only token the stub in renewalOnUnauthorized accepts when freshAccepted is
    // true.
    QString next = QStringLiteral("fresh");

private:
    ApiClient &m_api;
};

} // namespace

// QtTest runs each private slot as a test function in declaration order.
class TestApiClient : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Messages worded by the code under test come from the tables.
    void initTestCase() { test::useEnglishTable(); }

    // ---- Response rules (getJson, postJson, postForm, postMultipart) ----
    void responseRules_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("errorStatus"); // 0: no error expected
        QTest::addColumn<QString>("errorMessage");
        QTest::addColumn<QByteArray>("result"); // expected value when there is no error

        const QByteArray json = "application/json";
        // The client writes these texts itself from the English table and ignores the server's
        // wording. They must match that table word for word.
        const QString outOfMinutes = QStringLiteral("Out of minutes or no active subscription.");
        const QString notSetUp =
            QStringLiteral("Your account isn't set up yet. Sign in on the web once to finish setup.");
        // A 402 always gets the client's own message, even when the body carries an Error text.
        QTest::newRow("402 ignores its own Error") << 402 << json << QByteArray(R"({"Error":"Plan expired"})")
                                                   << 402 << outOfMinutes << QByteArray();
        QTest::newRow("401 with error text") << 401 << json << QByteArray(R"({"error":"Token expired"})")
                                             << 401 << "Token expired" << QByteArray();
        // With getJson, an empty 401 body yields the set-up message rather than "HTTP 401". The
        // download rules below expect the opposite for getBytes.
        QTest::newRow("401 empty body")
            << 401 << QByteArray() << QByteArray() << 401 << notSetUp << QByteArray();
        QTest::newRow("500 html body") << 500 << QByteArray("text/html") << QByteArray("<html>oops</html>")
                                       << 500 << "HTTP 500" << QByteArray();
        // An Error that is present but empty ends the lookup. The lower-case error is not
        // consulted, and the generic "HTTP <status>" text is used.
        QTest::newRow("500 empty Error does not fall back")
            << 500 << json << QByteArray(R"({"Error":"","error":"x"})") << 500 << "HTTP 500" << QByteArray();
        // A null Error counts as missing, so the lower-case error field supplies the message.
        QTest::newRow("400 null Error falls back")
            << 400 << json << QByteArray(R"({"Error":null,"error":"Bad field"})") << 400 << "Bad field"
            << QByteArray();
        // A numeric Error is not taken as text here. Compare the download row "number as text",
        // where 7 becomes "7".
        QTest::newRow("404 non-text Error")
            << 404 << json << QByteArray(R"({"Error":5})") << 404 << "HTTP 404" << QByteArray();
        QTest::newRow("409 with Error") << 409 << json << QByteArray(R"({"Error":"Duplicate tag"})") << 409
                                        << "Duplicate tag" << QByteArray();
        // A 200 answer counts as an error when the flag is boolean true and a text is present. The
        // exception still reports status 200.
        QTest::newRow("200 IsError with text")
            << 200 << json << QByteArray(R"({"IsError":true,"Error":"No text given"})") << 200
            << "No text given" << QByteArray();
        QTest::newRow("200 isError with error")
            << 200 << json << QByteArray(R"({"isError":true,"error":"Nope"})") << 200 << "Nope"
            << QByteArray();
        // The flag is the string "true", not a boolean, so the answer is a success and the whole
        // object comes back.
        QTest::newRow("200 isError as text is success")
            << 200 << json << QByteArray(R"({"isError":"true","Error":"x"})") << 0 << QString()
            << QByteArray(R"({"isError":"true","Error":"x"})");
        QTest::newRow("200 IsError without text is success")
            << 200 << json << QByteArray(R"({"IsError":true})") << 0 << QString()
            << QByteArray(R"({"IsError":true})");
        QTest::newRow("200 empty array")
            << 200 << json << QByteArray("[]") << 0 << QString() << QByteArray("[]");
        // A non-JSON content type makes the body come back as a JSON string holding its text.
        QTest::newRow("200 plain text") << 200 << QByteArray("text/plain") << QByteArray("hello, world") << 0
                                        << QString() << QByteArray(R"("hello, world")");
        // A body labelled JSON that does not parse still comes back as its text. The expected
        // literal is that text written as a JSON string, with its quotes escaped.
        QTest::newRow("200 broken json is text") << 200 << json << QByteArray(R"({"a":)") << 0 << QString()
                                                 << QByteArray("\"{\\\"a\\\":\"") /* the text {"a": */;
        QTest::newRow("200 number") << 200 << json << QByteArray("42") << 0 << QString() << QByteArray("42");
        QTest::newRow("200 empty body")
            << 200 << json << QByteArray() << 0 << QString() << QByteArray("absent");
        QTest::newRow("204") << 204 << QByteArray() << QByteArray() << 0 << QString() << QByteArray("absent");
        // Character sets: UTF-8 for JSON without a charset, Latin-1 for anything else without one,
        // the named charset when there is one.
        QTest::newRow("json defaults to utf-8") << 200 << json
                                                << QByteArray("{\"n\":\"\xC5\xBD"
                                                              "eljko\"}")
                                                << 0 << QString()
                                                << QByteArray("{\"n\":\"\xC5\xBD"
                                                              "eljko\"}");
        // Text with no charset is read as Latin-1. Each of the body's two high bytes becomes its
        // own character, and each of those re-encodes as two UTF-8 bytes, so the expected string
        // holds four bytes where the body had two.
        QTest::newRow("text defaults to latin-1")
            << 200 << QByteArray("text/plain") << QByteArray("caf\xC3\xA9") << 0 << QString()
            << QByteArray("\"caf\xC3\x83\xC2\xA9\"");
        // With no content type at all, Latin-1 still applies. Each single high byte becomes a
        // two-byte UTF-8 sequence in the expected text.
        QTest::newRow("no content type is latin-1") << 200 << QByteArray() << QByteArray("\xE9t\xE9") << 0
                                                    << QString() << QByteArray("\"\xC3\xA9t\xC3\xA9\"");
        QTest::newRow("named utf-8 on text")
            << 200 << QByteArray("text/plain; charset=utf-8") << QByteArray("caf\xC3\xA9") << 0 << QString()
            << QByteArray("\"caf\xC3\xA9\"");
        // Quotes around the charset value are stripped, and the name is matched regardless of
        // case.
        QTest::newRow("quoted charset")
            << 200 << QByteArray("text/plain; charset=\"UTF-8\"") << QByteArray("caf\xC3\xA9") << 0
            << QString() << QByteArray("\"caf\xC3\xA9\"");
        // A named charset overrides the UTF-8 default for JSON. The single high byte is read as
        // one Latin-1 character.
        QTest::newRow("named latin-1 on json")
            << 200 << QByteArray("application/json; charset=ISO-8859-1") << QByteArray("{\"n\":\"caf\xE9\"}")
            << 0 << QString() << QByteArray("{\"n\":\"caf\xC3\xA9\"}");
        // Error messages are decoded with the named charset too, not only successful answers.
        QTest::newRow("error text in utf-8") << 400 << QByteArray("application/json; charset=utf-8")
                                             << QByteArray("{\"Error\":\"Napa\xC4\x8Dno\"}") << 400
                                             << QString::fromUtf8("Napa\xC4\x8Dno") << QByteArray();
    }
    void responseRules() {
        QFETCH(int, status);
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        QFETCH(int, errorStatus);
        QFETCH(QString, errorMessage);
        QFETCH(QByteArray, result);

        test::StubServer server;
        // The handler captures the row's values by reference. They stay alive for the whole slot,
        // across both requests.
        server.handler = [&](const RecordedRequest &) { return StubResponse{status, body, contentType, {}}; };
        // A new client per row keeps any token or state from leaking between rows.
        ApiClient api(server.origin());
        if (errorStatus) {
            // taskError runs the task and hands back the thrown ApiException. It is empty when
            // nothing of that type was thrown, which QVERIFY2 then reports.
            const auto error = test::taskError<ApiException>(api.getJson(QStringLiteral("/api/x")));
            QVERIFY2(error, "expected an ApiException");
            // Comparing against an optional makes a missing status code fail, instead of passing
            // as zero.
            QCOMPARE(error->statusCode(), std::optional<int>(errorStatus));
            QCOMPARE(error->message(), errorMessage);
            // The undecoded answer is judged by the very same rules.
            const auto textError = test::taskError<ApiException>(api.getJsonText(QStringLiteral("/api/x")));
            QVERIFY2(textError, "expected an ApiException from getJsonText");
            QCOMPARE(textError->statusCode(), std::optional<int>(errorStatus));
            QCOMPARE(textError->message(), errorMessage);
        } else {
            // Both calls hit the same handler, so each row checks the decoded path and the text
            // path on one answer.
            QCOMPARE(test::runTask(api.getJson(QStringLiteral("/api/x"))), expectedValue(result));
            // As UTF-8 text, whatever the answer's charset: it reads back to the same value.
            const QByteArray text = test::runTask(api.getJsonText(QStringLiteral("/api/x")));
            // decodeBody with a JSON type reads UTF-8. The round trip therefore matches only if
            // getJsonText re-encoded the answer to UTF-8, whatever its charset was.
            QCOMPARE(ApiClient::decodeBody(text, "application/json"), expectedValue(result));
        }
    }

    // A 403 with an Error text must give the same exception from postJson, postForm and
    // postMultipart.
    void sameRulesForEveryPost() {
        test::StubServer server;
        server.handler = [](const RecordedRequest &) {
            return StubResponse::json(R"({"Error":"Not yours"})", 403);
        };
        ApiClient api(server.origin());
        // The file must exist, since postMultipart with a missing file fails with TransportError
        // instead (see transportFailures).
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("a.wav"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("RIFF");
        f.close();
        // Holding factories rather than tasks means each call is started only inside the loop, one
        // after another.
        const std::function<QCoro::Task<QJsonValue>()> posts[] = {
            [&] { return api.postJson(QStringLiteral("/p"), {}); },
            [&] { return api.postForm(QStringLiteral("/p"), {}); },
            [&] { return api.postMultipart(QStringLiteral("/p"), {}, file); },
        };
        for (const auto &post : posts) {
            const auto error = test::taskError<ApiException>(post());
            QVERIFY(error);
            // The text form is "ApiException(<status>): <message>".
            QCOMPARE(error->toString(), QStringLiteral("ApiException(403): Not yours"));
        }
    }

    void exceptionTextForm() {
        QCOMPARE(ApiException(QStringLiteral("Nothing"), 500).toString(),
                 QStringLiteral("ApiException(500): Nothing"));
        // Without a status code, "-" takes the code's place.
        QCOMPARE(ApiException(QStringLiteral("Local")).toString(), QStringLiteral("ApiException(-): Local"));
    }

    // ---- Download rules (getBytes) ----
    void downloadRules_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("errorMessage"); // empty: success
        // For getBytes, the title of a problem-details answer is used when neither Error field
        // gives text.
        QTest::newRow("404 title of a problem answer")
            << 404 << QByteArray(R"({"type":"x","title":"Not Found","status":404})") << "Not Found";
        // Unlike getJson, an empty 401 download body yields the plain HTTP text.
        QTest::newRow("401 empty body") << 401 << QByteArray() << "HTTP 401";
        QTest::newRow("401 with Error") << 401 << QByteArray(R"({"Error":"Signed out"})") << "Signed out";
        QTest::newRow("402 own text ignored") << 402 << QByteArray(R"({"Error":"x"})")
                                              << QStringLiteral("Out of minutes or no active subscription.");
        // A whitespace-only Error counts as missing. The next row shows that a non-blank message
        // keeps its spaces.
        QTest::newRow("blank Error keeps HTTP text") << 500 << QByteArray(R"({"Error":"   "})") << "HTTP 500";
        QTest::newRow("message kept untrimmed") << 400 << QByteArray(R"({"error":" spaced "})") << " spaced ";
        // Here a numeric Error is turned into text, unlike the getJson rule.
        QTest::newRow("number as text") << 400 << QByteArray(R"({"Error":7})") << "7";
        // Both null fields are skipped in turn before title is tried.
        QTest::newRow("null Error and error fall to title")
            << 403 << QByteArray(R"({"Error":null,"error":null,"title":"Forbidden"})") << "Forbidden";
        // An unreadable body leaves only the HTTP status text.
        QTest::newRow("html body") << 502 << QByteArray("<html>bad gateway</html>") << "HTTP 502";
    }
    void downloadRules() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, errorMessage);
        test::StubServer server;
        // The same helper serves every row, the HTML one included.
        server.handler = [&](const RecordedRequest &) { return StubResponse::json(body, status); };
        ApiClient api(server.origin());
        const auto error =
            test::taskError<ApiException>(api.getBytes(QString::fromLatin1(endpoints::kTranscriptsExport)));
        QVERIFY(error);
        QCOMPARE(error->statusCode(), std::optional<int>(status));
        QCOMPARE(error->message(), errorMessage);
    }

    void downloadReturnsTheAnswerUntouched() {
        // Random bytes include zeros and invalid UTF-8. Any charset decoding or text handling in
        // getBytes would alter them and fail the comparison.
        QByteArray bytes(70000, Qt::Uninitialized);
        for (char &c : bytes)
            c = static_cast<char>(QRandomGenerator::global()->bounded(256));
        test::StubServer server;
        server.handler = [&](const RecordedRequest &) {
            return StubResponse{200,
                                bytes,
                                "application/octet-stream",
                                {{"Content-Disposition", "attachment; filename=\"Board meeting.docx\""}}};
        };
        ApiClient api(server.origin());
        const HttpResponse r = test::runTask(
            api.getBytes(QStringLiteral("/dl"), {{QStringLiteral("format"), QStringLiteral("docx")}}));
        QCOMPARE(r.status, 200);
        QCOMPARE(r.body, bytes);
        // The header was sent in mixed case and is looked up in lower case, so header lookup on
        // HttpResponse ignores case.
        QCOMPARE(r.header("content-disposition"), QByteArray("attachment; filename=\"Board meeting.docx\""));
        // The query map given to getBytes must reach the server as the query string.
        QCOMPARE(server.requests.first().query().queryItemValue(QStringLiteral("format")),
                 QStringLiteral("docx"));
    }

    // ---- URL rules ----
    void urlRules_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QVariantMap>("query");
        QTest::addColumn<QString>("expectedPath");
        QTest::addColumn<QString>("expectedQuery"); // decoded "k=v&k=v"
        QTest::newRow("page size") << "/api/desktop/transcripts" << QVariantMap{{"pageSize", 50}}
                                   << "/api/desktop/transcripts"
                                   << "pageSize=50";
        // A non-empty map replaces any query already written in the path.
        QTest::newRow("map replaces the path's query")
            << "/api/x?old=1" << QVariantMap{{"b", true}} << "/api/x"
            << "b=true";
        // An empty map leaves the path's own query untouched.
        QTest::newRow("no map keeps the path's query") << "/api/x?old=1" << QVariantMap{} << "/api/x"
                                                       << "old=1";
        // QVariantMap keeps its keys sorted, so the expected order is f, n, r whatever order the
        // row lists them in. Booleans and numbers are sent as their text.
        QTest::newRow("values as text")
            << "/api/x" << QVariantMap{{"f", false}, {"r", 1.5}, {"n", -3}} << "/api/x"
            << "f=false&n=-3&r=1.5";
        // Every reserved character must be percent-encoded so it decodes back intact. "+" must not
        // turn into a space, and "&", "=", "#" and "?" must not split the query.
        QTest::newRow("reserved characters survive")
            << "/api/x" << QVariantMap{{"q", QString::fromUtf8("C++ & more=yes #1 \xC3\xBC/?")}} << "/api/x"
            << QString::fromUtf8("q=C++ & more=yes #1 \xC3\xBC/?");
    }
    void urlRules() {
        QFETCH(QString, path);
        QFETCH(QVariantMap, query);
        QFETCH(QString, expectedPath);
        QFETCH(QString, expectedQuery);
        test::StubServer server;
        server.handler = [](const RecordedRequest &) { return StubResponse::json("{}"); };
        // The trailing slash on the base must not double up. expectedPath carries a single slash.
        ApiClient api(server.origin() + QStringLiteral("/"));
        test::runTask(api.getJson(path, query));
        const RecordedRequest &r = server.requests.first();
        QCOMPARE(r.path(), expectedPath);
        QStringList pairs;
        // Full decoding undoes percent-encoding, so pairs are compared as plain text.
        for (const auto &[k, v] : r.query().queryItems(QUrl::FullyDecoded))
            pairs << k + QLatin1Char('=') + v;
        QCOMPARE(pairs.join(QLatin1Char('&')), expectedQuery);
    }

    void fullUrlIsTakenAsIs() {
        test::StubServer server;
        server.handler = [](const RecordedRequest &) { return StubResponse::json("{}"); };
        // The base names a different origin, so a request recorded by the stub proves the absolute
        // URL was used as given rather than joined to the base.
        ApiClient api(QStringLiteral("http://127.0.0.1:9"));
        test::runTask(api.getJson(server.origin() + QStringLiteral("/media/a?sig=1")));
        QCOMPARE(server.requests.first().url.path(), QStringLiteral("/media/a"));
        QCOMPARE(server.requests.first().query().queryItemValue(QStringLiteral("sig")), QStringLiteral("1"));
    }

    // ---- Standard headers and bodies ----
    void standardHeaders() {
        test::StubServer server;
        server.handler = [](const RecordedRequest &) { return StubResponse::json("{}"); };
        ApiClient api(server.origin());
        // Before any setter is called, no Authorization header is sent and Accept-Language
        // defaults to en-US.
        test::runTask(api.getJson(QStringLiteral("/a")));
        api.setAccessToken(QStringLiteral("tok-123"));
        api.setUiLanguage(QStringLiteral("sr-Latn"));
        test::runTask(api.postJson(QStringLiteral("/b"), {{QStringLiteral("k"), 1}}));
        // Passing nullopt clears the token. The following download then goes without
        // Authorization.
        api.setAccessToken(std::nullopt);
        test::runTask(api.getBytes(QStringLiteral("/c")));

        const auto &r = server.requests;
        QCOMPARE(r.size(), 3);
        QVERIFY(!r[0].hasHeader("Authorization"));
        QCOMPARE(r[0].header("Accept-Language"), QByteArray("en-US"));
        QCOMPARE(r[1].header("Authorization"), QByteArray("Bearer tok-123"));
        QCOMPARE(r[1].header("Accept-Language"), QByteArray("sr-Latn"));
        QCOMPARE(r[1].header("Content-Type"), QByteArray("application/json"));
        QCOMPARE(QJsonDocument::fromJson(r[1].body).object(), (QJsonObject{{QStringLiteral("k"), 1}}));
        QVERIFY(!r[2].hasHeader("Authorization"));
    }

    void usersApiBodies() {
        test::StubServer server;
        // An empty body is a success with no value, so both calls complete.
        server.handler = [](const RecordedRequest &) { return StubResponse::json(""); };
        ApiClient api(server.origin());
        UsersApi users(api);
        AppUser user;
        // The "|", "+" and "&" characters in the sub must be percent-encoded in the form body.
        user.sub = QStringLiteral("auth0|a+b&c");
        user.name = QString::fromUtf8("Ada Lovelace \xC5\xBD");
        test::runTask(users.upsert(user));
        test::runTask(users.setLanguage(user.sub, QStringLiteral("sl-SI")));

        const RecordedRequest &form = server.requests[0];
        QCOMPARE(form.path(), QString::fromLatin1(endpoints::kUsers));
        QCOMPARE(form.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
        // Spaces become "+", and empty fields are still sent as "key=". Fixed provider, app and
        // language fields follow, and the body is compared byte for byte, order included.
        QCOMPARE(form.body, QByteArray("auth0_sub=auth0%7Ca%2Bb%26c&email=&name=Ada+Lovelace+%C5%BD&picture="
                                       "&provider=auth0&app=desktop&language=en"));
        const RecordedRequest &language = server.requests[1];
        QCOMPARE(language.path(), QString::fromLatin1(endpoints::kUsersLanguage));
        // setLanguage sends JSON rather than a form, with keys subID and language.
        QCOMPARE(QJsonDocument::fromJson(language.body).object(),
                 (QJsonObject{{QStringLiteral("subID"), user.sub},
                              {QStringLiteral("language"), QStringLiteral("sl-SI")}}));
    }

    void multipartStreamsTheFile() {
        QTemporaryDir dir;
        // Quotes and a non-ASCII character in the name check how the file name is written into the
        // part's headers.
        const QString path = dir.filePath(QString::fromUtf8("Meeting \"Q3\" \xC3\xBC.wav"));
        QByteArray content = test::wavFile(test::testPcm(256 * 1024));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();

        test::StubServer server;
        server.handler = [](const RecordedRequest &) { return StubResponse::json(R"({"RecordID":"r1"})"); };
        ApiClient api(server.origin());
        api.setAccessToken(QStringLiteral("t"));
        const QJsonValue answer = test::runTask(api.postMultipart(
            QString::fromLatin1(endpoints::kTranscriptsUpload),
            {{QStringLiteral("duration"), 8.25}, {QStringLiteral("language"), QStringLiteral("en")}}, path));
        QCOMPARE(answer.toObject().value(QStringLiteral("RecordID")).toString(), QStringLiteral("r1"));

        const RecordedRequest &r = server.requests.first();
        QCOMPARE(r.header("Authorization"), QByteArray("Bearer t"));
        const QByteArray type = r.header("Content-Type");
        QVERIFY2(type.startsWith("multipart/form-data; boundary="), type.constData());
        // 9 is the length of "boundary=", so the slice starts at the boundary value itself.
        QByteArray boundary = type.mid(type.indexOf("boundary=") + 9);
        // A quoted boundary has its surrounding quotes stripped before it is used as a delimiter.
        if (boundary.startsWith('"')) boundary = boundary.mid(1, boundary.size() - 2);
        QList<QByteArray> parts; // each part: its headers, a blank line, its body
        const QByteArray delimiter = "--" + boundary;
        // Each delimiter starts a part, and the part runs to the next delimiter. The closing
        // delimiter has none after it, so the loop stops there. Three parts plus the closing
        // marker give four delimiters and three parts.
        for (qsizetype at = r.body.indexOf(delimiter), next; at >= 0; at = next) {
            next = r.body.indexOf(delimiter, at + delimiter.size());
            if (next < 0) break;
            // Adding 2 skips the CRLF that ends the delimiter line.
            const qsizetype start = at + delimiter.size() + 2; // after CRLF
            // Subtracting 2 drops the CRLF that precedes the next delimiter, which belongs to the
            // framing, not the part.
            parts.append(r.body.mid(start, next - 2 - start)); // before CRLF
        }
        QCOMPARE(parts.size(), 3);
        auto split = [](const QByteArray &part) {
            const qsizetype end = part.indexOf("\r\n\r\n");
            // The headers end at the first blank line. Adding 4 skips that CRLFCRLF to reach the
            // body.
            return std::pair{part.left(end), part.mid(end + 4)};
        };
        QVERIFY(split(parts[0]).first.contains("name=\"duration\""));
        // The double 8.25 must be written as "8.25".
        QCOMPARE(split(parts[0]).second, QByteArray("8.25"));
        QVERIFY(split(parts[1]).first.contains("name=\"language\""));
        QCOMPARE(split(parts[1]).second, QByteArray("en"));
        const auto [head, body] = split(parts[2]);
        // Quotes in the file name are sent as %22, and the non-ASCII character goes as raw UTF-8
        // bytes.
        QVERIFY2(head.contains("name=\"file\"; filename=\"Meeting %22Q3%22 \xC3\xBC.wav\""),
                 head.constData());
        QVERIFY(head.contains("Content-Type: application/octet-stream"));
        QCOMPARE(body, content);
    }

    // ---- The bearer token goes to the service origin only ----
    void bearerTokenOnlyToTheServiceOrigin() {
        test::StubServer other;
        other.handler = [](const RecordedRequest &) { return StubResponse::json(R"({"from":"other"})"); };
        test::StubServer service;
        service.handler = [&](const RecordedRequest &r) {
            const auto redirect = [](int status, const QByteArray &to) {
                return StubResponse{status, {}, "text/plain", {{"Location", to}}};
            };
            // The other stub runs on the same host under a different port, so it is a separate
            // origin.
            const QByteArray away = other.origin().toUtf8() + "/landing";
            // A 302 to the other origin is followed. A 307 to the same place must keep the method
            // and body.
            if (r.path() == QLatin1String("/away")) return redirect(302, away);
            if (r.path() == QLatin1String("/away-kept")) return redirect(307, away);
            // A relative Location resolves against the service, so following it must keep the
            // token.
            if (r.path() == QLatin1String("/within")) return redirect(301, "/here");
            return StubResponse::json(R"({"from":"service"})");
        };
        ApiClient api(service.origin());
        api.setAccessToken(QStringLiteral("secret-token"));

        // A full URL to another origin (same host, another port) goes without the token.
        QCOMPARE(test::runTask(api.getJson(other.origin() + QStringLiteral("/direct"))).toObject()["from"],
                 QJsonValue("other"));
        // A redirect to another origin is followed, without the token; 307 keeps method and body.
        QCOMPARE(test::runTask(api.getJson(QStringLiteral("/away"))).toObject()["from"], QJsonValue("other"));
        // This POST reaches the other server as its third request, after /direct and the first
        // /away.
        test::runTask(api.postJson(QStringLiteral("/away-kept"), {{QStringLiteral("k"), 1}}));
        // getBytes follows redirects under the same rule, giving the other server its fourth
        // request.
        test::runTask(api.getBytes(QStringLiteral("/away")));
        // Within the service, redirects and full URLs keep it.
        QCOMPARE(test::runTask(api.getJson(QStringLiteral("/within"))).toObject()["from"],
                 QJsonValue("service"));
        test::runTask(api.getJson(service.origin() + QStringLiteral("/full")));

        // The four requests are /direct, the /away redirect, the 307 POST and the getBytes
        // redirect. None may carry the token.
        QCOMPARE(other.requests.size(), 4);
        for (const RecordedRequest &r : other.requests)
            QVERIFY2(!r.hasHeader("Authorization"), qPrintable(r.url.toString()));
        QCOMPARE(other.requests[2].method, QByteArray("POST"));
        QCOMPARE(QJsonDocument::fromJson(other.requests[2].body).object(),
                 (QJsonObject{{QStringLiteral("k"), 1}}));
        // The relative redirect from /within arrived at /here exactly once.
        QCOMPARE(service.requestsTo(QStringLiteral("/here")).size(), 1);
        // Every request the service saw, the redirected and the full-URL ones included, carries
        // the token.
        for (const RecordedRequest &r : service.requests)
            QCOMPARE(r.header("Authorization"), QByteArray("Bearer secret-token"));

        QVERIFY(api.isServiceOrigin(QUrl(service.origin() + QStringLiteral("/x"))));
        QVERIFY(!api.isServiceOrigin(QUrl(other.origin())));
        // Same host and port but another scheme is a different origin.
        QVERIFY(!api.isServiceOrigin(
            QUrl(QStringLiteral("https://127.0.0.1:%1/x").arg(service.port())))); // another scheme
        QVERIFY(!api.isServiceOrigin(QUrl(QStringLiteral("http://localhost:%1/x").arg(service.port()))));
    }

    // ---- Renewal of the access token ----
    void renewalOnUnauthorized_data() {
        QTest::addColumn<bool>("freshAccepted");
        QTest::addColumn<bool>("refuse");
        QTest::addColumn<int>("requests");
        QTest::addColumn<QString>("error"); // empty: the request succeeds
        // The stale token draws a 401, renewal installs "fresh", and the single retry succeeds,
        // giving two requests.
        QTest::newRow("renewed, repeated once") << true << false << 2 << QString();
        // The server rejects the fresh token too. The client retries once only, and the second 401
        // is final with the server's text.
        QTest::newRow("still 401: the service means it") << false << false << 2 << "not yours";
        // Refused renewal means no retry: one request, and the renewer's message reaches the
        // caller.
        QTest::newRow("renewal refused") << true << true << 1 << "Your session has ended.";
    }
    void renewalOnUnauthorized() {
        QFETCH(bool, freshAccepted);
        QFETCH(bool, refuse);
        QFETCH(int, requests);
        QFETCH(QString, error);
        test::StubServer server;
        server.handler = [&](const RecordedRequest &r) {
            // Only the fresh token is accepted, and only in rows where freshAccepted is set.
            // Everything else draws a 401.
            if (freshAccepted && r.header("Authorization") == "Bearer fresh") return StubResponse::json("{}");
            return StubResponse::json(R"({"error":"not yours"})", 401);
        };
        ApiClient api(server.origin());
        FakeRenewer renewer(api);
        renewer.refuse = refuse;
        api.setAccessToken(QStringLiteral("stale"));

        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("a.wav"));
        QFile f(file);
        // write returns the count of bytes written, which must be all 8.
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write("RIFF....") == 8);
        f.close();
        // A streamed upload is built afresh for its second attempt.
        const auto e = test::taskError<ApiException>(api.postMultipart(QStringLiteral("/up"), {}, file));
        QCOMPARE(e.has_value(), !error.isEmpty());
        if (e) QCOMPARE(e->message(), error);
        // In every row the renewer is called exactly once, with the token the request carried.
        QCOMPARE(renewer.stale, QStringList{QStringLiteral("stale")});
        QCOMPARE(int(server.requests.size()), requests);
        // The retried upload carries the file bytes again, so the multipart body is rebuilt rather
        // than replayed from a drained stream.
        if (requests == 2) QVERIFY(server.requests[1].body.contains("RIFF...."));

        // Without a token there is nothing to renew: a 401 is final at once.
        api.setAccessToken(std::nullopt);
        renewer.stale.clear();
        // With no token set, the 401 is reported at once and the renewer is never called.
        QVERIFY(test::taskError<ApiException>(api.getJson(QStringLiteral("/a"))));
        QVERIFY(renewer.stale.isEmpty());
    }

    // A token about to run out is renewed before the request, which then carries the new one.
    void renewalBeforeExpiry() {
        test::StubServer server;
        server.handler = [](const RecordedRequest &) { return StubResponse::json("{}"); };
        ApiClient api(server.origin());
        FakeRenewer renewer(api);
        // A lifetime of 3600 seconds is far from its end, so the request goes without renewal.
        api.setAccessToken(QStringLiteral("stale"), 3600);
        QVERIFY(!api.tokenExpiresSoon());
        test::runTask(api.getJson(QStringLiteral("/a")));
        QVERIFY(renewer.stale.isEmpty());

        api.setAccessToken(QStringLiteral("stale"), 1); // its last fifth starts after 800 ms
        // Waiting 900 ms passes the 800 ms mark, so the token now expires soon.
        QTest::qWait(900);
        QVERIFY(api.tokenExpiresSoon());
        // Renewal happens before sending, so /b goes out once, already carrying "fresh". That
        // makes two requests in all.
        test::runTask(api.getJson(QStringLiteral("/b")));
        QCOMPARE(renewer.stale, QStringList{QStringLiteral("stale")});
        QCOMPARE(server.requests.last().header("Authorization"), QByteArray("Bearer fresh"));
        QCOMPARE(server.requests.size(), 2);
        QCOMPARE(test::runTask(api.freshAccessToken()), std::optional<QString>(QStringLiteral("fresh")));
        // Handing the token out leaves it with the client: the next request and the next live
        // session carry it too.
        QCOMPARE(test::runTask(api.freshAccessToken()), std::optional<QString>(QStringLiteral("fresh")));
        // The client still holds "fresh" after handing it out, so the next request carries it.
        test::runTask(api.getJson(QStringLiteral("/c")));
        QCOMPARE(server.requests.last().header("Authorization"), QByteArray("Bearer fresh"));
    }

    // ---- Large answers are decoded and read on a worker thread ----
    void largeAnswersAreReadOffTheUiThread() {
        QByteArray big = R"({"res":[)";
        // Elements are added until the body exceeds kLargeAnswerBytes, just over the threshold,
        // each with a distinct recordID.
        for (int i = 0; big.size() <= ApiClient::kLargeAnswerBytes; ++i)
            big += (i ? "," : "") + QByteArray(R"({"recordID":"r)") + QByteArray::number(i) + "\"}";
        big += "]}";
        test::StubServer server;
        server.handler = [&](const RecordedRequest &r) {
            // Any other path gets a one-element array, well under the threshold.
            return StubResponse::json(r.path() == QLatin1String("/big") ? big : R"({"res":[{}]})");
        };
        ApiClient api(server.origin());
        QThread *readOn = nullptr;
        // The reader records the thread it runs on, which shows where getAnswer did the work.
        const std::function<qsizetype(const QJsonValue &)> count = [&readOn](const QJsonValue &answer) {
            readOn = QThread::currentThread();
            return answer.toObject().value(QLatin1String("res")).toArray().size();
        };
        // A small answer is read on the calling thread.
        QCOMPARE(test::runTask(api.getAnswer<qsizetype>(QStringLiteral("/small"), {}, count)), 1);
        QCOMPARE(readOn, QThread::currentThread());
        QVERIFY(test::runTask(api.getAnswer<qsizetype>(QStringLiteral("/big"), {}, count)) > 20000);
        // A large answer is read on some other thread.
        QVERIFY(readOn && readOn != QThread::currentThread());
        // Failures raised there arrive here as they are.
        const std::function<int(const QJsonValue &)> refuse = [](const QJsonValue &) -> int {
            // The exception thrown on the worker thread must reach the caller with its message
            // unchanged.
            throw ApiException::unreadableAnswer();
        };
        const auto e = test::taskError<ApiException>(api.getAnswer<int>(QStringLiteral("/big"), {}, refuse));
        QVERIFY(e);
        // qtTrId resolves through the English table loaded in initTestCase, so it matches the
        // client's wording.
        QCOMPARE(e->message(), qtTrId("serviceAnswerUnreadable"));
        // getJson decodes a large answer there too.
        QVERIFY(test::runTask(api.getJson(QStringLiteral("/big"))).isObject());
    }

    // ---- Transport failures are not ApiException ----
    void transportFailures() {
        quint16 deadPort;
        {
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
            deadPort = probe.serverPort();
        }
        ApiClient api(QStringLiteral("http://127.0.0.1:%1").arg(deadPort));
        QVERIFY(test::taskError<TransportError>(api.getJson(QStringLiteral("/a"))));
        // A missing upload file is also a TransportError, not an ApiException, even though no
        // connection is made.
        QVERIFY(test::taskError<TransportError>(
            api.postMultipart(QStringLiteral("/u"), {}, QStringLiteral("/nonexistent/file.wav"))));

        test::StubServer server;
        server.handler = [](const RecordedRequest &) { return StubResponse::json("{}"); };
        ApiClient closing(server.origin());
        // After close(), calls fail at once with TransportError, and the server records nothing.
        closing.close();
        QVERIFY(test::taskError<TransportError>(closing.getJson(QStringLiteral("/a"))));
        QVERIFY(server.requests.isEmpty());
    }
};

// This generates main with a QCoreApplication, giving the event loop the client and the stubs need
// without a GUI.
QTEST_GUILESS_MAIN(TestApiClient)
#include "tst_apiclient.moc"
