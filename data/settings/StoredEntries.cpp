/*
 * Reads one entry for a restore: a SecureStoreError is logged with the key and becomes absent,
 * while any other exception reaches the awaiting caller.
 */
#include "data/settings/StoredEntries.h"

namespace parlonix::stored {

QCoro::Task<std::optional<QString>> readForRestore(SecureStore &store, QString key) {
    try {
        co_return co_await store.read(key);
    } catch (const SecureStoreError &e) {
        qWarning("preferences restore: %s unreadable: %s", qPrintable(key), qPrintable(e.message()));
        co_return std::nullopt;
    }
}

} // namespace parlonix::stored
