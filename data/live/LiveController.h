#pragma once

#include "data/live/LiveStartError.h"
#include "data/live/LiveState.h"
#include "data/live/LiveSttConfig.h"
#include "data/recordings/LocalRecording.h"

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

namespace parlonix {

class ApiClient;
class LiveSttService;
class LocalRecordingsController;
class MicInputController;
class MicrophoneOwner;
class RecordingStore;
class StorageSettingsController;

// The one door through which screens run live sessions (one per run, shared by every screen, so
// a session goes on when the user leaves the screen that started it). It folds the session's
// signals into one LiveState, maps start failures to a reason, and keeps every session that
// ended or failed on the device as a local recording, once.
class LiveController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by AppRoot")
    Q_PROPERTY(parlonix::LiveSttStatusNs::LiveSttStatus status READ status NOTIFY changed)
    Q_PROPERTY(double level READ level NOTIFY levelChanged)
    Q_PROPERTY(QString error READ errorText NOTIFY changed)
    Q_PROPERTY(QString transcriptText READ transcriptText NOTIFY transcriptChanged)
    Q_PROPERTY(QString sessionToken READ sessionTokenText NOTIFY changed)
    // A stop waits for the service's last words (status still Streaming meanwhile).
    Q_PROPERTY(bool stopping READ stopping NOTIFY changed)
    // The recorder holds the microphone: a start would be refused, with this text.
    Q_PROPERTY(bool microphoneBusy READ microphoneBusy NOTIFY microphoneBusyChanged)
    Q_PROPERTY(QString microphoneBusyText READ microphoneBusyText NOTIFY microphoneBusyChanged)
public:
    // Microseconds since the epoch; tests set their own.
    using Clock = std::function<qint64()>;

    // Every dependency must outlive the controller.
    LiveController(LiveSttService &service, ApiClient &api, StorageSettingsController &settings,
                   RecordingStore &store, LocalRecordingsController &recordings, MicInputController &mic,
                   QObject *parent = nullptr);
    ~LiveController() override;

    // The microphone is shared with the recorder: while it records no session starts. Without an
    // owner (a live session alone) the session takes the microphone unasked.
    void setMicrophoneOwner(MicrophoneOwner *owner);
    bool microphoneBusy() const;
    QString microphoneBusyText() const;
    // The transcript of the last session would be lost by a new start or a clear: the service
    // does not keep it and it was not copied. Read on demand (it walks the transcript).
    Q_INVOKABLE bool transcriptAtRisk() const;
    // The user took the transcript as it is now (copied it, shared it).
    Q_INVOKABLE void noteTranscriptTaken();

    const LiveState &state() const { return m_state; }
    bool stopping() const { return m_stopping; }
    // A session is connecting, streaming or waiting for its last words.
    bool active() const;
    LiveSttStatus status() const { return m_state.status; }
    double level() const { return m_state.level; }
    QString errorText() const { return m_state.error.value_or(QString()); }
    QString transcriptText() const { return m_state.transcript.text(); }
    std::optional<QString> sessionToken() const;
    QString sessionTokenText() const { return sessionToken().value_or(QString()); }

    // Starts a session with the storage settings' cloud switches and the chosen microphone; none
    // once streaming (or stopped while it connected), else why not. A failed start leaves its
    // reason in the UI language in `error` (failureText); the connection's own words go to the log.
    QCoro::Task<std::optional<LiveStartError>> start(LiveSttConfig config);
    // What to tell the user about a start that returned `reason`.
    QString failureText(LiveStartError reason) const;
    // Stops the session (also while it connects), waits at most `graceMs` for the service's last
    // words, then keeps its audio on the device.
    QCoro::Task<void> stop(int graceMs = -1);
    // Back to idle with an empty transcript, unless a session is connecting or streaming.
    Q_INVOKABLE void clear();
    // Makes recordings of the audio of sessions that never ended (a kill, a crash, a WAV that
    // could not be written) and lists them; run once at start-up.
    QCoro::Task<void> recoverUnfinished();

    void setClock(Clock clock) { m_clock = std::move(clock); }
    // Completes when the on-device saves started so far have ended (for tests and shutdown).
    int pendingSaves() const { return m_pendingSaves; }

Q_SIGNALS:
    void changed();
    void levelChanged();
    void transcriptChanged();
    // A save of a session ended (a recording was added, or nothing was there to add).
    void saveEnded();
    // A session that connected or streamed has ended (closed or failed): minutes were spent.
    void sessionEnded();
    void microphoneBusyChanged();
    // Notices for the user: the live audio can no longer be written (once per session; `text`
    // says so in the UI language), the WAV of a session could not be made and its audio stays at
    // `path`, a leftover session's audio became the recording `name`.
    void audioNotSaved(const QString &text);
    void audioKept(const QString &path);
    void audioRecovered(const QString &name);

private:
    void setState(const LiveState &state);
    void onStatus(LiveSttStatus status);
    QCoro::Task<void> saveOnDevice();
    // Turns the session's audio into a WAV in the recordings folder; none when there is none.
    std::optional<LocalRecording> exportSession();
    QCoro::Task<void> list(LocalRecording recording);

    LiveSttService &m_service;
    ApiClient &m_api;
    StorageSettingsController &m_settings;
    RecordingStore &m_store;
    LocalRecordingsController &m_recordings;
    MicInputController &m_mic;
    MicrophoneOwner *m_owner = nullptr;
    Clock m_clock;
    LiveState m_state;
    bool m_stopping = false;
    bool m_sessionKeptByService = false;
    QString m_takenText;
    std::optional<LiveStartError> m_lastReason;
    int m_pendingSaves = 0;
};

} // namespace parlonix
