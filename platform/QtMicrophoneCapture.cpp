/*
 * Captures 16 kHz mono 16-bit audio through a QAudioSource and reads the QIODevice it returns each
 * time readyRead fires. Each chunk is emitted with its peak level. start stops any earlier capture
 * first, and stop drains what is still buffered before tearing the source down. On macOS the
 * permission request waits for the system's answer; elsewhere it grants at once.
 */
#include "platform/QtMicrophoneCapture.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSource>
#include <QCoreApplication>
#include <QMediaDevices>

#ifdef Q_OS_MACOS
#include "platform/macos/MicrophonePermission.h"

#include <QCoroSignal>
#include <QPointer>
#include <memory>
#include <optional>
#endif

namespace parlonix {

QtMicrophoneCapture::QtMicrophoneCapture(QObject *parent) : MicrophoneCapture(parent) {}

QtMicrophoneCapture::~QtMicrophoneCapture() { stop(); }

QCoro::Task<bool> QtMicrophoneCapture::requestPermission() {
#ifdef Q_OS_MACOS
    // The system's answer, prompting the user the first time.
    QPointer<QtMicrophoneCapture> self(this);
    // The answer is kept in shared storage because the callback may run before the coroutine waits
    // or after it. The has_value check skips waiting on a signal that was already emitted.
    auto answer = std::make_shared<std::optional<bool>>();
    macos::requestMicrophonePermission([self, answer](bool granted) {
        *answer = granted;
        // QPointer stops the callback from emitting on a capture object that was destroyed before
        // the system answered.
        if (self) Q_EMIT self->permissionAnswered();
    });
    if (!answer->has_value()) {
        auto waiting = qCoro(this, &QtMicrophoneCapture::permissionAnswered);
        co_await std::move(waiting);
    }
    co_return answer->value_or(false);
#else
    // Linux desktops have no permission for audio input: a device that cannot be opened says so
    // when it is started.
    co_return true;
#endif
}

QList<AudioInputDevice> QtMicrophoneCapture::devices() const {
    QList<AudioInputDevice> out;
    const QAudioDevice def = QMediaDevices::defaultAudioInput();
    for (const QAudioDevice &d : QMediaDevices::audioInputs())
        out.append({QString::fromUtf8(d.id()), d.description(), d.id() == def.id()});
    return out;
}

bool QtMicrophoneCapture::start(const QString &deviceId) {
    stop();
    m_error.clear();
    QAudioDevice device = QMediaDevices::defaultAudioInput();
    // An id that matches no device leaves the default in place.
    if (!deviceId.isEmpty()) {
        for (const QAudioDevice &d : QMediaDevices::audioInputs())
            if (QString::fromUtf8(d.id()) == deviceId) device = d;
    }
    if (device.isNull()) {
        m_error = qtTrId("noMicrophoneAvailable");
        return false;
    }
    QAudioFormat format;
    format.setSampleRate(kSampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    m_source = std::make_unique<QAudioSource>(device, format);
    m_io = m_source->start();
    // On failure the error text carries the QAudio error code, and the source is dropped so
    // isActive reports false.
    if (!m_io || m_source->error() != QAudio::NoError) {
        m_error = qtTrId("microphoneRefusedByAudioSystem")
                      .replace(QLatin1String("{code}"), QString::number(static_cast<int>(m_source->error())));
        m_source.reset();
        m_io = nullptr;
        return false;
    }
    connect(m_io, &QIODevice::readyRead, this, &QtMicrophoneCapture::drain);
    connect(m_source.get(), &QAudioSource::stateChanged, this, [this](QAudio::State state) {
        // Only a stop that has an error is reported. stop() disconnects this handler before it
        // stops the source, so a requested stop never emits failed.
        if (state == QAudio::StoppedState && m_source && m_source->error() != QAudio::NoError) {
            m_error =
                QStringLiteral("The microphone stopped (error %1).").arg(static_cast<int>(m_source->error()));
            Q_EMIT failed(m_error);
        }
    });
    return true;
}

void QtMicrophoneCapture::drain() {
    if (!m_io) return;
    const QByteArray chunk = m_io->readAll();
    if (chunk.isEmpty()) return;
    Q_EMIT pcm(chunk);
    Q_EMIT level(peakLevel(chunk));
}

void QtMicrophoneCapture::stop() {
    if (!m_source) return;
    // Draining first lets samples that are still buffered reach pcm listeners.
    drain();
    m_source->disconnect(this);
    if (m_io) m_io->disconnect(this);
    m_source->stop();
    m_source.reset();
    m_io = nullptr;
}

bool QtMicrophoneCapture::isActive() const { return m_source != nullptr; }

} // namespace parlonix
