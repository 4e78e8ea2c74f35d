#pragma once

#include "data/api/AccessTokenRenewer.h"
#include "data/auth/AuthState.h"
#include "platform/SecureStore.h"

#include <QCoroTask>
#include <QObject>
#include <QTimer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <chrono>
#include <exception>

namespace parlonix {

class ApiClient;
class Clipboard;
class IdentityClient;
class TokenStore;
class UsersApi;

// The session: restores the stored session at start-up, signs in through the browser, signs out,
// and puts the access token into the service client. Observers get every transition through
// stateChanged; the user and the user's subject identifier (the properties currentUser and
// authSub) are derived from the state.
//
// While signed in it also renews the service client's access token with the stored refresh
// token (AccessTokenRenewer): one renewal at a time, the rotated refresh token stored at once. A
// refusal by the identity provider ends the session with the notice kSessionEnded on the login
// screen; an unreachable provider leaves the session as it is.
//
// A start-up restore that cannot reach the identity provider (no network, a 5xx) keeps the stored
// session and shows kCantReach with a Retry (canRetryRestore, retryRestore); only a refusal of the
// refresh token forgets it.
class AuthController : public QObject, public AccessTokenRenewer {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The session controller belongs to the application root.")
    Q_PROPERTY(parlonix::AuthState::Kind kind READ kind NOTIFY stateChanged)
    Q_PROPERTY(QString message READ messageText NOTIFY stateChanged)
    Q_PROPERTY(bool hasMessage READ hasMessage NOTIFY stateChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY stateChanged)
    Q_PROPERTY(QVariant currentUser READ currentUserValue NOTIFY currentUserChanged)
    Q_PROPERTY(QString authSub READ authSubText NOTIFY authSubChanged)
    // A restore found the identity provider out of reach; the stored session is kept for Retry.
    Q_PROPERTY(bool canRetryRestore READ canRetryRestore NOTIFY stateChanged)
    // While a sign-in has waited a while for the browser: the address the browser was asked to
    // open, for a user whose browser never appeared. Empty otherwise.
    Q_PROPERTY(QString signInLink READ signInLink NOTIFY signInLinkChanged)
    Q_PROPERTY(bool signInLinkCopied READ signInLinkCopied NOTIFY signInLinkChanged)
    // Milliseconds a sign-in waits for the browser before it offers the link (kSignInLinkDelay);
    // fixed in the product, tests shorten it.
    Q_PROPERTY(
        int signInLinkDelay READ signInLinkDelay WRITE setSignInLinkDelayMs NOTIFY signInLinkDelayChanged)
    // Set while the signed-in session could not be stored (the keyring is missing or refused):
    // the session works until the app closes, and this says why the next start asks again.
    Q_PROPERTY(QString sessionNotice READ sessionNotice NOTIFY sessionNoticeChanged)
    Q_PROPERTY(QString sessionNoticeTitle READ sessionNoticeTitle NOTIFY sessionNoticeChanged)
public:
    // How long a sign-in waits for the browser before it offers the link to open by hand.
    static constexpr std::chrono::milliseconds kSignInLinkDelay{4000};

    // `clipboard` may be null (then "Copy link" copies nothing).
    AuthController(IdentityClient &identity, TokenStore &tokens, ApiClient &api, UsersApi &users,
                   Clipboard *clipboard = nullptr, QObject *parent = nullptr);
    ~AuthController() override;

    const AuthState &state() const { return m_state; }
    AuthState::Kind kind() const { return m_state.kind(); }
    // While signed in, the user; else absent.
    const std::optional<AppUser> &currentUser() const { return m_state.user(); }
    // The signed-in user's subject identifier, or absent. Per-user values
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
    // Restores the kept session again after the identity provider was out of reach.
    Q_INVOKABLE void retryRestore();
    bool canRetryRestore() const { return m_restoreKept && m_state.kind() == AuthState::AuthUnauthenticated; }

    QCoro::Task<void> renewAccessToken(QString staleToken) override;
    bool renewing() const { return m_renewing; }
    // How many renewals reached the identity provider (tests count them).
    int renewalCount() const { return m_renewals; }
    // Puts signInLink on the clipboard.
    Q_INVOKABLE void copySignInLink();
    Q_INVOKABLE void dismissSessionNotice();
    // The UI language changed: the notice is told again in it.
    void retranslate();

    QString signInLink() const { return m_signInLink; }
    bool signInLinkCopied() const { return m_signInLinkCopied; }
    QString sessionNotice() const;
    QString sessionNoticeTitle() const;
    // Tests shorten the wait before the link is offered.
    void setSignInLinkDelay(std::chrono::milliseconds delay);
    int signInLinkDelay() const { return m_linkTimer.interval(); }
    void setSignInLinkDelayMs(int ms) { setSignInLinkDelay(std::chrono::milliseconds(ms)); }

    static constexpr auto kSignInFailed = "signInFailedWith"; // table key, {error}
    // The texts of the two session failures, in the window's language.
    static QString sessionEndedText();
    static QString cantReachText();

Q_SIGNALS:
    void stateChanged();
    void currentUserChanged();
    void authSubChanged();
    // A renewal finished (waiting renewals resume on it).
    void renewalFinished();
    void signInLinkChanged();
    void signInLinkDelayChanged();
    void sessionNoticeChanged();

private:
    QCoro::Task<void> restore();
    // Forgets the stored session and signs out with `message`.
    QCoro::Task<void> endSession(std::optional<QString> message);
    void setState(AuthState state);
    void tellService(const AppUser &user);
    void offerSignInLink();
    void setSignInLink(QString link, bool copied);
    // Why the sign-in holds for this session only (none: it was kept).
    void setSessionNotice(std::optional<SecureStoreError::Reason> reason);

    QString messageText() const { return m_state.message().value_or(QString()); }
    bool hasMessage() const { return m_state.message().has_value(); }
    bool busy() const;
    QVariant currentUserValue() const;
    QString authSubText() const { return authSub().value_or(QString()); }

    IdentityClient &m_identity;
    TokenStore &m_tokens;
    ApiClient &m_api;
    UsersApi &m_users;
    Clipboard *m_clipboard;
    AuthState m_state = AuthState::unknown();
    bool m_restoreKept = false;
    bool m_renewing = false;
    int m_renewals = 0;
    std::exception_ptr m_renewalFailure;
    QTimer m_linkTimer;
    QString m_signInLink;
    bool m_signInLinkCopied = false;
    // Kept as the reason, so that the notice's words follow the UI language.
    std::optional<SecureStoreError::Reason> m_sessionNotice;
};

} // namespace parlonix
