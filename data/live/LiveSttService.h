#pragma once

#include "data/live/LiveAudioFile.h"
#include "data/live/LiveSttConfig.h"
#include "data/live/LiveSttStatus.h"
#include "data/live/LiveTokenMerge.h"
#include "data/live/LiveTranscript.h"
#include "platform/MicrophoneCapture.h"

#include <QByteArray>
#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

class QWebSocket;

namespace parlonix {

// One live transcription session at a time: the microphone's raw 16 kHz PCM goes over a
// WebSocket to the service, recognised tokens come back and are merged into a LiveTranscript,
// and every captured byte also goes to a temporary PCM file, which exportLocalWav turns into a
// WAV recording when the session has ended. Four signals carry what the session publishes:
// status, transcript, microphone level and error text; a session publishes at most one error
// text. Everything runs on the thread that owns the object.
class LiveSttService : public QObject {
    Q_OBJECT
public:
    static constexpr int kPreConnectChunks = 32;
    static constexpr qint64 kLevelIntervalMicros = 80000;
    // How long a stopped session waits for the service's last words (its finished message or its
    // close) before it closes the socket itself.
    static constexpr int kCloseGraceMs = 10000;
    // How long connecting may take before the start fails.
    static constexpr int kConnectTimeoutMs = 15000;
    // Microseconds since the epoch (session start, file names) and a monotonic microsecond count
    // (level pacing); tests set their own.
    using Clock = std::function<qint64()>;

    // The capture must outlive the service. `serviceOrigin` is the service client's origin.
    LiveSttService(MicrophoneCapture &capture, QString serviceOrigin, QObject *parent = nullptr);
    ~LiveSttService() override; // dispose()

    // Opens a session and completes once streaming. Raises LiveMicDenied without microphone
    // permission (nothing published), LiveStartFailure when connecting, the device or the first
    // message fails (after tear-down, deletion of the temporary file and status Error). A start
    // while a session runs does nothing.
    QCoro::Task<void> start(QString accessToken, LiveSttConfig config,
                            std::optional<AudioInputDevice> device);
    // start() with its outcome as a result instead of an exception.
    enum class StartOutcome { Started, MicDenied, Failed };
    struct StartResult {
        StartOutcome outcome = StartOutcome::Started; // Started also when stopped while connecting
        QString failure;                              // the connection's own words, for the log
        int httpStatus = 0;     // the status with which the service refused the upgrade, 0 if none
        bool timedOut = false;  // connecting took longer than kConnectTimeoutMs
        bool micFailed = false; // the microphone could not be opened
    };
    QCoro::Task<StartResult> startSession(QString accessToken, LiveSttConfig config,
                                          std::optional<AudioInputDevice> device);
    // Ends the running session: the microphone stops and the temporary file is closed, the
    // end-of-audio frame goes out, and the words the service still finalises arrive until its
    // finished message or its close (at most kCloseGraceMs, or `graceMs` when given); then
    // pending interim tokens become final, the socket closes; status Closed. A session still
    // connecting ends at once. Nothing when none runs.
    QCoro::Task<void> stop(int graceMs = kCloseGraceMs);
    // Turns the last session's temporary audio into "Live {yyyy-MM-dd HH.mm}.wav" in `directory`
    // (never replacing a file: a taken name gets " (2)", ...). None when there is no audio or it
    // was exported already. When the conversion fails the temporary file is kept where it is
    // (audioKept says where) and the next start of the application recovers it.
    std::optional<QString> exportLocalWav(const QString &directory);
    // Stops and publishes nothing more. Audio that was not exported stays in its temporary file,
    // which the next start of the application turns into a recording; an empty one is deleted.
    void dispose();

