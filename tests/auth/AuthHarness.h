#pragma once

#include "data/api/ApiClient.h"
#include "data/api/UsersApi.h"
#include "data/auth/Auth0Desktop.h"
#include "data/auth/AuthController.h"
#include "data/auth/TokenStore.h"
#include "platform/SecureStore.h"
#include "platform/UrlOpener.h"
#include "support/StubServer.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTimer>
#include <QUrlQuery>
#include <QtTest>

namespace parlonix::test {

// Stands in for the system browser. Asked to open the authorization page, it comes back to the
// loopback listener the way the identity provider's redirect would, with a query of our making.
class FakeBrowser final : public UrlOpener {
public:
    enum class Mode { Follow, Ignore, Refuse };
    Mode mode = Mode::Follow;
    // The callback query for an authorization request; "{state}" stands for the request's state.
    QString callbackQuery = QStringLiteral("code=the-code&state={state}");

    QList<QUrl> opened;
    int callbackStatus = 0;
    QByteArray callbackBody;
    bool callbackDone = false;

    bool openUrl(const QUrl &url) override {
        opened.append(url);
        if (mode == Mode::Refuse) return false;
        if (mode == Mode::Ignore || url.path() != QLatin1String("/authorize")) return true;
        const QUrlQuery query(url);
        QUrl callback(query.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded));
        callback.setHost(QStringLiteral("127.0.0.1")); // the listener takes IPv4 loopback only
        QString q = callbackQuery;
        q.replace(QStringLiteral("{state}"),
                  query.queryItemValue(QStringLiteral("state"), QUrl::FullyEncoded));
        callback.setQuery(q, QUrl::StrictMode);
        QTimer::singleShot(0, &m_nam, [this, callback] {
            QNetworkReply *reply = m_nam.get(QNetworkRequest(callback));
            QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply] {
                callbackStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
                callbackBody = reply->readAll();
                callbackDone = true;
                reply->deleteLater();
            });
        });
        return true;
    }

    QUrlQuery authorizationQuery() const {
        for (const QUrl &url : opened)
            if (url.path() == QLatin1String("/authorize")) return QUrlQuery(url);
        return {};
    }

private:
    QNetworkAccessManager m_nam;
};

// A stub identity provider: token endpoint and user information, each with an adjustable answer.
struct StubIdentityProvider {
    StubServer server;
    int tokenStatus = 200;
    QByteArray tokenBody =
        R"({"access_token":"at-1","refresh_token":"rt-1","id_token":"idt","token_type":"Bearer"})";
    int profileStatus = 200;
    QByteArray profileBody =
        R"({"sub":"auth0|ada","email":"ada@parlonix.test","name":"Ada Lovelace","picture":"https://p/a.png"})";

    StubIdentityProvider() {
        server.handler = [this](const RecordedRequest &r) {
            if (r.path() == QLatin1String("/authorize")) {
                // Signs the user in at once and sends the browser back with a code.
                const QUrlQuery q = r.query();
                QUrl back(q.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded));
                back.setQuery(QStringLiteral("code=browser-code&state=") +
                                  q.queryItemValue(QStringLiteral("state"), QUrl::FullyEncoded),
                              QUrl::StrictMode);
                return StubResponse{302, {}, "text/html", {{"Location", back.toEncoded()}}};
            }
            if (r.path() == QLatin1String("/oauth/token")) return StubResponse::json(tokenBody, tokenStatus);
            if (r.path() == QLatin1String("/userinfo")) {
                const QByteArray token = QJsonDocument::fromJson(tokenBody)
                                             .object()
                                             .value(QStringLiteral("access_token"))
                                             .toString()
                                             .toUtf8();
                if (r.header("Authorization") != "Bearer " + token)
                    return StubResponse::json(R"({"error":"unauthorized"})", 401);
                return StubResponse::json(profileBody, profileStatus);
            }
            return StubResponse::json("{}", 404);
        };
    }
    Auth0Settings settings() const {
        return {server.origin(), QStringLiteral("parlonix-desktop"),
                QStringLiteral("https://api.parlonix.test"), 0, std::chrono::minutes(5)};
    }
};

// Waits (bounded) until the controller reaches a state kind.
inline bool waitForKind(AuthController &controller, AuthState::Kind kind) {
    QSignalSpy spy(&controller, &AuthController::stateChanged);
    for (int i = 0; i < 20 && controller.kind() != kind; ++i)
        spy.wait(1000);
    return controller.kind() == kind;
}

// Whether something still accepts connections on 127.0.0.1:port.
inline bool isListening(quint16 port) {
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    return socket.waitForConnected(2000);
}

} // namespace parlonix::test
