#pragma once

#include <QCoreApplication>
#include <QString>
#include <optional>
#include <stdexcept>

namespace parlonix {

// Every failure the service reports, in one type. `statusCode` is absent when the failure did
// not come from an HTTP answer.
class ApiException : public std::runtime_error {
public:
    explicit ApiException(QString message, std::optional<int> statusCode = std::nullopt)
        : std::runtime_error(message.toStdString()), m_message(std::move(message)), m_status(statusCode) {}

    // An answer the client cannot read: a body that is not JSON, or a JSON value of another type
    // than the endpoint answers. It is a failure like any other (a list that cannot be read is
    // not an empty list), shown with the screen's usual failure path.
    static ApiException unreadableAnswer() {
        //: A service answer that is not JSON or not of the expected shape.
        //% "The service sent an answer that could not be read."
        return ApiException(qtTrId("serviceAnswerUnreadable"));
    }

    QString message() const { return m_message; }
    std::optional<int> statusCode() const { return m_status; }
    // "ApiException(401): ..." with "-" for an absent status.
    QString toString() const {
        return QStringLiteral("ApiException(%1): %2")
            .arg(m_status ? QString::number(*m_status) : QStringLiteral("-"), m_message);
    }

private:
    QString m_message;
    std::optional<int> m_status;
};

} // namespace parlonix