    bool isRunning() const { return m_running; }
    // A stopped session waits for the service's last words.
    bool isDraining() const { return m_draining; }
    std::optional<QString> sessionToken() const { return m_sessionToken; }
    // Whether the service keeps the last session's transcript: the session reached it (it
    // announced the session) and asked it to keep the transcript in the cloud.
    bool transcriptKeptByService() const { return m_sessionToken.has_value() && m_transcriptToCloud; }
    // When the last session opened its temporary file (microseconds since the epoch).
    std::optional<qint64> sessionStartMicros() const { return m_startMicros; }
    LiveTranscript transcript() const;

    // Where temporary files go: the system's temporary folder unless set.
    void setTempFolder(const QString &folder) { m_tempFolder = folder; }
    QString tempFolder() const { return m_tempFolder; }
    void setClock(Clock wallMicros) { m_wallClock = std::move(wallMicros); }
    // For tests: how long connecting may take.
    void setConnectTimeout(int ms) { m_connectTimeoutMs = ms; }
    void setMonotonicClock(Clock micros) { m_monotonic = std::move(micros); }

    // The level of a PCM chunk as the meter shows it: 5 × RMS of the samples, clamped to 0..1.
    static double chunkLevel(const QByteArray &pcm);

Q_SIGNALS:
    void statusChanged(parlonix::LiveSttStatus status);
    void transcriptChanged(const parlonix::LiveTranscript &transcript);
    void amplitudeChanged(double level);
    void errorOccurred(const QString &text);
    // The temporary audio could not be written (full disk): from here on the session's audio is
    // no longer kept; `savedBytes` were. Said once per session; the transcription goes on.
    void audioWriteFailed(const QString &error, bool diskFull, qint64 savedBytes);
    // The wait for the last words after a stop has ended.
    void drainEnded();
    // The WAV could not be written; the session's audio stays at `pcmPath`.
    void audioKept(const QString &pcmPath, const QString &error);

private:
    // Steps from the temporary file to streaming; the failure text, or none once streaming (or
    // stopped meanwhile).
    QCoro::Task<StartResult> openSession(quint64 session, QUrl url, LiveSttConfig config,
                                         std::optional<AudioInputDevice> device);
    // The HTTP status with which the service refuses the upgrade at `url`, asked once more on a
    // connection of our own (the WebSocket does not tell it); 0 when it cannot be learnt.
    QCoro::Task<int> refusedStatus(QUrl url);
    void endDrain();
    void onChunk(const QByteArray &chunk);
    void onTextMessage(const QString &text);
    void onBinaryMessage(const QByteArray &bytes);
    void handleMessage(const QByteArray &utf8);
    void mergeTokens(const LiveMessage &message);
    void onSocketClosed();
    void fail(const QString &text);
    void tearDown();
    void publishStatus(LiveSttStatus status);
    void publishTranscript();
    void publishLevel(double level);
    void forgetSocket();
    void stopCapture();
    bool sendChunk(const QByteArray &chunk);

    MicrophoneCapture &m_capture;
    QString m_origin;
    QString m_tempFolder;
    Clock m_wallClock;
    Clock m_monotonic;

    bool m_running = false;
    bool m_disposed = false;
    quint64 m_session = 0;  // counts starts, so a late continuation knows its session has gone
    bool m_stopped = false; // the running session was ended by stop()
    bool m_configSent = false;
    bool m_firstTokensLogged = false;
    bool m_writeFailureSaid = false;
    bool m_draining = false;
    int m_connectTimeoutMs = kConnectTimeoutMs;
    std::optional<QString> m_lastEngineError;
    std::optional<QString> m_lastFailure;
    std::optional<QString> m_sessionToken;
    bool m_transcriptToCloud = false; // the last session's configuration said so
    std::optional<qint64> m_lastLevelAt;
    std::optional<qint64> m_startMicros;
    LiveTokenMerge m_merge;
    std::deque<QByteArray> m_preConnect;
    QPointer<QWebSocket> m_socket;
    QList<QMetaObject::Connection> m_socketConnections;
    QMetaObject::Connection m_pcmConnection;
    QMetaObject::Connection m_captureFailConnection;
    LiveAudioFile m_audio;
};

} // namespace parlonix
