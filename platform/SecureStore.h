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
    explicit SecureStoreError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    QString message() const { return m_message; }

private:
    QString m_message;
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
