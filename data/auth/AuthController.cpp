#include "data/auth/AuthController.h"

#include "data/api/ApiClient.h"
#include "data/api/UsersApi.h"
#include "data/auth/IdentityClient.h"
#include "data/auth/SessionMessages.h"
#include "data/auth/TokenStore.h"
#include "platform/Desktop.h"
#include "platform/SecureStore.h"

#include <QPointer>
#include <QTimer>

namespace parlonix {

namespace {

QString errorText(const std::exception &e) { return QString::fromUtf8(e.what()); }

// Tells the service about the user in the background; its outcome does not matter to anyone.
QCoro::Task<void> upsertQuietly(UsersApi &users, AppUser user) {
    try {
        co_await users.upsert(std::move(user));
    } catch (...) {
    }
}

} // namespace

AuthController::AuthController(IdentityClient &identity, TokenStore &tokens, ApiClient &api, UsersApi &users,
                               Clipboard *clipboard, QObject *parent)
    : QObject(parent), m_identity(identity), m_tokens(tokens), m_api(api), m_users(users),
      m_clipboard(clipboard) {
    m_linkTimer.setSingleShot(true);
    m_linkTimer.setInterval(kSignInLinkDelay);
    connect(&m_linkTimer, &QTimer::timeout, this, &AuthController::offerSignInLink);
    // Right after creation, not within it: whoever created the controller connects first.
    QTimer::singleShot(0, this, [this] { [[maybe_unused]] auto task = restore(); });
}

AuthController::~AuthController() = default;

std::optional<QString> AuthController::authSub() const {
    if (const auto &user = m_state.user()) return user->sub;
    return std::nullopt;
}

bool AuthController::busy() const {
    return m_state.kind() == AuthState::AuthUnknown || m_state.kind() == AuthState::AuthAuthenticating;
}

QVariant AuthController::currentUserValue() const {
    if (const auto &user = m_state.user()) return QVariant::fromValue(*user);
    return {};
}

void AuthController::setState(AuthState state) {
    if (state == m_state) return;
    const auto oldUser = m_state.user();
    const auto oldSub = authSub();
    m_state = std::move(state);
    // The link belongs to one wait for the browser.
    if (m_state.kind() != AuthState::AuthAuthenticating) {
        m_linkTimer.stop();
        setSignInLink(QString(), false);
    }
    Q_EMIT stateChanged();
    if (oldUser != m_state.user()) Q_EMIT currentUserChanged();
    if (oldSub != authSub()) Q_EMIT authSubChanged();
}

void AuthController::tellService(const AppUser &user) {
    [[maybe_unused]] auto task = upsertQuietly(m_users, user);
}

QCoro::Task<void> AuthController::restore() {
    if (m_state.kind() != AuthState::AuthUnknown) co_return;
    QPointer<AuthController> self(this);
    QString failure;
    QString shown;
    try {
        const auto refreshToken = co_await m_tokens.readRefreshToken();
        if (!self) co_return;
        if (!refreshToken) {
            setState(AuthState::unauthenticated());
            co_return;
        }
        const Auth0Tokens tokens = co_await m_identity.refresh(*refreshToken);
        if (!self) co_return;
        const AppUser user = AppUser::fromAuth0(tokens.profile);
        co_await m_tokens.save(tokens.refreshToken, user);
        if (!self) co_return;
        m_api.setAccessToken(tokens.accessToken);
        setState(AuthState::authenticated(user));
        tellService(user);
        co_return;
    } catch (const std::exception &e) {
        failure = errorText(e);
        shown = SessionMessages::restoreFailed(std::current_exception());
    } catch (...) {
        failure = QString::fromLatin1("unknown error");
        shown = SessionMessages::restoreFailed(std::current_exception());
    }
    if (!self) co_return;
    // The stored session is forgotten, so the next sign-in goes through the browser again. The
    // login screen says why in words; the detail is for the console.
    qInfo("The stored session could not be restored: %s", qUtf8Printable(failure));
    try {
        co_await m_tokens.clear();
    } catch (const std::exception &e) {
        qWarning("The stored session could not be removed: %s", e.what());
    }
    if (!self) co_return;
    m_api.setAccessToken(std::nullopt);
    setState(AuthState::unauthenticated(shown));
}

QCoro::Task<void> AuthController::login() {
    if (m_state.kind() != AuthState::AuthUnauthenticated) co_return;
    QPointer<AuthController> self(this);
    setState(AuthState::authenticating());
    m_linkTimer.start();
    try {
        const Auth0Tokens tokens = co_await m_identity.login();
        if (!self) co_return;
        const AppUser user = AppUser::fromAuth0(tokens.profile);
        QString notKept;
        try {
            co_await m_tokens.save(tokens.refreshToken, user);
        } catch (const SecureStoreError &e) {
            // No keyring (or a refusing one): the sign-in holds for this session, and the next
            // start asks again. The tokens never go anywhere else, least of all a plain file.
            qWarning("The sign-in could not be stored: %s", qUtf8Printable(e.message()));
            notKept = SessionMessages::keyring(e.reason());
        }
        if (!self) co_return;
        if (!notKept.isEmpty()) {
            // A half-written session (the token without the user) would be restored next time,
            // against what the notice says; remove what may have been written.
            try {
                co_await m_tokens.clear();
            } catch (const std::exception &) {
            }
            if (!self) co_return;
        }
        m_api.setAccessToken(tokens.accessToken);
        setSessionNotice(notKept);
        setState(AuthState::authenticated(user));
        tellService(user);
    } catch (const Auth0Exception &e) {
        if (self) setState(AuthState::unauthenticated(e.message()));
    } catch (const std::exception &e) {
        if (self) setState(AuthState::unauthenticated(QString::fromLatin1(kSignInFailed).arg(errorText(e))));
    }
}

QCoro::Task<void> AuthController::logout() {
    if (m_state.kind() != AuthState::AuthAuthenticated) co_return;
    QPointer<AuthController> self(this);
    try {
        co_await m_tokens.clear();
    } catch (const std::exception &e) {
        // Signing out still ends the session in memory; the user asked to leave.
        qWarning("Sign-out could not remove the stored session: %s", e.what());
    }
    if (!self) co_return;
    m_api.setAccessToken(std::nullopt);
    setSessionNotice(QString());
    setState(AuthState::unauthenticated());
    m_identity.logout();
}

void AuthController::signIn() { [[maybe_unused]] auto task = login(); }

void AuthController::signOut() { [[maybe_unused]] auto task = logout(); }

void AuthController::cancelSignIn() {
    if (m_state.kind() == AuthState::AuthAuthenticating) m_identity.cancelLogin();
}

void AuthController::setSignInLinkDelay(std::chrono::milliseconds delay) {
    if (delay == m_linkTimer.intervalAsDuration()) return;
    m_linkTimer.setInterval(delay);
    Q_EMIT signInLinkDelayChanged();
}

void AuthController::offerSignInLink() {
    if (m_state.kind() != AuthState::AuthAuthenticating) return;
    const QUrl url = m_identity.pendingSignInUrl();
    if (url.isValid() && !url.isEmpty()) setSignInLink(url.toString(QUrl::FullyEncoded), false);
}

void AuthController::copySignInLink() {
    if (m_signInLink.isEmpty() || !m_clipboard) return;
    m_clipboard->setText(m_signInLink);
    setSignInLink(m_signInLink, true);
}

void AuthController::setSignInLink(QString link, bool copied) {
    if (link == m_signInLink && copied == m_signInLinkCopied) return;
    m_signInLink = std::move(link);
    m_signInLinkCopied = copied;
    Q_EMIT signInLinkChanged();
}

QString AuthController::sessionNoticeTitle() const {
    return m_sessionNotice.isEmpty() ? QString() : SessionMessages::sessionOnlyTitle();
}

void AuthController::dismissSessionNotice() { setSessionNotice(QString()); }

void AuthController::setSessionNotice(QString notice) {
    if (notice == m_sessionNotice) return;
    m_sessionNotice = std::move(notice);
    Q_EMIT sessionNoticeChanged();
}

} // namespace parlonix
