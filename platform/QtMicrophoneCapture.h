/*
 * Declares the Qt Multimedia capture. It owns the audio source; the device that the source returns
 * is only borrowed and is cleared whenever the source goes.
 */
#pragma once

#include "platform/MicrophoneCapture.h"

#include <memory>

class QAudioSource;
class QIODevice;

namespace parlonix {

// Captures through Qt Multimedia's audio source.
class QtMicrophoneCapture final : public MicrophoneCapture {
    Q_OBJECT
public:
    explicit QtMicrophoneCapture(QObject *parent = nullptr);
    ~QtMicrophoneCapture() override;
    QCoro::Task<bool> requestPermission() override;
    QList<AudioInputDevice> devices() const override;
    bool start(const QString &deviceId) override;
    void stop() override;
    bool isActive() const override;
    QString errorString() const override { return m_error; }

Q_SIGNALS:
    // The system answered the permission question (macOS).
    void permissionAnswered();

private:
    void drain();
    std::unique_ptr<QAudioSource> m_source;
    // Valid only while m_source lives; null whenever no capture is running.
    QIODevice *m_io = nullptr;
    QString m_error;
};

} // namespace parlonix
