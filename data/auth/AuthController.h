#pragma once

#include "data/auth/AuthState.h"

#include <QCoroTask>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace parlonix {

class ApiClient;
class IdentityClient;
class TokenStore;
class UsersApi;

// The session: restores the stored session at start-up, signs in through the browser, signs out,
// and puts the access token into the service client. Observers get every transition through
// stateChanged; the user and the user's subject identifier are derived from the state
// (currentUserProvider and authSubProvider).
class AuthController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The session controller belongs to the application root.")
    Q_PROPERTY(parlonix::AuthState::Kind kind READ kind NOTIFY stateChanged)
    Q_PROPERTY(QString message READ messageText NOTIFY stateChanged)
    Q_PROPERTY(bool hasMessage READ hasMessage NOTIFY stateChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY stateChanged)
    Q_PROPERTY(QVariant currentUser READ currentUserValue NOTIFY currentUserChanged)
    Q_PROPERTY(QString authSub READ authSubText NOTIFY authSubChanged)
public:
    AuthController(IdentityClient &identity, TokenStore &tokens, ApiClient &api, UsersApi &users,
                   QObject *parent = nullptr);
    ~AuthController() override;

    const AuthState &state() const { return m_state; }
    AuthState::Kind kind() const { return m_state.kind(); }
    // While signed in, the user; else absent (currentUserProvider).
    const std::optional<AppUser> &currentUser() const { return m_state.user(); }
    // The signed-in user's subject identifier, or absent (authSubProvider). Per-user values
    // reload when it changes.
    std::optional<QString> authSub() const;

    // The interactive sign-in; completes once the state is AuthAuthenticated or
    // AuthUnauthenticated. Does nothing unless the state is AuthUnauthenticated.
    QCoro::Task<void> login();
    // Signs out of a signed-in session.
    QCoro::Task<void> logout();

    // For screens: start the operations without waiting.
    Q_INVOKABLE void signIn();
    Q_INVOKABLE void signOut();
    // Ends a sign-in that waits for the browser (it then fails with a message saying so).
    Q_INVOKABLE void cancelSignIn();

    static constexpr auto kSignInFailed = "Sign-in failed: %1";

Q_SIGNALS:
    void stateChanged();
    void currentUserChanged();
    void authSubChanged();

private:
    QCoro::Task<void> restore();
    void setState(AuthState state);
    void tellService(const AppUser &user);

    QString messageText() const { return m_state.message().value_or(QString()); }
    bool hasMessage() const { return m_state.message().has_value(); }
    bool busy() const;
    QVariant currentUserValue() const;
    QString authSubText() const { return authSub().value_or(QString()); }

    IdentityClient &m_identity;
    TokenStore &m_tokens;
    ApiClient &m_api;
    UsersApi &m_users;
    AuthState m_state = AuthState::unknown();
};

} // namespace parlonix
