#pragma once

#include "data/recordings/WavFileWriter.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QTimer>
#include <optional>

namespace parlonix {

class MicrophoneCapture;

// Records the system's default microphone into a WAV file (16 kHz, mono, 16-bit PCM, no gain,
// echo or noise processing) with pause and resume, and reports the input level in dBFS every
// 100 ms while recording. Paused audio is left out of the file. When the device stops under it
// (unplugged, audio server gone) the recording pauses and `interrupted` says why; resume opens
// the device again.
class RecorderService : public QObject {
    Q_OBJECT
public:
    static constexpr int kLevelIntervalMs = 100;
    // The reading for digital silence: log10(0) has no value, so silence reads this floor.
    static constexpr double kSilenceDbfs = -160.0;

    // The capture must outlive the service; the service is its only user while recording.
    explicit RecorderService(MicrophoneCapture &capture, QObject *parent = nullptr);
    ~RecorderService() override; // releases the capture (dispose)

    QCoro::Task<bool> hasPermission();
    // Starts recording to `path`; returns once the device delivers. Raises RecordingError when the
    // file cannot be created or the device cannot be opened (no file is left behind then).
    void start(const QString &path);
    void pause();
    // Raises RecordingError when an interrupted device cannot be opened again (still paused).
    void resume();
    // Finishes the file and yields its path; none when nothing was recording.
    std::optional<QString> stop();
    // Stops and deletes the file.
    void cancel();

    bool isActive() const { return m_writer.isOpen(); }
    bool isPaused() const { return m_paused; }
    // Bytes of audio in the file so far.
    qint64 recordedBytes() const { return m_writer.dataLength(); }
    // Why the file misses audio (full disk, size limit), or empty.
    QString writeError() const { return m_writer.error(); }
    // The write that failed found the disk full.
    bool writeDiskFull() const { return m_writer.diskFull(); }

    // The level of a peak sample (0..1) in dBFS: 0 at full scale, kSilenceDbfs for silence.
    static double dbfsOfPeak(double peak);

Q_SIGNALS:
    // onAmplitude: the current level in dBFS, every 100 ms while recording.
    void amplitude(double currentDbfs);
    // The device stopped while recording; the recording is paused.
    void interrupted(const QString &message);
    // Audio could not be written (full disk); what was written before stays.
    void writeFailed(const QString &message);

private:
    void onPcm(const QByteArray &chunk);
    void onCaptureFailed(const QString &message);
    void emitLevel();
    void openDevice();
    void closeDevice();

    MicrophoneCapture &m_capture;
    WavFileWriter m_writer;
    QTimer m_levelTimer;
    bool m_paused = false;
    bool m_deviceLost = false;
    double m_peak = 0.0;
};

} // namespace parlonix
