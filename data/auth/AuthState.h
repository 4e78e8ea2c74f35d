#pragma once

#include "data/models/AppUser.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace parlonix {

// The session state that the router's redirect and every screen observe.
class AuthState {
    Q_GADGET
public:
    enum Kind {
        AuthUnknown,         // start-up: the stored session is being restored
        AuthUnauthenticated, // signed out; carries a message after a failed sign-in
        AuthAuthenticating,  // an interactive sign-in is under way
        AuthAuthenticated,   // signed in; carries the user
    };
    Q_ENUM(Kind)

    static AuthState unknown() { return AuthState(AuthUnknown); }
    static AuthState unauthenticated(std::optional<QString> message = std::nullopt) {
        AuthState s(AuthUnauthenticated);
        s.m_message = std::move(message);
        return s;
    }
    static AuthState authenticating() { return AuthState(AuthAuthenticating); }
    static AuthState authenticated(AppUser user) {
        AuthState s(AuthAuthenticated);
        s.m_user = std::move(user);
        return s;
    }

    Kind kind() const { return m_kind; }
    const std::optional<QString> &message() const { return m_message; }
    const std::optional<AppUser> &user() const { return m_user; }

    bool operator==(const AuthState &) const = default;

private:
    explicit AuthState(Kind kind) : m_kind(kind) {}
    Kind m_kind;
    std::optional<QString> m_message;
    std::optional<AppUser> m_user;
};

// Makes the kinds readable in QML as AuthState.AuthAuthenticated and so on.
namespace AuthStateForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(parlonix::AuthState)
QML_NAMED_ELEMENT(AuthState)
} // namespace AuthStateForeign

} // namespace parlonix
