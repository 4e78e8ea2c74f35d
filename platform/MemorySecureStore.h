#pragma once

#include "platform/SecureStore.h"

#include <QHash>

namespace parlonix {

// In-memory store for tests and for rendering screens offscreen. `failWith` makes every later
// operation raise, as an unreachable or locked keychain would.
class MemorySecureStore final : public SecureStore {
public:
    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<void> write(QString key, QString value) override;
    QCoro::Task<void> remove(QString key) override;

    void failWith(const QString &message,
                  SecureStoreError::Reason reason = SecureStoreError::Reason::Failed) {
        m_failure = message;
        m_failureReason = reason;
    }
    QHash<QString, QString> entries;

private:
    void throwIfFailing() const;
    QString m_failure;
    SecureStoreError::Reason m_failureReason = SecureStoreError::Reason::Failed;
};

} // namespace parlonix
