/*
 * Checks the router's route table and redirect rules as pure functions over data rows, then drives
 * a real Router on top of an AuthController backed by a stub service, an in-memory secure store
 * and a scripted identity provider. The App fixture builds these in dependency order and records
 * each location the router shows, so a test can prove that no shell screen appeared before the
 * session was known. A test seeds the store or sets the provider's answer first, then calls
 * create(), then settle() to wait until the controller leaves the unknown state.
 */
#include "app/Router.h"
#include "data/api/ApiClient.h"
#include "data/api/UsersApi.h"
#include "data/auth/AuthController.h"
#include "data/auth/IdentityClient.h"
#include "data/auth/TokenStore.h"
#include "platform/SecureStore.h"
#include "support/StubServer.h"
#include "support/TestSupport.h"

#include <QSignalSpy>

using namespace parlonix;

namespace {

// An identity provider that signs Ada in at once, or refuses.
class ScriptedIdentity final : public IdentityClient {
public:
    // Read on every login and refresh call. Setting it false makes both coroutines throw, and
    // failedSignInStaysOnLogin expects the exception text to show up as the state's message.
    bool accept = true;
    QCoro::Task<Auth0Tokens> login() override { co_return tokens(); }
    void cancelLogin() override {}
    // The passed refresh token is ignored, so any value seeded under the store's refresh key
    // restores a signed-in session.
    QCoro::Task<Auth0Tokens> refresh(QString) override { co_return tokens(); }
    void logout() override {}

private:
    // Throws before building anything when refused. Otherwise it returns a minimal token set: an
    // access token and a profile whose sub claim identifies the signed-in user.
    Auth0Tokens tokens() const {
        if (!accept) throw Auth0Exception(QStringLiteral("refused"));
        Auth0Tokens t;
        t.accessToken = QStringLiteral("at");
        t.profile.insert(QStringLiteral("sub"), QStringLiteral("auth0|ada"));
        return t;
    }
};

// Members are initialised in declaration order, and that order matters: api needs the service's
// origin, tokens needs the store, and users needs api. The auth controller and router are built
// later in create(), so a test can seed store or flip identity.accept before the controller starts
// restoring.
struct App {
    test::StubServer service;
    MemorySecureStore store;
    ScriptedIdentity identity;
    ApiClient api{service.origin()};
    TokenStore tokens{store};
    UsersApi users{api};
    std::unique_ptr<AuthController> auth;
    std::unique_ptr<Router> router;
    QStringList locations; // every location the router showed, in order

    void create() {
        // Every request gets an empty JSON reply, so nothing the controller calls while restoring
        // or signing in is left waiting.
        service.handler = [](const test::RecordedRequest &) { return test::StubResponse::json(""); };
        auth = std::make_unique<AuthController>(identity, tokens, api, users);
        router = std::make_unique<Router>(*auth);
        // The first location is recorded by hand before the connection exists, so locations begins
        // with the very first frame the router shows.
        locations << router->location();
        // The router is the context object, so the lambda is dropped along with the router. The
        // lambda captures the App, which owns the router and therefore outlives it.
        QObject::connect(router.get(), &Router::locationChanged, router.get(),
                         [this] { locations << router->location(); });
    }
    // The spy only sees emissions made after it exists. So this relies on the controller's first
    // state change arriving asynchronously after create() returns. It waits up to five seconds for
    // one change, then requires that the state has left AuthUnknown.
    bool settle() {
        QSignalSpy spy(auth.get(), &AuthController::stateChanged);
        return spy.wait(5000) && auth->kind() != AuthState::AuthUnknown;
    }
};

} // namespace

