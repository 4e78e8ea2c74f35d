#pragma once

#include "app/AppRoot.h"
#include "core/AppConfig.h"
#include "data/auth/AuthController.h"
#include "platform/FakeMicrophone.h"
#include "platform/Platform.h"
#include "support/AdaIdentity.h"
#include "support/TestSupport.h"

#include <QTemporaryDir>
#include <memory>

namespace parlonix::test {

// A whole application root signed in as the demo person against the sandbox at `service` /
// `identity` (its access token given), with in-memory platform seams in a scratch folder and a
// microphone the test feeds.
struct SignedInApp {
    QTemporaryDir scratch;
    FakeMicrophone *mic = nullptr;
    std::unique_ptr<AppRoot> root;

    // False (with the reason in `failure`) when the sign-in did not complete.
    // `scratchPath`: where the platform's folders live (a scratch folder of its own when empty).
    bool start(const QString &service, const QString &identity, const QString &accessToken,
               const QString &scratchPath = QString()) {
        Platform platform = Platform::inMemory(scratchPath.isEmpty() ? scratch.path() : scratchPath);
        auto microphone = std::make_unique<FakeMicrophone>();
        mic = microphone.get();
        platform.microphone = std::move(microphone);
        AppConfig config = AppConfig::fromBuild();
        config.serviceOrigin = service;
        config.identityOrigin = identity;
        root = std::make_unique<AppRoot>(std::move(platform), config);
        root->setIdentityClient(std::make_unique<AdaIdentity>(accessToken));
        AuthController *auth = root->authController();
        for (int i = 0; i < 200 && auth->kind() == AuthState::AuthUnknown; ++i)
            QTest::qWait(50);
        runTask(auth->login());
        if (!auth->currentUser()) {
            failure = QStringLiteral("the sign-in did not complete");
            return false;
        }
        return true;
    }
    QString failure;
};

} // namespace parlonix::test
