/*
 * Keeps the refresh token and the user's JSON under two fixed keys of the secure store, using
 * m_store's asynchronous write, read and remove.
 */
#include "data/auth/TokenStore.h"

#include "platform/SecureStore.h"

#include <exception>

namespace parlonix {

QCoro::Task<void> TokenStore::save(std::optional<QString> refreshToken, AppUser user) {
    // Without a refresh token, the stored one is left as it is and only the user is rewritten.
    if (refreshToken) co_await m_store.write(QString::fromLatin1(kRefreshTokenKey), *refreshToken);
    co_await m_store.write(QString::fromLatin1(kUserKey), QString::fromUtf8(user.toJson()));
}

QCoro::Task<void> TokenStore::saveRefreshToken(QString refreshToken) {
    co_await m_store.write(QString::fromLatin1(kRefreshTokenKey), refreshToken);
}

QCoro::Task<std::optional<QString>> TokenStore::readRefreshToken() {
    co_return co_await m_store.read(QString::fromLatin1(kRefreshTokenKey));
}

QCoro::Task<void> TokenStore::clear() {
    static constexpr const char *keys[] = {kRefreshTokenKey, kUserKey};
    // Removal continues past a failure so that both keys are tried; the first failure is rethrown
    // after the loop.
    std::exception_ptr failure;
    for (const char *key : keys) {
        try {
            co_await m_store.remove(QString::fromLatin1(key));
        } catch (...) {
            if (!failure) failure = std::current_exception();
        }
    }
    if (failure) std::rethrow_exception(failure);
}

} // namespace parlonix
