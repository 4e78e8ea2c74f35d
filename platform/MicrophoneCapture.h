#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>

namespace parlonix {

// One audio input of the system.
struct AudioInputDevice {
    QString id;
    QString name;
    bool isDefault = false;
    bool operator==(const AudioInputDevice &) const = default;
};

// Microphone capture as 16 kHz mono signed 16-bit little-endian PCM. Chunks arrive through
// `pcm`; each chunk's peak level (0..1) arrives through `level`. Everything runs on the
// thread that owns the object.
class MicrophoneCapture : public QObject {
    Q_OBJECT
public:
    static constexpr int kSampleRate = 16000;
    using QObject::QObject;

    // Whether the application may use the microphone. Desktop Linux has no permission prompt,
    // so the real capture answers true; platforms with one ask here.
    virtual QCoro::Task<bool> requestPermission() = 0;
    virtual QList<AudioInputDevice> devices() const = 0;
    // Starts capturing from the device with this id (empty: the system default). False when the
    // device cannot be opened; `errorString` then says why.
    virtual bool start(const QString &deviceId) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    virtual QString errorString() const = 0;

    // Peak absolute sample of little-endian s16 PCM, scaled to 0..1.
    static double peakLevel(const QByteArray &pcm);

Q_SIGNALS:
    void pcm(const QByteArray &chunk);
    void level(double peak);
    // The device failed while capturing (unplugged, server gone).
    void failed(const QString &message);
};

} // namespace parlonix
