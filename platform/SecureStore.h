#pragma once

#include <QCoroTask>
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

} // namespace parlonix
