#pragma once

#include "data/auth/IdentityClient.h"

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <chrono>

class QNetworkAccessManager;

namespace parlonix {

class LoopbackListener;
class UrlOpener;

struct Auth0Settings {
    QString origin; // scheme://host[:port] of the identity provider tenant
    QString clientId;
    QString audience;
    quint16 loopbackPort = 3000; // 0: any free port (tests)
    std::chrono::milliseconds browserTimeout = std::chrono::minutes(5);
};

// Sign-in with the identity provider through the system browser: the authorization-code flow
// with PKCE, answered on a loopback listener, then the code exchange and the user's profile.
class Auth0Desktop final : public QObject, public IdentityClient {
    Q_OBJECT
public:
    Auth0Desktop(Auth0Settings settings, UrlOpener &urls, QObject *parent = nullptr);
    ~Auth0Desktop() override;

    QCoro::Task<Auth0Tokens> login() override;
    void cancelLogin() override;
    QUrl pendingSignInUrl() const override;
    QCoro::Task<Auth0Tokens> refresh(QString refreshToken) override;
    void logout() override;
    void setUiLanguage(const QString &tag) override { m_uiLanguage = tag; }
    QString uiLanguage() const { return m_uiLanguage; }

    bool isWaitingForBrowser() const { return !m_listener.isNull(); }
    const Auth0Settings &settings() const { return m_settings; }

    static QString redirectUri(quint16 port);
    // The provider's authorization page; with a UI language it also asks the page to speak it
    // (`ui_locales`, after the parameters of the flow).
    QUrl authorizationUrl(const QString &redirectUri, const QString &state, const QString &challenge) const;
    QUrl logoutUrl() const;
    // 43 characters of the URL-safe alphabet from 32 bytes of the system's secure random source.
    static QString randomToken();
    // Base64url without padding of the SHA-256 of the verifier (PKCE S256).
    static QString codeChallenge(const QString &verifier);
    static QByteArray successPage();
    static QByteArray failurePage();

    // Table keys of the failures shown on the sign-in screen (qtTrId gives the window's language).
    static constexpr auto kCouldNotOpenBrowser = "couldNotOpenBrowser";
    static constexpr auto kNoCode = "noAuthorizationCode";
    static constexpr auto kTokenExchangeFailed = "tokenExchangeFailed"; // {status}
    static constexpr auto kProfileFailed = "profileFailed";
    static constexpr auto kRefreshFailed = "sessionRefreshFailed";

private:
    QCoro::Task<Auth0Tokens> exchange(QString code, QString redirectUri, QString verifier);
    QCoro::Task<Auth0Tokens> readTokens(QJsonObject answer, std::optional<QString> fallbackRefreshToken);
    QCoro::Task<QJsonObject> userInfo(QString accessToken);
    QCoro::Task<std::pair<int, QJsonObject>> postJson(QString path, QJsonObject body);

    Auth0Settings m_settings;
    UrlOpener &m_urls;
    QNetworkAccessManager *m_nam;
    QPointer<LoopbackListener> m_listener;
    QUrl m_pendingUrl;
    QString m_uiLanguage;
};

} // namespace parlonix
