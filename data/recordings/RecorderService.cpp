/*
 * Drives one recording at a time. start opens the WAV writer first and the capture device second,
 * and deletes the new file if the device will not open. PCM chunks are appended only while not
 * paused, and their peak is kept for the 100 ms level timer. A capture failure drops the device,
 * marks it lost and pauses, and resume opens it again. isActive just means the writer is open, so
 * a paused or interrupted recording still counts as active.
 */
#include "data/recordings/RecorderService.h"

#include "core/Logging.h"
#include "data/recordings/RecordingError.h"
#include "platform/MicrophoneCapture.h"

#include <QDir>
#include <cmath>

namespace parlonix {

RecorderService::RecorderService(MicrophoneCapture &capture, QObject *parent)
    : QObject(parent), m_capture(capture) {
    m_levelTimer.setInterval(kLevelIntervalMs);
    m_levelTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_levelTimer, &QTimer::timeout, this, &RecorderService::emitLevel);
}

// An active recording is finished rather than discarded, so its file stays on disk.
RecorderService::~RecorderService() {
    if (isActive()) {
        closeDevice();
        m_writer.finish();
    }
}

double RecorderService::dbfsOfPeak(double peak) {
    // The negated test also sends NaN to the floor. For example, a peak of 0.5 gives about -6.02
    // dBFS, and a peak above 1 reads 0 dBFS.
    if (!(peak > 0)) return kSilenceDbfs;
    return std::max(kSilenceDbfs, 20.0 * std::log10(std::min(peak, 1.0)));
}

QCoro::Task<bool> RecorderService::hasPermission() { co_return co_await m_capture.requestPermission(); }

void RecorderService::openDevice() {
    // The system's default input: the device chosen for live sessions does not apply here.
    if (!m_capture.start(QString()))
        throw RecordingError(m_capture.errorString().isEmpty() ? qtTrId("microphoneNotOpened")
                                                               : m_capture.errorString());
    connect(&m_capture, &MicrophoneCapture::pcm, this, &RecorderService::onPcm, Qt::UniqueConnection);
    connect(&m_capture, &MicrophoneCapture::failed, this, &RecorderService::onCaptureFailed,
            Qt::UniqueConnection);
    // This is cleared only once the device has opened, so a resume that fails leaves it set and
    // the next resume tries again.
    m_deviceLost = false;
}

void RecorderService::closeDevice() {
    // Audio still buffered in the device arrives during stop() and is written.
    m_capture.stop();
    // Disconnecting only after stop() lets the audio that stop() still delivers reach onPcm.
    disconnect(&m_capture, nullptr, this, nullptr);
}

void RecorderService::start(const QString &path) {
    // Starting again while active deletes the earlier, unfinished file.
    if (isActive()) cancel();
    m_writer.open(path);
    try {
        m_paused = false;
        m_peak = 0.0;
        openDevice();
    } catch (...) {
        m_writer.discard();
        throw;
    }
    m_levelTimer.start();
}

void RecorderService::pause() {
    if (!isActive() || m_paused) return;
    m_paused = true;
    m_levelTimer.stop();
}

void RecorderService::resume() {
    if (!isActive() || !m_paused) return;
    if (m_deviceLost) openDevice();
    m_paused = false;
    // The peak is reset so the first reading after a resume does not report audio from before the
    // pause.
    m_peak = 0.0;
    m_levelTimer.start();
}

std::optional<QString> RecorderService::stop() {
    if (!isActive()) return std::nullopt;
    m_levelTimer.stop();
    closeDevice();
    const QString path = m_writer.path();
    if (!m_writer.finish())
        qCWarning(lcRecorder, "The recording %s was not finished cleanly: %s",
                  qPrintable(QDir::toNativeSeparators(path)), qPrintable(m_writer.error()));
    m_paused = false;
    return path;
}

void RecorderService::cancel() {
    if (!isActive()) return;
    m_levelTimer.stop();
    closeDevice();
    m_writer.discard();
    m_paused = false;
}

void RecorderService::onPcm(const QByteArray &chunk) {
    if (!isActive() || m_paused) return;
    const bool hadError = !m_writer.error().isEmpty();
    // Only the first failed append emits writeFailed. Later ones find the error already set and
    // stay quiet.
    if (!m_writer.append(chunk) && !hadError) Q_EMIT writeFailed(m_writer.error());
    m_peak = std::max(m_peak, MicrophoneCapture::peakLevel(chunk));
}

void RecorderService::emitLevel() {
    // Reading and zeroing together makes each reading cover only the last interval.
    const double peak = std::exchange(m_peak, 0.0);
    Q_EMIT amplitude(dbfsOfPeak(peak));
}

void RecorderService::onCaptureFailed(const QString &message) {
    if (!isActive()) return;
    m_deviceLost = true;
    disconnect(&m_capture, nullptr, this, nullptr);
    m_capture.stop();
    // The writer stays open, so the recording remains active but paused until resume or stop.
    m_paused = true;
    m_levelTimer.stop();
    Q_EMIT interrupted(message);
}

} // namespace parlonix