class TestRouter : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // An empty screen means Router::match must find nothing, and the other columns are then
    // ignored. A missing id is written as a null QString.
    void match_data() {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("screen"); // empty: no route
        QTest::addColumn<bool>("insideShell");
        QTest::addColumn<QString>("id");
        QTest::newRow("login") << "/login"
                               << "LoginScreen" << false << QString();
        QTest::newRow("dashboard") << "/"
                                   << "HomeScreen" << true << QString();
        QTest::newRow("library") << "/transcriptions"
                                 << "LibraryScreen" << true << QString();
        QTest::newRow("editor") << "/transcript/abc"
                                << "EditorScreen" << true << "abc";
        // The id parameter arrives percent-decoded: a%20b yields "a b".
        QTest::newRow("editor, encoded id") << "/transcript/a%20b"
                                            << "EditorScreen" << true << "a b";
        // A trailing slash with nothing after it leaves :id empty, which is not a match.
        QTest::newRow("editor without id") << "/transcript/" << QString() << false << QString();
        QTest::newRow("editor with extra segment") << "/transcript/a/b" << QString() << false << QString();
        // The query part is dropped before matching, so this still resolves to the settings route.
        QTest::newRow("query ignored") << "/settings?tab=storage"
                                       << "SettingsScreen" << true << QString();
        QTest::newRow("billing") << "/billing"
                                 << "BillingScreen" << true << QString();
        QTest::newRow("unknown") << "/nowhere" << QString() << false << QString();
        // Matching is case-sensitive: /Settings is unknown.
        QTest::newRow("case matters") << "/Settings" << QString() << false << QString();
    }
    void match() {
        QFETCH(QString, location);
        QFETCH(QString, screen);
        QFETCH(bool, insideShell);
        QFETCH(QString, id);
        const auto m = Router::match(location);
        QCOMPARE(m.has_value(), !screen.isEmpty());
        if (!m) return;
        QCOMPARE(QString::fromLatin1(m->route->screen), screen);
        QCOMPARE(m->route->insideShell, insideShell);
        // When the match carries no id, value() gives an invalid QVariant whose toString() is
        // empty, and that equals the null id in the data row.
        QCOMPARE(m->params.value(QStringLiteral("id")).toString(), id);
    }

    // Fixes the order of the eleven insideShell patterns as Router::routes() yields them. /login
    // is absent because its route is outside the shell.
    void shellRoutesKeepTheirOrder() {
        QStringList shell;
        for (const Route &r : Router::routes())
            if (r.insideShell) shell << QString::fromLatin1(r.pattern);
        QCOMPARE(shell,
                 (QStringList{"/", "/transcriptions", "/transcript/:id", "/recorder", "/recordings", "/live",
                              "/vocabulary", "/settings", "/organization", "/profile", "/billing"}));
    }

    // An empty target means redirect returns nullopt. Taken together, the rows say: signed in,
    // only /login moves (to "/"), even an unknown location stays; not signed in (unknown,
    // authenticating or unauthenticated), every location except /login is sent to /login.
    void redirect_data() {
        QTest::addColumn<AuthState::Kind>("session");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("target"); // empty: stay
        QTest::newRow("signed in at login") << AuthState::AuthAuthenticated << "/login"
                                            << "/";
        QTest::newRow("signed in elsewhere")
            << AuthState::AuthAuthenticated << "/transcript/abc" << QString();
        QTest::newRow("signed in, unknown location")
            << AuthState::AuthAuthenticated << "/nowhere" << QString();
        QTest::newRow("restoring at dashboard") << AuthState::AuthUnknown << "/"
                                                << "/login";
        QTest::newRow("signing in at library") << AuthState::AuthAuthenticating << "/transcriptions"
                                               << "/login";
        QTest::newRow("signed out deep link") << AuthState::AuthUnauthenticated << "/transcript/abc"
                                              << "/login";
        QTest::newRow("signed out at login") << AuthState::AuthUnauthenticated << "/login" << QString();
        QTest::newRow("restoring at login") << AuthState::AuthUnknown << "/login" << QString();
    }
    void redirect() {
        QFETCH(AuthState::Kind, session);
        QFETCH(QString, location);
        QFETCH(QString, target);
        // value_or turns "no redirect" into an empty string, so it can be compared with the empty
        // target.
        QCOMPARE(Router::redirect(session, location).value_or(QString()), target);
    }

    // Before any auth state is known the router already shows /login with no refresh counted. The
    // single change to unauthenticated then counts exactly one refresh.
    void startWithoutStoredSession() {
        App app;
        app.create();
        QCOMPARE(app.router->location(), QStringLiteral("/login")); // the first frame
        QCOMPARE(app.router->refreshCounter(), 0);
        QVERIFY(app.settle());
        QCOMPARE(app.auth->kind(), AuthState::AuthUnauthenticated);
        QCOMPARE(app.router->refreshCounter(), 1);
        QCOMPARE(app.locations, QStringList{QStringLiteral("/login")}); // no shell route was ever shown
    }

    // The refresh token is seeded before create(), so the controller restores through
    // ScriptedIdentity::refresh. The recorded path /login then "/" shows the redirect away from
    // login once authenticated.
    void startWithStoredSession() {
        App app;
        app.store.entries.insert(QStringLiteral("qx_refresh_token"), QStringLiteral("rt"));
        app.create();
        QVERIFY(app.settle());
        QCOMPARE(app.auth->kind(), AuthState::AuthAuthenticated);
        QCOMPARE(app.locations, (QStringList{QStringLiteral("/login"), QStringLiteral("/")}));
        QVERIFY(app.router->insideShell());
    }

    // A deep link opened while signed out is redirected to /login immediately. After sign-in the
    // router lands on "/" rather than the deep link, because the redirect rule only maps /login to
    // "/".
    void deepLinkThenSignInLandsOnDashboard() {
        App app;
        app.create();
        QVERIFY(app.settle());
        app.router->go(QStringLiteral("/transcript/abc"));
        QCOMPARE(app.router->location(), QStringLiteral("/login"));
        const int before = app.router->refreshCounter();
        test::runTask(app.auth->login());
        QCOMPARE(app.router->refreshCounter(), before + 2); // authenticating, authenticated
        QCOMPARE(app.router->location(), QStringLiteral("/"));
        QCOMPARE(app.router->screen(), QStringLiteral("HomeScreen"));
    }

    // Four changes: /transcript/abc, /transcript/xyz (same route with a new id still counts),
    // /login redirected to "/", and /nowhere, which is kept as a location with no screen.
    void navigationWhileSignedIn() {
        App app;
        app.store.entries.insert(QStringLiteral("qx_refresh_token"), QStringLiteral("rt"));
        app.create();
        QVERIFY(app.settle());
        QSignalSpy changes(app.router.get(), &Router::locationChanged);

        app.router->go(QStringLiteral("/transcript/abc"));
        QCOMPARE(app.router->screen(), QStringLiteral("EditorScreen"));
        QCOMPARE(app.router->params().value(QStringLiteral("id")).toString(), QStringLiteral("abc"));
        app.router->go(QStringLiteral("/transcript/xyz"));
        QCOMPARE(app.router->params().value(QStringLiteral("id")).toString(), QStringLiteral("xyz"));
        app.router->go(QStringLiteral("/login"));
        QCOMPARE(app.router->location(), QStringLiteral("/"));
        app.router->go(QStringLiteral("/nowhere"));
        QVERIFY(app.router->notFound());
        QCOMPARE(app.router->screen(), QString());
        QCOMPARE(changes.size(), 4);

        app.router->go(QStringLiteral("/settings"));
        const int before = app.router->refreshCounter();
        // Logging out is one state change, and being unauthenticated sends the settings location
        // back to /login.
        test::runTask(app.auth->logout());
        QCOMPARE(app.router->refreshCounter(), before + 1);
        QCOMPARE(app.router->location(), QStringLiteral("/login"));
    }

    // The provider throws, so the attempt fails. Its text becomes the state's message, and the
    // router never leaves /login during the whole attempt.
    void failedSignInStaysOnLogin() {
        App app;
        app.identity.accept = false;
        app.create();
        QVERIFY(app.settle());
        test::runTask(app.auth->login());
        QCOMPARE(app.auth->state().message(), std::optional<QString>(QStringLiteral("refused")));
        QCOMPARE(app.locations, QStringList{QStringLiteral("/login")});
    }
};

// Runs with a core application only, which is enough for signals, spies and coroutines here.
QTEST_GUILESS_MAIN(TestRouter)
#include "tst_router.moc"
