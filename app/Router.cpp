/*
 * Maps locations to screens and keeps the session redirect. go() first lets a registered leave
 * guard defer or drop the move; goNow() turns an empty location into home and applies the
 * redirect; show() stores the location and its match. The constructor connects refresh() to the
 * auth controller's state changes and then goes home, so the first location is already redirected.
 * refresh() re-runs only the redirect against the current location.
 */
#include "app/Router.h"

#include <QPointer>

#include "data/auth/AuthController.h"

#include <QUrl>

namespace parlonix {

namespace {

// Cuts the location at the first '?' or '#', whichever comes first: "/transcript/7#x?y" gives
// "/transcript/7", and "?q" gives an empty path, which becomes "/".
QString pathOf(const QString &location) {
    qsizetype end = location.size();
    for (const QChar c : {QLatin1Char('?'), QLatin1Char('#')}) {
        const qsizetype i = location.indexOf(c);
        if (i >= 0 && i < end) end = i;
    }
    const QString path = location.left(end);
    return path.isEmpty() ? QStringLiteral("/") : path;
}

} // namespace

Router::Router(const AuthController &auth, QObject *parent) : QObject(parent), m_auth(auth) {
    connect(&auth, &AuthController::stateChanged, this, &Router::refresh);
    go(QString::fromLatin1(kHome));
}

const QList<Route> &Router::routes() {
    // The shell's routes keep this order, the dashboard first.
    // clang-format off
    static const QList<Route> table{
        {"/login", "LoginScreen", false},
        {"/", "HomeScreen", true},
        {"/transcriptions", "LibraryScreen", true},
        {"/transcript/:id", "EditorScreen", true},
        {"/recorder", "RecorderScreen", true},
        {"/recordings", "RecordingsScreen", true},
        {"/live", "LiveTranslationScreen", true},
        {"/vocabulary", "VocabularyScreen", true},
        {"/settings", "SettingsScreen", true},
        {"/organization", "OrganizationScreen", true},
        {"/profile", "ProfileScreen", true},
        {"/billing", "BillingScreen", true},
    };
    // clang-format on
    return table;
}

// Both sides split on '/', so the leading slash gives an empty first segment and only equal
// segment counts can match. The first matching route in table order wins. "/transcript/a%20b"
// gives ["", "transcript", "a%20b"] and params {id: "a b"}, while "/recorder/" gains an empty last
// segment and matches nothing.
std::optional<Router::Match> Router::match(const QString &location) {
    const QStringList segments = pathOf(location).split(QLatin1Char('/'));
    for (const Route &route : routes()) {
        const QStringList pattern = QString::fromLatin1(route.pattern).split(QLatin1Char('/'));
        if (pattern.size() != segments.size()) continue;
        QVariantMap params;
        bool matches = true;
        for (qsizetype i = 0; i < pattern.size() && matches; ++i) {
            if (pattern[i].startsWith(QLatin1Char(':'))) {
                // A parameter takes one whole, non-empty segment, percent-decoded.
                if (segments[i].isEmpty())
                    matches = false;
                else
                    params.insert(pattern[i].mid(1), QUrl::fromPercentEncoding(segments[i].toUtf8()));
            } else if (pattern[i] != segments[i]) {
                matches = false;
            }
        }
        // The pointer refers to the function-static table, which lives until the program ends, so
        // m_match can hold it.
        if (matches) return Match{&route, params};
    }
    return std::nullopt;
}

// Only the authenticated kind leaves /login for home; every other kind sends any other path to
// /login. The check uses the path alone, so "/login?x" counts as the login page.
std::optional<QString> Router::redirect(AuthState::Kind session, const QString &location) {
    const bool atLogin = pathOf(location) == QLatin1String(kLogin);
    if (session == AuthState::AuthAuthenticated) {
        if (atLogin) return QString::fromLatin1(kHome);
        return std::nullopt;
    }
    if (!atLogin) return QString::fromLatin1(kLogin);
    return std::nullopt;
}

void Router::go(const QString &location) {
    // A screen with unsaved work asks first; the move happens when (and if) it says so.
    if (m_leaveGuard && location != m_location && m_leaveGuard->hasUnsavedWork()) {
        // The guard may answer after the router is destroyed; the QPointer makes that late move do
        // nothing.
        QPointer<Router> self(this);
        m_leaveGuard->askToLeave([self, location] {
            if (self) self->goNow(location);
        });
        return;
    }
    goNow(location);
}

// Unlike go(), this asks whenever unsaved work is held, with no target to compare, and hands
// `then` to the guard as it is.
void Router::confirmLeave(std::function<void()> then) {
    if (holdsUnsavedWork())
        m_leaveGuard->askToLeave(std::move(then));
    else
        then();
}

// The QJSValue is copied into the closure and checked when the closure runs, so a value that is
// not a function runs nothing.
void Router::confirmLeave(const QJSValue &then) {
    confirmLeave([then]() mutable {
        if (then.isCallable()) then.call();
    });
}

// Signed out, go("") becomes "/" here and the redirect turns it into "/login".
void Router::goNow(const QString &location) {
    const QString target = location.isEmpty() ? QString::fromLatin1(kHome) : location;
    show(redirect(m_auth.kind(), target).value_or(target));
}

// The counter rises on every session state change, even when the redirect keeps the location, so
// anything bound to refreshCounter is notified either way.
void Router::refresh() {
    ++m_refreshCounter;
    Q_EMIT refreshCounterChanged();
    if (const auto target = redirect(m_auth.kind(), m_location)) show(*target);
}

// Equal locations return before matching, so locationChanged fires only on a real change. An
// unmatched location is still stored, with an empty match that makes notFound true.
void Router::show(const QString &location) {
    if (location == m_location) return;
    m_location = location;
    m_match = match(location);
    Q_EMIT locationChanged();
}

} // namespace parlonix
