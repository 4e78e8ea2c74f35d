#pragma once

#include "data/recordings/LocalRecording.h"
#include "data/recordings/RecorderState.h"

#include <QCoroTask>
#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

namespace parlonix {

class LocalRecordingsController;
class MicrophoneOwner;
class RecorderService;
class RecordingStore;
class StorageSettingsController;

// The recorder of the application (one per run, so a recording goes on while the user is on
// other screens): start, pause, resume, stop-and-save and cancel, the elapsed seconds counted by
// a one-second ticker that stops while paused, the input level, and every level reading of the
// current recording for the waveform. Operations do nothing in a status they do not apply to.
class RecorderController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by AppRoot")
    Q_PROPERTY(parlonix::RecStatusNs::RecStatus status READ status NOTIFY changed)
    Q_PROPERTY(int elapsedSeconds READ elapsedSeconds NOTIFY changed)
    Q_PROPERTY(QString elapsedLabel READ elapsedLabel NOTIFY changed)
    Q_PROPERTY(double level READ level NOTIFY changed)
    Q_PROPERTY(int take READ take NOTIFY changed)
    // A start is waiting for the permission or the device.
    Q_PROPERTY(bool starting READ starting NOTIFY startingChanged)
    // A live session holds the microphone: a start would be refused, with this text.
    Q_PROPERTY(bool microphoneBusy READ microphoneBusy NOTIFY microphoneBusyChanged)
    Q_PROPERTY(QString microphoneBusyText READ microphoneBusyText NOTIFY microphoneBusyChanged)
public:
    // Microseconds since the epoch, local clock.
    using Clock = std::function<qint64()>;
    static constexpr int kTickMs = 1000;

    // Every dependency must outlive the controller.
    RecorderController(RecorderService &service, RecordingStore &store, LocalRecordingsController &recordings,
                       StorageSettingsController &settings, QObject *parent = nullptr);
    ~RecorderController() override;

    // The microphone is shared with live sessions: while one runs the recorder does not start.
    // Without an owner (a recorder alone) the recorder takes the microphone unasked.
    void setMicrophoneOwner(MicrophoneOwner *owner);
    bool microphoneBusy() const;
    QString microphoneBusyText() const;

    const RecorderState &state() const { return m_state; }
    RecStatus status() const { return m_state.status; }
    int elapsedSeconds() const { return m_state.elapsedSeconds; }
    QString elapsedLabel() const { return m_state.elapsedLabel(); }
    double level() const { return m_state.level; }
    int take() const { return m_state.take; }
    bool starting() const { return m_starting; }

    // Starts recording into a new "rec_{microseconds}.wav" in the recordings folder. Raises
    // MicPermissionDenied when the microphone may not be used and RecordingError when the file or
    // the device cannot be opened, or a live session holds the microphone; the recorder stays
    // idle then.
    QCoro::Task<void> start();
    Q_INVOKABLE void pause();
    // Raises RecordingError when a device lost while recording cannot be opened again.
    void resume();
    // Finishes the file, lists it among the local recordings, copies it to the backup folder and
    // yields it; none when idle. The duration is the seconds counted while recording, never more
    // than the audio the file holds. When the index cannot be written the recording is listed and
    // copied all the same, and the RecordingError is raised afterwards.
    QCoro::Task<std::optional<LocalRecording>> stopAndSave();
    // Stops and deletes the file; nothing is listed.
    Q_INVOKABLE void cancel();

    // The notice of a recording stopped because its audio could not be written.
    static QString writeFailureText(bool diskFull, const QString &error, int savedSeconds);

    // The meter's level for a reading: -45 dBFS and below 0, 0 dBFS and above 1, linear between.
    static double levelFromDbfs(double dbfs);

    // For tests: the clock for identifiers and start times, and the ticker's period.
    void setClock(Clock clock) { m_clock = std::move(clock); }
    void setTickInterval(int ms) { m_ticker.setInterval(ms); }

Q_SIGNALS:
    void changed();
    void startingChanged();
    void microphoneBusyChanged();
    // waveStream: every level reading (dBFS) of the current recording, as it comes.
    void waveReading(double dbfs);
    // The device stopped under a running recording, which is now paused.
    void interrupted(const QString &message);
    // The audio could not be written (full disk, size limit): the recording was stopped and what
    // was written was saved and listed. `message` says so in the UI language.
    void stoppedByWriteFailure(const QString &message);

private:
    void setState(const RecorderState &state);
    void tearDown();
    void onAmplitude(double dbfs);
    void onInterrupted(const QString &message);
    QCoro::Task<void> stopAfterWriteFailure();

    RecorderService &m_service;
    RecordingStore &m_store;
    LocalRecordingsController &m_recordings;
    StorageSettingsController &m_settings;
    MicrophoneOwner *m_owner = nullptr;
    Clock m_clock;
    RecorderState m_state;
    QTimer m_ticker;
    bool m_starting = false;
    bool m_stoppingForWriteFailure = false;
    int m_starts = 0;
    std::optional<QString> m_id;
    std::optional<QString> m_path;
    std::optional<qint64> m_startMicros;
};

} // namespace parlonix
