#include "data/auth/AuthController.h"

#include "data/api/ApiClient.h"
#include "data/api/TransportError.h"
#include "data/api/UsersApi.h"
#include "data/auth/IdentityClient.h"
#include "data/auth/SessionMessages.h"
#include "data/auth/TokenStore.h"
#include "platform/Clipboard.h"
#include "platform/SecureStore.h"

#include <QCoroSignal>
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
    m_api.setTokenRenewer(this);
    m_linkTimer.setSingleShot(true);
    m_linkTimer.setInterval(kSignInLinkDelay);
    connect(&m_linkTimer, &QTimer::timeout, this, &AuthController::offerSignInLink);
    // Right after creation, not within it: whoever created the controller connects first.
    QTimer::singleShot(0, this, [this] { [[maybe_unused]] auto task = restore(); });
}

AuthController::~AuthController() { m_api.setTokenRenewer(nullptr); }

QString AuthController::sessionEndedText() {
    //: The identity provider refused to renew the session; the user is signed out.
    //% "Your session has ended. Please sign in again."
    return qtTrId("sessionEndedSignInAgain");
}

QString AuthController::cantReachText() {
    //: The stored session could not be restored because the service is out of reach.
    //% "Can't reach Parlonix right now."
    return qtTrId("cantReachParlonix");
}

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
    m_restoreKept = false;
    std::optional<QString> refreshToken;
    try {
        refreshToken = co_await m_tokens.readRefreshToken();
    } catch (const SecureStoreError &e) {
        // Nothing to restore from; the entries stay for a start that can read them. The login
        // screen says what is wrong with the keyring; the detail is for the console.
        qInfo("The stored session could not be read: %s", qUtf8Printable(e.message()));
        if (self) setState(AuthState::unauthenticated(SessionMessages::keyring(e.reason())));
        co_return;
    } catch (const std::exception &e) {
        qInfo("The stored session could not be read: %s", e.what());
        if (self)
            setState(AuthState::unauthenticated(SessionMessages::keyring(SecureStoreError::Reason::Failed)));
        co_return;
    }
    if (!self) co_return;
    if (!refreshToken) {
        setState(AuthState::unauthenticated());
        co_return;
    }

    enum class Failure { None, Refused, Unreachable, Other };
    Failure failure = Failure::None;
    QString failureText;
    std::optional<QString> rotated;
    std::exception_ptr error;
    try {
        const Auth0Tokens tokens = co_await m_identity.refresh(*refreshToken);
        if (!self) co_return;
        const AppUser user = AppUser::fromAuth0(tokens.profile);
        co_await m_tokens.save(tokens.refreshToken, user);
        if (!self) co_return;
        m_api.setAccessToken(tokens.accessToken, tokens.expiresIn);
        setState(AuthState::authenticated(user));
        tellService(user);
        co_return;
    } catch (const Auth0Refused &e) {
        failure = Failure::Refused;
        failureText = e.message();
        error = std::current_exception();
    } catch (const Auth0Exception &e) {
        failure = Failure::Unreachable;
        failureText = e.message();
        rotated = e.rotatedRefreshToken;
    } catch (const TransportError &e) {
        failure = Failure::Unreachable;
        failureText = e.message();
    } catch (const std::exception &e) {
        failure = Failure::Other;
        failureText = errorText(e);
        error = std::current_exception();
    } catch (...) {
        failure = Failure::Other;
        failureText = QStringLiteral("unknown error"); // literal-text-ok: only logged
        error = std::current_exception();
    }
    if (!self) co_return;
    qInfo("The stored session could not be restored: %s", qUtf8Printable(failureText));
    if (failure == Failure::Unreachable) {
        // The refresh token may well be good: keep it, and let the user try again.
        if (rotated) {
            try {
                co_await m_tokens.saveRefreshToken(*rotated);
            } catch (const std::exception &e) {
                qWarning("The renewed session could not be stored: %s", e.what());
            }
            if (!self) co_return;
        }
        m_api.setAccessToken(std::nullopt);
        m_restoreKept = true;
        setState(AuthState::unauthenticated(cantReachText()));
        co_return;
    }
    // Refused (or the store failed): the stored session is forgotten, so the next sign-in goes
    // through the browser again. The login screen says why in words; the detail is for the console.
    co_await endSession(SessionMessages::restoreFailed(error));
}

void AuthController::retryRestore() {
    if (!canRetryRestore()) return;
    m_restoreKept = false;
    setState(AuthState::unknown());
    [[maybe_unused]] auto task = restore();
}

QCoro::Task<void> AuthController::endSession(std::optional<QString> message) {
    QPointer<AuthController> self(this);
    try {
        co_await m_tokens.clear();
    } catch (const std::exception &e) {
        qWarning("The stored session could not be removed: %s", e.what());
    }
    if (!self) co_return;
    m_restoreKept = false;
    m_api.setAccessToken(std::nullopt);
    setState(AuthState::unauthenticated(std::move(message)));
}

