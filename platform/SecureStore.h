#pragma once

#include <QCoroTask>
#include <QHash>
#include <QString>
#include <optional>
#include <stdexcept>

namespace parlonix {

// Raised when the operating system's secure store cannot be reached or refuses an operation.
// Callers decide whether that is fatal; nothing ever falls back to storing texts in the clear.
class SecureStoreError : public std::runtime_error {
public:
    enum class Reason {
        Unavailable, // no keyring runs on this desktop (no Secret Service, no session bus)
        Refused,     // the keyring is there but refused (locked, access denied)
        Failed,      // anything else
    };
    explicit SecureStoreError(const QString &message, Reason reason = Reason::Failed)
        : std::runtime_error(message.toStdString()), m_message(message), m_reason(reason) {}
    // The technical detail, for the console.
    QString message() const { return m_message; }
    Reason reason() const { return m_reason; }

private:
    QString m_message;
    Reason m_reason;
};

// Texts by key, all under one fixed service name.
class SecureStore {
public:
    virtual ~SecureStore() = default;
    // Absent when the key has no entry. Raises SecureStoreError when the store fails.
    virtual QCoro::Task<std::optional<QString>> read(QString key) = 0;
    virtual QCoro::Task<void> write(QString key, QString value) = 0;
    // Removing a missing key is not an error.
    virtual QCoro::Task<void> remove(QString key) = 0;
};

// The store of the desktop session: the platform keychain through qtkeychain.
class KeychainSecureStore final : public SecureStore {
public:
    static constexpr auto kServiceName = "Parlonix";
    explicit KeychainSecureStore(QString serviceName = QString::fromLatin1(kServiceName));
    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<void> write(QString key, QString value) override;
    QCoro::Task<void> remove(QString key) override;

private:
    QString m_service;
};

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
