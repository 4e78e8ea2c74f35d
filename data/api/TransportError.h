#pragma once

#include <QString>
#include <stdexcept>

namespace parlonix {

// A request that never got an HTTP answer: no network, a refused connection, a TLS failure, a
// file to upload that cannot be read, or a client that was already closed. The service's own
// refusals are ApiException instead.
class TransportError : public std::runtime_error {
public:
    explicit TransportError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    QString message() const { return m_message; }

private:
    QString m_message;
};

} // namespace parlonix
