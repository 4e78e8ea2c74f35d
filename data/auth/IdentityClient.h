#pragma once

#include <QCoroTask>
#include <QJsonObject>
#include <QString>
#include <QUrl>
#include <optional>
#include <stdexcept>

namespace parlonix {

// The result of a sign-in or a refresh. The tokens live only in memory (the refresh token also in
// the secure store); neither ever goes into a log, an error text or a notice.
struct Auth0Tokens {
    QString accessToken;
    std::optional<QString> refreshToken;
    QJsonObject profile;
    // The access token's lifetime in seconds ("expires_in"), when the provider states it.
    std::optional<qint64> expiresIn;
};

// Every failure the identity provider reports, with a text fit to show on the login screen.
class Auth0Exception : public std::runtime_error {
public:
    explicit Auth0Exception(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    QString message() const { return m_message; }
    // Set when a refresh had already rotated the refresh token before it failed (the profile did
    // not load): the old token is spent, so the new one must be kept.
    std::optional<QString> rotatedRefreshToken;

private:
    QString m_message;
};

// The identity provider refused a refresh token (invalid_grant and the like: status 400, 401 or
// 403). Only this ends a stored session; an unreachable or failing provider does not.
class Auth0Refused : public Auth0Exception {
public:
    using Auth0Exception::Auth0Exception;
};

// The identity provider as the session controller sees it. Auth0Desktop is the real one; the
// offscreen renderer uses a fixed stand-in.
class IdentityClient {
public:
    virtual ~IdentityClient() = default;
    // The interactive sign-in through the system browser.
    virtual QCoro::Task<Auth0Tokens> login() = 0;
    // Ends a sign-in that waits for the browser; login() then raises Auth0Exception.
    virtual void cancelLogin() = 0;
    // While login() waits for the browser: the address it asked the browser to open, so the user
    // can open it by hand when no browser appeared. Empty otherwise.
    virtual QUrl pendingSignInUrl() const { return {}; }
    virtual QCoro::Task<Auth0Tokens> refresh(QString refreshToken) = 0;
    // Opens the provider's logout page; failures are ignored.
    virtual void logout() = 0;
    // The UI language's tag ("sl", "sr-Cyrl"): the provider's sign-in page is asked to speak it.
    virtual void setUiLanguage(const QString & /*tag*/) {}
};

} // namespace parlonix
