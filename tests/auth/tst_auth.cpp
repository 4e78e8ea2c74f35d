/*
 * Qt Test suite for desktop sign-in, sign-out and start-up restore. AuthController drives
 * Auth0Desktop, TokenStore, ApiClient and UsersApi against stub identity-provider and service
 * servers, and a fake browser follows each authorization request back to the loopback listener.
 * Session wires these objects in dependency order and records every stateChanged. A test adjusts
 * stub answers, browser mode, settings or store failures first, because start() is what builds
 * Auth0Desktop and the controller and waits for the restore. Each test then checks the sequence of
 * state kinds, messages from the English table, entries in the memory secure store, the access
 * token on ApiClient, the requests each stub received, and whether the loopback listener is still
 * open.
 */
#include "AuthHarness.h"
#include "platform/MemoryClipboard.h"
#include "platform/MemorySecureStore.h"
#include "platform/RecordingUrlOpener.h"
#include "support/EnglishTable.h"
#include "support/TestSupport.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QRegularExpression>
#include <QStandardPaths>

using namespace parlonix;
using test::FakeBrowser;
using test::RecordedRequest;
using test::StubResponse;

namespace {

// Everything a session needs, wired as the application root wires it, against stub servers.
struct Session {
    // Declared first on purpose: the initialiser of settings below calls idp.settings(), and
    // members are initialised in declaration order.
    test::StubIdentityProvider idp;
    // Must come before api, whose initialiser takes this server's origin.
    test::StubServer service;
    MemorySecureStore store;
    FakeBrowser browser;
    MemoryClipboard clipboard;
    // A copy that tests may edit (loopback port, browser timeout, origin) before start(), which is
    // when it reaches Auth0Desktop.
    Auth0Settings settings = idp.settings();
    // Held by pointer so it can be built late in start(), after those edits; restoreRetry replaces
    // it.
    std::unique_ptr<Auth0Desktop> auth0;
    ApiClient api{service.origin()};
    // Works over the memory store, so tests seed and read its entries map directly under the keys
    // qx_refresh_token and qx_user.
    TokenStore tokens{store};
    UsersApi users{api};
    // Declared after auth0, tokens, api and users, so it is destroyed before the objects it was
    // given references to.
    std::unique_ptr<AuthController> controller;
    // Every state the controller has emitted, in order; the start-up restore supplies the first
    // entry.
    QList<AuthState> transitions;

    Session() {
        // Default service answers every request with an empty JSON reply; restore() swaps in a
        // handler that fails with 500.
        service.handler = [](const RecordedRequest &) { return StubResponse::json(""); };
    }

    // Creates the controller and lets its start-up restore finish.
    bool start() {
        // Built here rather than in the constructor so that changes a test made to settings after
        // constructing the Session take effect.
        auth0 = std::make_unique<Auth0Desktop>(settings, browser);
        controller = std::make_unique<AuthController>(*auth0, tokens, api, users, &clipboard);
        // The controller is the connection's context, so the recording stops when the controller
        // is destroyed.
        QObject::connect(controller.get(), &AuthController::stateChanged, controller.get(),
                         [this] { transitions.append(controller->state()); });
        // The spy is attached after construction, so this counts on the restore's first
        // stateChanged coming after the constructor returns; false if nothing arrives within 5 s
        // or the kind is still AuthUnknown.
        QSignalSpy spy(controller.get(), &AuthController::stateChanged);
        return spy.wait(5000) && controller->kind() != AuthState::AuthUnknown;
    }
    // Runs the login task through test::runTask; callers then read the final state directly.
    void signIn() { test::runTask(controller->login()); }
    // Kinds only, so a whole sequence can be compared without the messages the states carry.
    QList<AuthState::Kind> kinds() const {
        QList<AuthState::Kind> out;
        for (const AuthState &s : transitions)
            out.append(s.kind());
        return out;
    }
    // Probes the port the latest authorization request named, which tells whether the listener was
    // closed.
    bool isListening() const { return test::isListening(listenerPort()); }
    // The port is read from the redirect_uri the browser was handed, i.e. the port the listener
    // really used. authorizationQuery() returns the first /authorize URL in opened, so callers
    // clear opened between attempts.
    quint16 listenerPort() const {
        return QUrl(browser.authorizationQuery().queryItemValue(QStringLiteral("redirect_uri"),
                                                                QUrl::FullyDecoded))
            .port();
    }
};

// Exact text expected in qx_user for the stub's default profile: the key order and escaping must
// match what the code writes, because the comparison is of strings, not of parsed JSON.
const QString kAdaJson = QString::fromLatin1("{\"sub\":\"auth0|ada\",\"email\":\"ada@parlonix.test\","
                                             "\"name\":\"Ada Lovelace\",\"picture\":\"https://p/a.png\"}");

} // namespace

