/*
 * Serves the SecureStore calls from the public `entries` hash, after checking the failure set by
 * `failWith`.
 */
#include "platform/MemorySecureStore.h"

namespace parlonix {

void MemorySecureStore::throwIfFailing() const {
    if (!m_failure.isEmpty()) throw SecureStoreError(m_failure, m_failureReason);
}

QCoro::Task<std::optional<QString>> MemorySecureStore::read(QString key) {
    throwIfFailing();
    // A missing key gives nullopt rather than an empty string, so an entry stored as empty text
    // still reads back as present.
    const auto it = entries.constFind(key);
    if (it == entries.cend()) co_return std::nullopt;
    co_return *it;
}

QCoro::Task<void> MemorySecureStore::write(QString key, QString value) {
    throwIfFailing();
    entries.insert(key, value);
    co_return;
}

QCoro::Task<void> MemorySecureStore::remove(QString key) {
    throwIfFailing();
    entries.remove(key);
    co_return;
}

} // namespace parlonix
