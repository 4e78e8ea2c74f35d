#pragma once

#include "platform/MicrophoneCapture.h"

namespace parlonix {

// A microphone fed by the test: `feed` delivers PCM as if captured.
class FakeMicrophone final : public MicrophoneCapture {
    Q_OBJECT
public:
    using MicrophoneCapture::MicrophoneCapture;
    QCoro::Task<bool> requestPermission() override { co_return permission; }
    QList<AudioInputDevice> devices() const override { return deviceList; }
    bool start(const QString &deviceId) override;
    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }
    QString errorString() const override { return startError; }
    void feed(const QByteArray &chunk);

    bool permission = true;
    QList<AudioInputDevice> deviceList{{QStringLiteral("fake"), QStringLiteral("Fake microphone"), true}};
    QString startError; // non-empty: start() fails with it
    QString startedWith;

private:
    bool m_active = false;
};

} // namespace parlonix