// QtTest runs the private slots in declaration order, each *_data slot before its test, with a
// fresh Session in every test.
class TestAuth : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Messages worded by the code under test come from the tables.
    void initTestCase() { test::useEnglishTable(); }

    // ---- The authorization request ----
    void authorizationUrl() {
        MemorySecureStore unused;
        RecordingUrlOpener urls;
        // The origin ends in a slash and the client id holds a space: the expected URLs show no
        // doubled slash before authorize, and the space comes back decoded in query items but as
        // %20 in the encoded logout URL.
        Auth0Desktop auth0({QStringLiteral("https://tenant.example/"), QStringLiteral("client 1"),
                            QStringLiteral("https://api.parlonix.test"), 3000, std::chrono::minutes(5)},
                           urls);
        const QUrl url = auth0.authorizationUrl(Auth0Desktop::redirectUri(3000), QStringLiteral("st"),
                                                QStringLiteral("ch"));
        QCOMPARE(url.scheme() + QStringLiteral("://") + url.host() + url.path(),
                 QStringLiteral("https://tenant.example/authorize"));
        const QList<QPair<QString, QString>> expected{
            {QStringLiteral("response_type"), QStringLiteral("code")},
            {QStringLiteral("client_id"), QStringLiteral("client 1")},
            {QStringLiteral("redirect_uri"), QStringLiteral("http://localhost:3000/callback")},
            {QStringLiteral("scope"), QStringLiteral("openid profile email offline_access")},
            {QStringLiteral("audience"), QStringLiteral("https://api.parlonix.test")},
            {QStringLiteral("state"), QStringLiteral("st")},
            {QStringLiteral("code_challenge"), QStringLiteral("ch")},
            {QStringLiteral("code_challenge_method"), QStringLiteral("S256")},
        };
        // Compares an ordered list of pairs, so the order of the parameters is checked as well as
        // their values.
        QCOMPARE(QUrlQuery(url).queryItems(QUrl::FullyDecoded), expected);
        // With a UI language the page is asked to speak it, after the parameters of the flow.
        auth0.setUiLanguage(QStringLiteral("sr-Cyrl"));
        auto withLanguage = expected;
        // The language item is expected last, after all eight flow parameters.
        withLanguage.append({QStringLiteral("ui_locales"), QStringLiteral("sr-Cyrl")});
        QCOMPARE(QUrlQuery(auth0.authorizationUrl(Auth0Desktop::redirectUri(3000), QStringLiteral("st"),
                                                  QStringLiteral("ch")))
                     .queryItems(QUrl::FullyDecoded),
                 withLanguage);
        // The logout URL carries client_id only, compared in fully encoded form.
        QCOMPARE(auth0.logoutUrl().toString(QUrl::FullyEncoded),
                 QStringLiteral("https://tenant.example/v2/logout?client_id=client%201"));
    }

    void pkce() {
        // RFC 7636, appendix B.
        QCOMPARE(Auth0Desktop::codeChallenge(QStringLiteral("dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk")),
                 QStringLiteral("E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM"));
        // 43 characters from the URL-safe alphabet with no padding, which is the length of 32
        // bytes in unpadded base64url.
        const QString a = Auth0Desktop::randomToken();
        QVERIFY(QRegularExpression(QStringLiteral("^[A-Za-z0-9_-]{43}$")).match(a).hasMatch());
        // Two calls must differ, so the value is not fixed or cached.
        QVERIFY(a != Auth0Desktop::randomToken());
    }

    // ---- Sign-in ----
    void signInSucceeds() {
        Session s;
        // An empty store means the restore ends at once in AuthUnauthenticated, the first recorded
        // kind.
        QVERIFY(s.start());
        s.signIn();

        // Exactly three transitions: no extra state sits between the callback, the token exchange
        // and the profile fetch.
        QCOMPARE(s.kinds(),
                 (QList<AuthState::Kind>{AuthState::AuthUnauthenticated, AuthState::AuthAuthenticating,
                                         AuthState::AuthAuthenticated}));
        QCOMPARE(s.controller->currentUser()->name, std::optional<QString>(QStringLiteral("Ada Lovelace")));
        QCOMPARE(s.controller->authSub(), std::optional<QString>(QStringLiteral("auth0|ada")));
        // The access token ends up on ApiClient; the refresh token and the user JSON end up in the
        // secure store.
        QCOMPARE(s.api.accessToken(), std::optional<QString>(QStringLiteral("at-1")));
        QCOMPARE(s.store.entries.value(QStringLiteral("qx_refresh_token")), QStringLiteral("rt-1"));
        QCOMPARE(s.store.entries.value(QStringLiteral("qx_user")), kAdaJson);

        // The browser got the success page; the code went to the token endpoint with the
        // verifier of this attempt and the same redirect URI.
        QTRY_VERIFY(s.browser.callbackDone);
        // The listener answered the browser's callback request itself, with status 200 and the
        // success page.
        QCOMPARE(s.browser.callbackStatus, 200);
        QVERIFY(s.browser.callbackBody.contains("<h1>Signed in</h1>"));
        const QUrlQuery authorize = s.browser.authorizationQuery();
        // Exactly one exchange: the code is redeemed once.
        const auto token = s.idp.server.requestsTo(QStringLiteral("/oauth/token"));
        QCOMPARE(token.size(), 1);
        // The token request body is JSON, not form-encoded, so it is parsed with QJsonDocument
        // below.
        QCOMPARE(token[0].header("Content-Type"), QByteArray("application/json"));
        const QJsonObject body = QJsonDocument::fromJson(token[0].body).object();
        QCOMPARE(body.value(QStringLiteral("grant_type")).toString(), QStringLiteral("authorization_code"));
        QCOMPARE(body.value(QStringLiteral("client_id")).toString(), QStringLiteral("parlonix-desktop"));
        QCOMPARE(body.value(QStringLiteral("code")).toString(), QStringLiteral("the-code"));
        QCOMPARE(body.value(QStringLiteral("redirect_uri")).toString(),
                 authorize.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded));
        // Recomputing the challenge from the verifier that was sent ties that verifier to the
        // challenge of this attempt's authorization URL.
        QCOMPARE(Auth0Desktop::codeChallenge(body.value(QStringLiteral("code_verifier")).toString()),
                 authorize.queryItemValue(QStringLiteral("code_challenge")));
        // The listener is closed once the sign-in has finished.
        QVERIFY(!s.isListening());

        // The service hears about the user, with the new token.
        QTRY_COMPARE(s.service.requestsTo(QStringLiteral("/api/Users")).size(), 1);
        // The user upsert goes to the service after sign-in and carries the freshly obtained
        // access token; QTRY waits for it because it may arrive after login() completes.
        QCOMPARE(s.service.requestsTo(QStringLiteral("/api/Users"))[0].header("Authorization"),
                 QByteArray("Bearer at-1"));

        // A second attempt uses a fresh state and verifier.
        test::runTask(s.controller->logout());
        // Cleared so that authorizationQuery(), which returns the first /authorize URL, reads the
        // second attempt.
        s.browser.opened.clear();
        s.signIn();
        QCOMPARE(s.controller->kind(), AuthState::AuthAuthenticated);
        // A different code_challenge implies a different verifier, since the challenge is derived
        // from it.
        QVERIFY(s.browser.authorizationQuery().queryItemValue(QStringLiteral("state")) !=
                authorize.queryItemValue(QStringLiteral("state")));
        QVERIFY(s.browser.authorizationQuery().queryItemValue(QStringLiteral("code_challenge")) !=
                authorize.queryItemValue(QStringLiteral("code_challenge")));
    }

    // Each row gives the callback query the browser returns, the token endpoint's status and body,
    // the profile's body and status, the expected message, and the status of the page the listener
    // serves the browser.
    void signInFailures_data() {
        QTest::addColumn<QString>("callback");
        QTest::addColumn<int>("tokenStatus");
        QTest::addColumn<QByteArray>("tokenBody");
        QTest::addColumn<QByteArray>("profileBody");
        QTest::addColumn<int>("profileStatus");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("pageStatus");

        // FakeBrowser replaces {state} with the real state, so rows using this callback get past
        // the state check.
        const QString ok = QStringLiteral("code=c&state={state}");
        // Default bodies are taken from throwaway stub instances, so the rows follow the stub's
        // defaults.
        const QByteArray tokens = test::StubIdentityProvider().tokenBody;
        const QByteArray profile = test::StubIdentityProvider().profileBody;
        const QString noCode = QStringLiteral("No authorization code returned.");
        // The provider's error_description is percent-decoded into the message; a rejected
        // callback gets a 400 page.
        QTest::newRow("provider error with description")
            << "error=access_denied&error_description=User%20did%20not%20authorize&state={state}" << 200
            << tokens << profile << 200 << "User did not authorize" << 400;
        // Plus signs in the query are decoded as spaces: Not+today becomes "Not today".
        QTest::newRow("description written with plus signs")
            << "error=access_denied&error_description=Not+today&state={state}" << 200 << tokens << profile
            << 200 << "Not today" << 400;
        // With no description the error code itself becomes the message.
        QTest::newRow("provider error without description")
            << "error=login_required&state={state}" << 200 << tokens << profile << 200 << "login_required"
            << 400;
        QTest::newRow("missing code") << "state={state}" << 200 << tokens << profile << 200 << noCode << 400;
        // A forged or missing state gets the same message as a missing code, so the callback is
        // rejected before any token request.
        QTest::newRow("state mismatch")
            << "code=c&state=forged" << 200 << tokens << profile << 200 << noCode << 400;
        QTest::newRow("state missing") << "code=c" << 200 << tokens << profile << 200 << noCode << 400;
        // The page is still 200 and shows Signed in: the listener accepts a callback with a valid
        // code and state before the exchange, and failures after that show only in the app.
        QTest::newRow("token endpoint 401")
            << ok << 401 << tokens << profile << 200 << "Token exchange failed (401)." << 200;
        QTest::newRow("token endpoint 403")
            << ok << 403 << tokens << profile << 200 << "Token exchange failed (403)." << 200;
        // Some failures are worded with a "Sign-in failed:" prefix and a reason; the others use a
        // fixed sentence.
        QTest::newRow("no access token")
            << ok << 200 << QByteArray(R"({"refresh_token":"r"})") << profile << 200
            << "Sign-in failed: The sign-in service did not send an access token." << 200;
        // A failing profile request and a profile that is not a JSON object give the same message.
        QTest::newRow("profile refused")
            << ok << 200 << tokens << profile << 500 << "Could not load your profile." << 200;
        QTest::newRow("profile not an object")
            << ok << 200 << tokens << QByteArray("[1]") << 200 << "Could not load your profile." << 200;
        QTest::newRow("profile without sub")
            << ok << 200 << tokens << QByteArray(R"({"name":"Ada"})") << 200
            << "Sign-in failed: The sign-in service sent a profile without a user ID." << 200;
    }
    void signInFailures() {
        QFETCH(QString, callback);
        QFETCH(int, tokenStatus);
        QFETCH(QByteArray, tokenBody);
        QFETCH(QByteArray, profileBody);
        QFETCH(int, profileStatus);
        QFETCH(QString, message);
        QFETCH(int, pageStatus);

        Session s;
        // All overrides are set before start(), so the stubs already answer this row's way when
        // login() runs.
        s.browser.callbackQuery = callback;
        s.idp.tokenStatus = tokenStatus;
        s.idp.tokenBody = tokenBody;
        s.idp.profileBody = profileBody;
        s.idp.profileStatus = profileStatus;
        QVERIFY(s.start());
        s.signIn();

        // Every failure ends back in AuthUnauthenticated, which then carries the message.
        QCOMPARE(s.kinds(),
                 (QList<AuthState::Kind>{AuthState::AuthUnauthenticated, AuthState::AuthAuthenticating,
                                         AuthState::AuthUnauthenticated}));
        QCOMPARE(s.controller->state().message(), std::optional<QString>(message));
        // Nothing is stored on any failure, even in the profile rows where the token endpoint did
        // send a refresh token.
        QVERIFY(s.store.entries.isEmpty());
        QVERIFY(!s.api.accessToken());
        QVERIFY(!s.isListening());
        QTRY_VERIFY(s.browser.callbackDone);
        QCOMPARE(s.browser.callbackStatus, pageStatus);
        QVERIFY(s.browser.callbackBody.contains(pageStatus == 200 ? "<h1>Signed in</h1>"
                                                                  : "<h1>Sign-in failed</h1>"));
        // Where the listener rejected the callback, the token endpoint was never called.
        if (pageStatus == 400) QVERIFY(s.idp.server.requestsTo(QStringLiteral("/oauth/token")).isEmpty());
        // No token ever appears in a message.
        QVERIFY(!message.contains(QLatin1String("at-1")) && !message.contains(QLatin1String("rt-1")));
    }

    void browserCannotOpen() {
        Session s;
        // Refuse makes openUrl return false, which the controller turns into the message below.
        s.browser.mode = FakeBrowser::Mode::Refuse;
        QVERIFY(s.start());
        s.signIn();
        QCOMPARE(s.controller->state().message(),
                 std::optional<QString>(QStringLiteral("Could not open the browser to sign in.")));
        QVERIFY(!s.isListening());
    }

    void portInUse() {
        QTcpServer other;
        // Port 0 lets the system choose a free port; this server keeps it busy so the listener
        // cannot bind it.
        QVERIFY(other.listen(QHostAddress::LocalHost, 0));
        Session s;
        s.settings.loopbackPort = other.serverPort();
        QVERIFY(s.start());
        s.signIn();
        QCOMPARE(s.controller->kind(), AuthState::AuthUnauthenticated);
        const QString message = *s.controller->state().message();
        // Only the table text before its first '%' is compared, because the rest is filled in with
        // arguments.
        QVERIFY2(message.startsWith(qtTrId("signInPortInUse").section(QLatin1Char('%'), 0, 0)),
                 qPrintable(message));
        // The browser was never asked to open anything: the attempt stopped before that.
        QVERIFY(s.browser.opened.isEmpty());
    }

    void cancelAndTimeOut_data() {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("cancel") << true;
        QTest::newRow("time-out") << false;
    }
    void cancelAndTimeOut() {
        QFETCH(bool, cancel);
        Session s;
        s.browser.mode = FakeBrowser::Mode::Ignore;
        // A 50 ms timeout makes the time-out row end quickly; the cancel row keeps five minutes,
        // so only cancelSignIn can end it.
        if (!cancel) s.settings.browserTimeout = std::chrono::milliseconds(50);
        QVERIFY(s.start());
        // The task is held rather than run, so the test can inspect the waiting state:
        // AuthAuthenticating, waiting for the browser, listening.
        auto task = s.controller->login();
        QCOMPARE(s.controller->kind(), AuthState::AuthAuthenticating);
        QVERIFY(s.auth0->isWaitingForBrowser());
        QVERIFY(s.isListening());
        // Cancelled before the task is run, while it is still waiting for the browser.
        if (cancel) s.controller->cancelSignIn();
        test::runTask(std::move(task));
        QCOMPARE(s.controller->kind(), AuthState::AuthUnauthenticated);
        QCOMPARE(s.controller->state().message(),
                 std::optional<QString>(cancel ? qtTrId("signInCancelled") : qtTrId("signInTimedOut")));
        // Both endings clear the waiting flag and close the listener.
        QVERIFY(!s.auth0->isWaitingForBrowser());
        QVERIFY(!s.isListening());
        // The button is back: a new attempt can start.
        s.browser.mode = FakeBrowser::Mode::Follow;
        // A second login must succeed, which shows the failed attempt left nothing behind that
        // blocks a new one.
        s.signIn();
        QCOMPARE(s.controller->kind(), AuthState::AuthAuthenticated);
    }

    // ---- Start-up restore ----
    // Only a refusal by the identity provider forgets the stored session; when the provider is
    // out of reach or failing, the session is kept and the login screen offers Retry.
    void restore_data() {
        // Each row gives the refresh token seeded before start (empty for none), the provider's
        // answers, and the expected outcome, stored token and message.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("tokenStatus");
        QTest::addColumn<QByteArray>("tokenBody");
        QTest::addColumn<int>("profileStatus");
        QTest::addColumn<QString>("outcome");     // signedIn, signedOut or kept
        QTest::addColumn<QString>("storedAfter"); // refresh token afterwards; empty: none
        QTest::addColumn<QString>("message");     // on the login screen; empty: none
        const QByteArray withNew = R"({"access_token":"at-1","refresh_token":"rt-new"})";
        const QByteArray withoutNew = R"({"access_token":"at-1"})";
        const QByteArray refused = R"({"error":"invalid_grant"})";
        const QString gone = qtTrId("restoreRefused");
        // With nothing stored there is no refresh request and no message.
        QTest::newRow("no stored token")
            << QString() << 200 << withNew << 200 << "signedOut" << QString() << QString();
        // A refused session ends, and says so in words rather than with the provider's status.
        QTest::newRow("refused token (403)")
            << "rt-old" << 403 << refused << 200 << "signedOut" << QString() << gone;
        // Statuses 400, 401 and 403 with invalid_grant are all treated as refusals: the token is
        // forgotten and the same table message is shown.
        QTest::newRow("refused token (400)")
            << "rt-old" << 400 << refused << 200 << "signedOut" << QString() << gone;
        QTest::newRow("refused client (401)")
            << "rt-old" << 401 << refused << 200 << "signedOut" << QString() << gone;
        // Out of reach or failing: the session is kept, and the screen offers Retry.
        const QString away = qtTrId("cantReachParlonix");
        // A 503 with an empty body, or a 200 whose body is not JSON, keeps the stored token and
        // offers Retry.
        QTest::newRow("provider failing (503)") << "rt-old" << 503 << QByteArray() << 200 << "kept"
                                                << "rt-old" << away;
        QTest::newRow("provider answer unreadable")
            << "rt-old" << 200 << QByteArray("<html>") << 200 << "kept"
            << "rt-old" << away;
        // The rotated token is kept even though the profile fetch failed afterwards, while qx_user
        // keeps the old JSON.
        QTest::newRow("rotated, then the profile failed") << "rt-old" << 200 << withNew << 502 << "kept"
                                                          << "rt-new" << away;
        QTest::newRow("new refresh token replaces") << "rt-old" << 200 << withNew << 200 << "signedIn"
                                                    << "rt-new" << QString();
        // When the refresh answer has no refresh_token, the stored one stays.
        QTest::newRow("old refresh token kept") << "rt-old" << 200 << withoutNew << 200 << "signedIn"
                                                << "rt-old" << QString();
    }
    void restore() {
        QFETCH(QString, stored);
        QFETCH(int, tokenStatus);
        QFETCH(QByteArray, tokenBody);
        QFETCH(int, profileStatus);
        QFETCH(QString, outcome);
        QFETCH(QString, storedAfter);
        // Outcome strings map to two flags; signedOut is the case where both are false.
        const bool signedIn = outcome == QLatin1String("signedIn");
        const bool kept = outcome == QLatin1String("kept");
        QFETCH(QString, message);

        Session s;
        // Every service request fails with 500, so the upsert after a successful restore fails;
        // the end of the test checks that nothing changes because of that.
        s.service.handler = [](const RecordedRequest &) {
            return StubResponse::json(R"({"Error":"down"})", 500);
        };
        // Seeded alongside the token so the test can tell whether qx_user is replaced, kept or
        // removed.
        const QString oldUser = QStringLiteral("{\"sub\":\"old\"}");
        if (!stored.isEmpty()) {
            s.store.entries.insert(QStringLiteral("qx_refresh_token"), stored);
            s.store.entries.insert(QStringLiteral("qx_user"), oldUser);
        }
        s.idp.tokenStatus = tokenStatus;
        s.idp.tokenBody = tokenBody;
        s.idp.profileStatus = profileStatus;
        QVERIFY(s.start());

        // The restore emits exactly one state change, going from AuthUnknown straight to its
        // outcome.
        QCOMPARE(s.kinds().size(), 1);
        QCOMPARE(s.controller->kind(),
                 signedIn ? AuthState::AuthAuthenticated : AuthState::AuthUnauthenticated);
        // value_or turns a missing message into an empty string, matching the empty column.
        QCOMPARE(s.controller->state().message().value_or(QString()), message);
        QVERIFY(!message.contains(QLatin1String("403")));
        QCOMPARE(s.controller->canRetryRestore(), kept);
        QCOMPARE(s.store.entries.value(QStringLiteral("qx_refresh_token")), storedAfter);
        // qx_user ends up as the new profile JSON when signed in, stays as the old one when kept,
        // and is removed otherwise.
        QCOMPARE(s.store.entries.value(QStringLiteral("qx_user")), signedIn ? kAdaJson
                                                                   : kept   ? oldUser
                                                                            : QString());
        QCOMPARE(s.api.accessToken(),
                 signedIn ? std::optional<QString>(QStringLiteral("at-1")) : std::nullopt);
        const auto refreshes = s.idp.server.requestsTo(QStringLiteral("/oauth/token"));
        // One refresh request when a token was stored, none otherwise.
        QCOMPARE(refreshes.size(), stored.isEmpty() ? 0 : 1);
        if (!stored.isEmpty()) {
            const QJsonObject body = QJsonDocument::fromJson(refreshes[0].body).object();
            QCOMPARE(body.value(QStringLiteral("grant_type")).toString(), QStringLiteral("refresh_token"));
            QCOMPARE(body.value(QStringLiteral("client_id")).toString(), QStringLiteral("parlonix-desktop"));
            QCOMPARE(body.value(QStringLiteral("refresh_token")).toString(), stored);
        }
        // A failing user upsert changes nothing.
        if (signedIn) {
            // The upsert did go out and failed, yet the state and the single recorded transition
            // are unchanged.
            QTRY_COMPARE(s.service.requestsTo(QStringLiteral("/api/Users")).size(), 1);
            QCOMPARE(s.controller->kind(), AuthState::AuthAuthenticated);
            QCOMPARE(s.kinds().size(), 1);
        }
    }

    // Retry restores the kept session once the provider answers again; with the provider gone
    // entirely (nothing listening) the session is kept all the same.
    void restoreRetry() {
        Session s;
        quint16 deadPort = 0;
        {
            // The probe listens only inside this block, so its port is free again, and refuses
            // connections, by the time the controller tries it.
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
            deadPort = probe.serverPort();
        }
        // The provider origin points at that closed port, so the refresh cannot connect.
        s.settings.origin = QStringLiteral("http://127.0.0.1:%1").arg(deadPort);
        s.store.entries.insert(QStringLiteral("qx_refresh_token"), QStringLiteral("rt-old"));
        QVERIFY(s.start());
        QCOMPARE(s.controller->kind(), AuthState::AuthUnauthenticated);
        QVERIFY(s.controller->canRetryRestore());
        // The stored token is left in place for a later retry.
        QCOMPARE(s.store.entries.value(QStringLiteral("qx_refresh_token")), QStringLiteral("rt-old"));

        // The provider is back (a controller over the live stub takes over the kept session).
        s.settings = s.idp.settings();
        // A new Auth0Desktop over the live stub settings.
        s.auth0 = std::make_unique<Auth0Desktop>(s.settings, s.browser);
        // A second controller shares the same TokenStore, ApiClient and UsersApi, so it restores
        // from the refresh token the first one kept; no clipboard is passed.
        AuthController again(*s.auth0, s.tokens, s.api, s.users);
        QVERIFY(test::waitForKind(again, AuthState::AuthAuthenticated));
        // rt-1 comes from the stub's default token body, which shows the rotated token was saved.
        QCOMPARE(s.store.entries.value(QStringLiteral("qx_refresh_token")), QStringLiteral("rt-1"));

        // And Retry on the same controller: provider failing first, then answering.
        Session t;
        t.store.entries.insert(QStringLiteral("qx_refresh_token"), QStringLiteral("rt-old"));
        // A 503 makes the first restore keep the session and offer Retry.
        t.idp.tokenStatus = 503;
        QVERIFY(t.start());
        QVERIFY(t.controller->canRetryRestore());
        // The stub is switched back before Retry so that the second refresh succeeds.
        t.idp.tokenStatus = 200;
        t.controller->retryRestore();
        // retryRestore drops to AuthUnknown before the new refresh has an answer.
        QCOMPARE(t.controller->kind(), AuthState::AuthUnknown);
        QVERIFY(test::waitForKind(*t.controller, AuthState::AuthAuthenticated));
        // Retry is no longer offered once the session has been restored.
        QVERIFY(!t.controller->canRetryRestore());
        QCOMPARE(t.store.entries.value(QStringLiteral("qx_refresh_token")), QStringLiteral("rt-1"));
    }

    // A keyring that cannot be read says why; a provider out of reach keeps the session for Retry.
    void restoreFailsWithReason_data() {
        // Data columns hold plain ints, so the Reason enum is cast; -1 means the store works.
        QTest::addColumn<int>("storeFailure"); // -1: the store works
        QTest::addColumn<bool>("providerReachable");
        QTest::addColumn<QString>("message");
        QTest::newRow("no keyring") << int(SecureStoreError::Reason::Unavailable) << true
                                    << qtTrId("keyringUnavailable");
        QTest::newRow("locked keyring")
            << int(SecureStoreError::Reason::Refused) << true << qtTrId("keyringRefused");
        QTest::newRow("other keyring failure")
            << int(SecureStoreError::Reason::Failed) << true << qtTrId("keyringFailed");
        QTest::newRow("provider unreachable") << -1 << false << qtTrId("cantReachParlonix");
    }
    void restoreFailsWithReason() {
        QFETCH(int, storeFailure);
        QFETCH(bool, providerReachable);
        QFETCH(QString, message);
        Session s;
        s.store.entries.insert(QStringLiteral("qx_refresh_token"), QStringLiteral("rt-old"));
        // failWith makes the memory store fail with this detail text and the given reason.
        if (storeFailure >= 0)
            s.store.failWith(QStringLiteral("Secure store read failed (7): Could not connect"),
                             SecureStoreError::Reason(storeFailure));
        if (!providerReachable) {
            // A port that was free a moment ago: the connection is refused.
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
            s.settings.origin = QStringLiteral("http://127.0.0.1:%1").arg(probe.serverPort());
        }
        QVERIFY(s.start());
        QCOMPARE(s.controller->kind(), AuthState::AuthUnauthenticated);
        QCOMPARE(s.controller->state().message(), std::optional<QString>(message));
        // The technical detail stays on the console.
        QVERIFY(!message.contains(QLatin1String("(7)")));
        // Retry is offered only when the provider could not be reached; a keyring failure ends
        // with no Retry.
        QCOMPARE(s.controller->canRetryRestore(), storeFailure < 0);
    }

    // ---- A desktop without a keyring ----
    void signInWithoutKeyring_data() {
        QTest::addColumn<int>("reason");
        QTest::addColumn<QString>("notice");
        QTest::newRow("no keyring") << int(SecureStoreError::Reason::Unavailable)
                                    << qtTrId("keyringUnavailable");
        QTest::newRow("locked keyring") << int(SecureStoreError::Reason::Refused) << qtTrId("keyringRefused");
    }
    void signInWithoutKeyring() {
        QFETCH(int, reason);
        QFETCH(QString, notice);
        // Qt's test mode points writable standard locations at test directories, so the scan below
        // sees only files written under test mode.
        QStandardPaths::setTestModeEnabled(true);
        Session s;
        QVERIFY(s.start());
        // The store starts failing only after start(), so the restore ran against a working empty
        // store and only the sign-in's writes fail.
        s.store.failWith(
            QStringLiteral("Secure store write failed (7): Could not connect: No such file or directory"),
            SecureStoreError::Reason(reason));
        // Attached after start() so it counts only the notice raised by this sign-in.
        QSignalSpy notices(s.controller.get(), &AuthController::sessionNoticeChanged);
        s.signIn();

        // The session works until the app closes, and the window says why the next start asks.
        QCOMPARE(s.controller->kind(), AuthState::AuthAuthenticated);
        QCOMPARE(s.api.accessToken(), std::optional<QString>(QStringLiteral("at-1")));
        // The notice is the table text for the store's failure reason, with a title beside it.
        QCOMPARE(s.controller->sessionNotice(), notice);
        QVERIFY(!s.controller->sessionNoticeTitle().isEmpty());
        // Exactly one emission for the sign-in.
        QCOMPARE(notices.size(), 1);
        QTRY_COMPARE(s.service.requestsTo(QStringLiteral("/api/Users")).size(), 1);

        // Nothing went anywhere else: not into the store, not into a settings or data file.
        QVERIFY(s.store.entries.isEmpty());
        // Searches every file under config, data, generic config and cache locations for rt-1,
        // showing the refresh token was not written anywhere else when the store failed.
        for (const auto location : {QStandardPaths::AppConfigLocation, QStandardPaths::AppDataLocation,
                                    QStandardPaths::GenericConfigLocation, QStandardPaths::CacheLocation}) {
            QDirIterator it(QStandardPaths::writableLocation(location), QDir::Files,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                QFile f(it.next());
                QVERIFY(f.open(QIODevice::ReadOnly));
                QVERIFY2(!f.readAll().contains("rt-1"), qPrintable(f.fileName()));
            }
        }

        // Closing the notice ends it; so does signing out.
        s.controller->dismissSessionNotice();
        // Dismissing clears both the text and the title.
        QVERIFY(s.controller->sessionNotice().isEmpty());
        QVERIFY(s.controller->sessionNoticeTitle().isEmpty());
        test::runTask(s.controller->logout());
        s.signIn();
        // A new sign-in with the store still failing raises the notice again; signing out clears
        // it.
        QCOMPARE(s.controller->sessionNotice(), notice);
        test::runTask(s.controller->logout());
        QVERIFY(s.controller->sessionNotice().isEmpty());

        // With a keyring again, the sign-in is kept and nothing is said.
        s.store.failWith(QString());
        s.signIn();
        QVERIFY(s.controller->sessionNotice().isEmpty());
        // This time the refresh token reaches the store and no notice is raised.
        QCOMPARE(s.store.entries.value(QStringLiteral("qx_refresh_token")), QStringLiteral("rt-1"));
    }

    // ---- The link for a browser that never opened ----
    void signInLinkAfterAWhile() {
        Session s;
        s.browser.mode = FakeBrowser::Mode::Ignore;
        QVERIFY(s.start());
        QSignalSpy links(s.controller.get(), &AuthController::signInLinkChanged);

        // Not at once: a browser that works is usually there within the delay.
        s.controller->setSignInLinkDelay(std::chrono::hours(1));
        // A one-hour delay means the link cannot appear during this attempt; the task is held so
        // the test can act while login waits.
        auto first = s.controller->login();
        QCOMPARE(s.controller->kind(), AuthState::AuthAuthenticating);
        // Pending events run, yet the link is still empty.
        QCoreApplication::processEvents();
        QVERIFY(s.controller->signInLink().isEmpty());
        s.controller->copySignInLink();
        // Copying with no link puts nothing on the clipboard.
        QVERIFY(s.clipboard.text().isEmpty());
        s.controller->cancelSignIn();
        test::runTask(std::move(first));
        // After the cancel, no signInLinkChanged was ever emitted.
        QCOMPARE(links.size(), 0);

        // After the delay: the very address the browser was asked to open; Cancel still works.
        s.controller->setSignInLinkDelay(std::chrono::milliseconds(1));
        // Cleared so that opened holds only this attempt's authorization URL.
        s.browser.opened.clear();
        auto second = s.controller->login();
        // With a 1 ms delay the link appears during the wait; the spy waits for that signal.
        QVERIFY(links.wait(5000));
        QCOMPARE(s.browser.opened.size(), 1);
        // The link is exactly the URL handed to the browser.
        QCOMPARE(QUrl(s.controller->signInLink()), s.browser.opened.first());
        QVERIFY(!s.controller->signInLinkCopied());
        s.controller->copySignInLink();
        QCOMPARE(s.clipboard.text(), s.controller->signInLink());
        // The copied flag goes up only after a copy.
        QVERIFY(s.controller->signInLinkCopied());

        // Pasted into a browser by hand, the link finishes the sign-in.
        s.browser.mode = FakeBrowser::Mode::Follow;
        // Calling openUrl by hand in Follow mode plays a user pasting the link: the fake browser
        // calls the listener back with this attempt's state.
        s.browser.openUrl(QUrl(s.controller->signInLink()));
        test::runTask(std::move(second));
        QCOMPARE(s.controller->kind(), AuthState::AuthAuthenticated);
        // Success clears both the link and the copied flag.
        QVERIFY(s.controller->signInLink().isEmpty());
        QVERIFY(!s.controller->signInLinkCopied());
    }

    // ---- Sign-out ----
    void signOut_data() {
        QTest::addColumn<bool>("browserOpens");
        QTest::newRow("logout page opens") << true;
        QTest::newRow("logout page fails") << false;
    }
    void signOut() {
        QFETCH(bool, browserOpens);
        Session s;
        // A stored token makes start() restore straight into AuthAuthenticated.
        s.store.entries.insert(QStringLiteral("qx_refresh_token"), QStringLiteral("rt-old"));
        QVERIFY(s.start());
        QCOMPARE(s.controller->kind(), AuthState::AuthAuthenticated);
        // Attached after start(), so these spies count only what logout() changes: exactly one
        // change each.
        QSignalSpy subChanges(s.controller.get(), &AuthController::authSubChanged);
        QSignalSpy userChanges(s.controller.get(), &AuthController::currentUserChanged);
        // With Refuse the logout page cannot open, but the local sign-out must still complete.
        if (!browserOpens) s.browser.mode = FakeBrowser::Mode::Refuse;

        test::runTask(s.controller->logout());
        QCOMPARE(s.controller->kind(), AuthState::AuthUnauthenticated);
        QVERIFY(!s.controller->state().message());
        QVERIFY(s.store.entries.isEmpty());
        QVERIFY(!s.controller->authSub());
        QCOMPARE(subChanges.size(), 1);
        QCOMPARE(userChanges.size(), 1);
        // Checked in both rows because FakeBrowser records each URL before looking at its mode,
        // refused ones included.
        QCOMPARE(s.browser.opened.last(),
                 QUrl(s.idp.server.origin() + QStringLiteral("/v2/logout?client_id=parlonix-desktop")));

        // After sign-out, ApiClient sends requests with no Authorization header.
        s.service.requests.clear();
        test::runTask(s.api.getJson(QStringLiteral("/api/desktop/transcripts")));
        QVERIFY(!s.service.requests.first().hasHeader("Authorization"));
    }

    // ---- The user record ----
    void userFromProfile_data() {
        QTest::addColumn<QByteArray>("profile");
        QTest::addColumn<QString>("name"); // "<absent>" when absent
        QTest::addColumn<QString>("initials");
        // A name wins over a nickname; the initials are the first letters of the first two words,
        // upper-cased.
        QTest::newRow("name") << QByteArray(R"({"sub":"s","name":"ada lovelace","nickname":"al"})")
                              << "ada lovelace"
                              << "AL";
        // One word gives one initial.
        QTest::newRow("one word") << QByteArray(R"({"sub":"s","name":"Ada"})") << "Ada"
                                  << "A";
        // A nickname is used when there is no name, ahead of the email.
        QTest::newRow("nickname") << QByteArray(R"({"sub":"s","nickname":"countess","email":"a@x"})")
                                  << "countess"
                                  << "C";
        // The email is used when there is neither name nor nickname; its first letter gives the
        // initial.
        QTest::newRow("email as name")
            << QByteArray(R"({"sub":"s","email":"ada@parlonix.test"})") << "ada@parlonix.test"
            << "A";
        // An empty name still counts as present and beats the email; the initials fall back to P.
        QTest::newRow("empty name beats email")
            << QByteArray(R"({"sub":"s","name":"","email":"ada@x"})") << ""
            << "P";
        // With no name at all the initials fall back to P as well.
        QTest::newRow("nothing") << QByteArray(R"({"sub":"s"})") << "<absent>"
                                 << "P";
        // The name is kept verbatim, white space and all; runs of white space still separate
        // words, and only the first two of the three words give initials.
        QTest::newRow("runs of white space")
            << QByteArray("{\"sub\":\"s\",\"name\":\"  grace \\t  brewster  hopper \"}")
            << "  grace \t  brewster  hopper "
            << "GB";
        // Accented first letters are upper-cased like any other.
        QTest::newRow("accented") << QByteArray("{\"sub\":\"s\",\"name\":\"\\u00e9lan \\u0161ime\"}")
                                  << QString::fromUtf8("\xC3\xA9lan \xC5\xA1ime")
                                  << QString::fromUtf8("\xC3\x89\xC5\xA0");
        // The first word starts with a character that JSON writes as a surrogate pair; the
        // expected initial keeps that whole character, followed by S.
        QTest::newRow("not a character pair split")
            << QByteArray("{\"sub\":\"s\",\"name\":\"\\ud83d\\ude00 smile\"}")
            << QString::fromUtf8("\xF0\x9F\x98\x80 smile") << QString::fromUtf8("\xF0\x9F\x98\x80S");
    }
    void userFromProfile() {
        QFETCH(QByteArray, profile);
        QFETCH(QString, name);
        QFETCH(QString, initials);
        // The profile is built from the parsed JSON object; name is optional.
        const AppUser user = AppUser::fromAuth0(QJsonDocument::fromJson(profile).object());
        // The marker stands for an absent name, so absent and empty can be told apart.
        QCOMPARE(user.name.value_or(QStringLiteral("<absent>")), name);
        QCOMPARE(user.initials(), initials);
    }

    void userJsonForm() {
        AppUser user =
            AppUser::fromAuth0(QJsonDocument::fromJson("{\"sub\":\"a\\\"b\",\"name\":\"N\"}").object());
        const QByteArray expected = "{\"sub\":\"a\\\"b\",\"email\":null,\"name\":\"N\",\"picture\":null}";
        // toJson writes all four keys in a fixed order, with null for the absent ones and the
        // quote inside sub escaped.
        QCOMPARE(user.toJson(), expected);
        // A sub that is not a string makes fromAuth0 throw std::invalid_argument.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 AppUser::fromAuth0(QJsonDocument::fromJson(R"({"sub":5})").object()));
    }
};

// A GUI-less main: a core application with its event loop is enough for the sockets, timers and
// signal waits used here.
QTEST_GUILESS_MAIN(TestAuth)
#include "tst_auth.moc"
