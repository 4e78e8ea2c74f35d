#pragma once

#include <QString>
#include <stdexcept>

namespace parlonix {

// A request that never got an HTTP answer: no network, a refused connection, a TLS failure, a
// file to upload that cannot be read, or a client that was already closed. The service's own
// refusals are ApiException instead.
//
// message() is for the user, in the UI language. detail() keeps the network layer's own words
// (English only, naming sockets and hosts) for diagnostics; it is empty when there are none.
class TransportError : public std::runtime_error {
public:
    explicit TransportError(const QString &message, const QString &detail = {})
        : std::runtime_error(message.toStdString()), m_message(message), m_detail(detail) {}
    QString message() const { return m_message; }
    QString detail() const { return m_detail; }

private:
    QString m_message;
    QString m_detail;
};

} // namespace parlonix
