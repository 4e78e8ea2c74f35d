#pragma once

#include <QString>
#include <stdexcept>

namespace parlonix {

// A local recording could not be read, written, converted or started. The message is meant for
// the user: it names the file or the device and what went wrong.
class RecordingError : public std::runtime_error {
public:
    explicit RecordingError(QString message)
        : std::runtime_error(message.toStdString()), m_message(std::move(message)) {}
    QString message() const { return m_message; }

private:
    QString m_message;
};

// The microphone may not be used: the recorder does not start.
class MicPermissionDenied : public std::runtime_error {
public:
    MicPermissionDenied() : std::runtime_error(qtTrId("micPermissionDenied").toStdString()) {}
};

} // namespace parlonix
