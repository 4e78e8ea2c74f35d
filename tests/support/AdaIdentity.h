#pragma once

#include "data/auth/IdentityClient.h"

namespace parlonix::test {

// An identity provider that signs Ada in at once, by browser or by refresh, with no network:
// for tests of a whole signed-in application root.
class AdaIdentity final : public IdentityClient {
public:
    explicit AdaIdentity(QString accessToken = QStringLiteral("at"))
        : m_accessToken(std::move(accessToken)) {}

    QCoro::Task<Auth0Tokens> login() override { co_return tokens(); }
    void cancelLogin() override {}
    QCoro::Task<Auth0Tokens> refresh(QString) override { co_return tokens(); }
    void logout() override {}

private:
    Auth0Tokens tokens() const {
        Auth0Tokens t;
        t.accessToken = m_accessToken;
        t.refreshToken = QStringLiteral("rt-ada");
        t.profile.insert(QStringLiteral("sub"), QStringLiteral("auth0|ada"));
        return t;
    }
    QString m_accessToken;
};

} // namespace parlonix::test
