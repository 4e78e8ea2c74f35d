#pragma once

#include <QCoreApplication>
#include <QString>
#include <stdexcept>

namespace parlonix {

// The microphone may not be used: a live session does not start.
class LiveMicDenied : public std::runtime_error {
public:
    LiveMicDenied() : std::runtime_error(qtTrId("microphoneAccessIsDeniedEnableItIn").toStdString()) {}
};

// A live session could not start. The text is the connection's own (English, for the log and
// the state's error); a refused upgrade names its HTTP status in it.
class LiveStartFailure : public std::runtime_error {
public:
    explicit LiveStartFailure(QString message)
        : std::runtime_error(message.toStdString()), m_message(std::move(message)) {}
    QString message() const { return m_message; }

private:
    QString m_message;
};

} // namespace parlonix