QCoro::Task<void> AuthController::renewAccessToken(QString staleToken) {
    QPointer<AuthController> self(this);
    // Renewed by someone else meanwhile, or signed out: the caller just sends again.
    if (m_state.kind() != AuthState::AuthAuthenticated || m_api.accessToken() != staleToken) co_return;
    if (m_renewing) {
        co_await qCoro(this, &AuthController::renewalFinished);
        if (self && m_renewalFailure) std::rethrow_exception(m_renewalFailure);
        co_return;
    }
    m_renewing = true;
    m_renewalFailure = nullptr;
    bool refused = false;
    try {
        const auto refreshToken = co_await m_tokens.readRefreshToken();
        if (!self) co_return;
        if (!refreshToken)
            throw Auth0Refused(QStringLiteral("no stored refresh token")); // literal-text-ok: only logged
        ++m_renewals;
        const Auth0Tokens tokens = co_await m_identity.refresh(*refreshToken);
        if (!self) co_return;
        // The provider rotates refresh tokens: the new one must be stored before anything else,
        // or the next renewal would present a spent token.
        co_await m_tokens.save(tokens.refreshToken, AppUser::fromAuth0(tokens.profile));
        if (!self) co_return;
        if (m_state.kind() == AuthState::AuthAuthenticated)
            m_api.setAccessToken(tokens.accessToken, tokens.expiresIn);
    } catch (const Auth0Refused &) {
        refused = true;
    } catch (const Auth0Exception &e) {
        qInfo("The session could not be renewed: %s", qUtf8Printable(e.message()));
        m_renewalFailure = std::make_exception_ptr(TransportError(cantReachText()));
        if (e.rotatedRefreshToken) {
            [[maybe_unused]] auto keep = m_tokens.saveRefreshToken(*e.rotatedRefreshToken);
        }
    } catch (const TransportError &e) {
        qInfo("The session could not be renewed: %s", qUtf8Printable(e.message()));
        m_renewalFailure = std::make_exception_ptr(TransportError(cantReachText()));
    } catch (const std::exception &e) {
        qInfo("The session could not be renewed: %s", e.what());
        m_renewalFailure = std::make_exception_ptr(TransportError(cantReachText()));
    }
    if (!self) co_return;
    if (refused) {
        qInfo("The identity provider refused to renew the session; signing out.");
        m_renewalFailure = std::make_exception_ptr(ApiException(sessionEndedText()));
        co_await endSession(sessionEndedText());
        if (!self) co_return;
    }
    m_renewing = false;
    const std::exception_ptr failure = m_renewalFailure;
    Q_EMIT renewalFinished();
    if (failure) std::rethrow_exception(failure);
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
        std::optional<SecureStoreError::Reason> notKept;
        try {
            co_await m_tokens.save(tokens.refreshToken, user);
        } catch (const SecureStoreError &e) {
            // No keyring (or a refusing one): the sign-in holds for this session, and the next
            // start asks again. The tokens never go anywhere else, least of all a plain file.
            qWarning("The sign-in could not be stored: %s", qUtf8Printable(e.message()));
            notKept = e.reason();
        }
        if (!self) co_return;
        m_restoreKept = false;
        if (notKept) {
            // A half-written session (the token without the user) would be restored next time,
            // against what the notice says; remove what may have been written.
            try {
                co_await m_tokens.clear();
            } catch (const std::exception &) {
            }
            if (!self) co_return;
        }
        m_api.setAccessToken(tokens.accessToken, tokens.expiresIn);
        setSessionNotice(notKept);
        setState(AuthState::authenticated(user));
        tellService(user);
    } catch (const Auth0Exception &e) {
        if (self) setState(AuthState::unauthenticated(e.message()));
    } catch (const std::exception &e) {
        if (self)
            setState(AuthState::unauthenticated(
                qtTrId(kSignInFailed).replace(QLatin1String("{error}"), errorText(e))));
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
    m_restoreKept = false;
    m_api.setAccessToken(std::nullopt);
    setSessionNotice(std::nullopt);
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

QString AuthController::sessionNotice() const {
    return m_sessionNotice ? SessionMessages::keyring(*m_sessionNotice) : QString();
}

QString AuthController::sessionNoticeTitle() const {
    return m_sessionNotice ? SessionMessages::sessionOnlyTitle() : QString();
}

void AuthController::dismissSessionNotice() { setSessionNotice(std::nullopt); }

void AuthController::retranslate() {
    if (m_sessionNotice) Q_EMIT sessionNoticeChanged();
}

void AuthController::setSessionNotice(std::optional<SecureStoreError::Reason> reason) {
    if (reason == m_sessionNotice) return;
    m_sessionNotice = reason;
    Q_EMIT sessionNoticeChanged();
}

} // namespace parlonix
