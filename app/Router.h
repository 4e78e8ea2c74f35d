#pragma once

#include "core/Navigator.h"
#include "data/auth/AuthState.h"

#include <QJSValue>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace parlonix {

class AuthController;

// One location of the application and the screen it shows.
struct Route {
    const char *pattern; // "/transcript/:id": a segment starting with ":" is a path parameter
    const char *screen;  // the screen's type name
    bool insideShell;    // shown inside AppShell beside the sidebar
};

// The route table, the current location and the redirect that keeps a signed-out user on /login
// and a signed-in user away from it. The router re-runs the redirect whenever the session state
// changes (each change increases the refresh counter). Screen families reach it as their
// Navigator.
class Router : public QObject, public Navigator {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The router belongs to the application root.")
    Q_PROPERTY(QString location READ location NOTIFY locationChanged)
    Q_PROPERTY(QString screen READ screen NOTIFY locationChanged)
    Q_PROPERTY(bool insideShell READ insideShell NOTIFY locationChanged)
    Q_PROPERTY(bool notFound READ notFound NOTIFY locationChanged)
    Q_PROPERTY(QVariantMap params READ params NOTIFY locationChanged)
    Q_PROPERTY(int refreshCounter READ refreshCounter NOTIFY refreshCounterChanged)
public:
    static constexpr auto kLogin = "/login";
    static constexpr auto kHome = "/";

    explicit Router(const AuthController &auth, QObject *parent = nullptr);

    static const QList<Route> &routes();
    struct Match {
        const Route *route;
        QVariantMap params;
    };
    // The route a location shows (its query and fragment ignored), or absent when none matches.
    static std::optional<Match> match(const QString &location);
    // Where the redirect sends a location under a session state, or absent to stay.
    static std::optional<QString> redirect(AuthState::Kind session, const QString &location);

    QString location() const { return m_location; }
    QString screen() const { return m_match ? QString::fromLatin1(m_match->route->screen) : QString(); }
    bool insideShell() const { return m_match && m_match->route->insideShell; }
    bool notFound() const { return !m_match; }
    QVariantMap params() const { return m_match ? m_match->params : QVariantMap(); }
    int refreshCounter() const { return m_refreshCounter; }

    // Navigates to a location, replacing the current one (after the redirect).
    Q_INVOKABLE void go(const QString &location) override;
    void setLeaveGuard(LeaveGuard *guard) override { m_leaveGuard = guard; }
    // Runs `then` at once, or, while a screen holds unsaved work, once the user saved or discarded
    // it (never when the user cancelled). For signing out and closing the window.
    void confirmLeave(std::function<void()> then);
    Q_INVOKABLE bool holdsUnsavedWork() const { return m_leaveGuard && m_leaveGuard->hasUnsavedWork(); }
    // The QML form: `then` is a function without arguments.
    Q_INVOKABLE void confirmLeave(const QJSValue &then);
    LeaveGuard *leaveGuard() const override { return m_leaveGuard; }

Q_SIGNALS:
    void locationChanged();
    void refreshCounterChanged();

private:
    void refresh();
    void show(const QString &location);
    void goNow(const QString &location);

    const AuthController &m_auth;
    QString m_location;
    std::optional<Match> m_match;
    int m_refreshCounter = 0;
    LeaveGuard *m_leaveGuard = nullptr;
};

} // namespace parlonix
