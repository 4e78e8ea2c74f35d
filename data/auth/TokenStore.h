#pragma once

#include "data/models/AppUser.h"

#include <QCoroTask>
#include <optional>

namespace parlonix {

class SecureStore;

// The stored session in the secure store: the refresh token and the user record. Only the
// refresh token is read back.
class TokenStore {
public:
    static constexpr auto kRefreshTokenKey = "qx_refresh_token";
    static constexpr auto kUserKey = "qx_user";

    explicit TokenStore(SecureStore &store) : m_store(store) {}

    // Writes the refresh token (only when there is one) and the user, waiting for both.
    QCoro::Task<void> save(std::optional<QString> refreshToken, AppUser user);
    QCoro::Task<std::optional<QString>> readRefreshToken();
    // Removes both entries; tries both even when the first fails, then raises the failure.
    QCoro::Task<void> clear();

private:
    SecureStore &m_store;
};

} // namespace parlonix
