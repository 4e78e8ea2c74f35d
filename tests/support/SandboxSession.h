#pragma once

#include "data/api/ApiClient.h"
#include "data/api/UsersApi.h"
#include "data/auth/Auth0Desktop.h"
#include "data/auth/AuthController.h"
#include "data/auth/TokenStore.h"
#include "platform/MemorySecureStore.h"
#include "platform/RecordingUrlOpener.h"
#include "platform/SecureStore.h"
#include "support/SandboxProcess.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace parlonix::test {

// A signed-in session against the sandbox: a refresh token minted for the demo person is
// restored by the real session controller over the real identity provider, so renewals, token
// rotation and sign-out behave as in the app.
struct SandboxSession {
    SandboxProcess sandbox;
    MemorySecureStore store;
    RecordingUrlOpener urls;
    std::unique_ptr<Auth0Desktop> auth0;
    std::unique_ptr<ApiClient> api;
    std::unique_ptr<TokenStore> tokens;
    std::unique_ptr<UsersApi> users;
    std::unique_ptr<AuthController> auth;

    // Starts the sandbox and restores a session of `email`; false when either fails.
    bool start(const QString &email = QStringLiteral("ada@parlonix.test")) {
        return sandbox.start() && signIn(email);
    }
    // Restores a session of `email` on the running sandbox.
    bool signIn(const QString &email = QStringLiteral("ada@parlonix.test")) {
        const QJsonObject minted = sandbox.admin("POST", QStringLiteral("/__sandbox/token"),
                                                 QStringLiteral("{\"email\":\"%1\"}").arg(email).toUtf8());
        const QString refreshToken = minted.value(QStringLiteral("refresh_token")).toString();
        if (refreshToken.isEmpty()) return false;
        store.entries.insert(QString::fromLatin1(TokenStore::kRefreshTokenKey), refreshToken);
        return restore();
    }
    // A new session controller over the stored entries (as at the next start).
    bool restore() {
        auth.reset();
        if (!auth0)
            auth0 = std::make_unique<Auth0Desktop>(
                Auth0Settings{sandbox.identity, QStringLiteral("parlonix-desktop"),
                              QStringLiteral("https://api.parlonix.test"), 0, std::chrono::minutes(1)},
                urls);
        if (!api) {
            api = std::make_unique<ApiClient>(sandbox.service);
            tokens = std::make_unique<TokenStore>(store);
            users = std::make_unique<UsersApi>(*api);
        }
        // A signed-in session tells the service about its user in the background; a test that
        // expires tokens or counts renewals must not race that request, so it is awaited (a
        // pass-through rule for one request records when it came).
        const int upsertsBefore = firedCount(QStringLiteral("/api/Users"));
        const bool watching = fault(R"({"path":"/api/Users","delayMs":1,"count":1})");
        auth = std::make_unique<AuthController>(*auth0, *tokens, *api, *users);
        QSignalSpy spy(auth.get(), &AuthController::stateChanged);
        for (int i = 0; i < 20 && auth->kind() == AuthState::AuthUnknown; ++i)
            spy.wait(1000);
        if (auth->kind() != AuthState::AuthAuthenticated) return false;
        for (int i = 0; watching && i < 100 && firedCount(QStringLiteral("/api/Users")) == upsertsBefore; ++i)
            QTest::qWait(50);
        // The answer is on its way back; let it arrive.
        QTest::qWait(100);
        return true;
    }
    // How often a fault rule for `path` fired (for requests with `method` only, when given).
    int firedCount(const QString &path, const QString &method = {}) {
        int n = 0;
        const QJsonArray fired = sandbox.admin("GET", QStringLiteral("/__sandbox/faults"))
                                     .value(QStringLiteral("fired"))
                                     .toArray();
        for (const QJsonValue &f : fired)
            if (f.toObject().value(QStringLiteral("path")).toString() == path &&
                (method.isEmpty() || f.toObject().value(QStringLiteral("method")).toString() == method))
                ++n;
        return n;
    }
    QString storedRefreshToken() const {
        return store.entries.value(QString::fromLatin1(TokenStore::kRefreshTokenKey));
    }
    // Adds one fault rule (JSON text) to the sandbox.
    bool fault(const QByteArray &rule) {
        return sandbox.admin("POST", QStringLiteral("/__sandbox/faults"), rule)
            .contains(QStringLiteral("added"));
    }
    void clearFaults() { sandbox.admin("DELETE", QStringLiteral("/__sandbox/faults")); }
};

} // namespace parlonix::test
