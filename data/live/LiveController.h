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
public:
    // Microseconds since the epoch; tests set their own.
    using Clock = std::function<qint64()>;

    // Every dependency must outlive the controller.
    LiveController(LiveSttService &service, ApiClient &api, StorageSettingsController &settings,
                   RecordingStore &store, LocalRecordingsController &recordings, MicInputController &mic,
                   QObject *parent = nullptr);
    ~LiveController() override;

    const LiveState &state() const { return m_state; }
    LiveSttStatus status() const { return m_state.status; }
    double level() const { return m_state.level; }
    QString errorText() const { return m_state.error.value_or(QString()); }
    QString transcriptText() const { return m_state.transcript.text(); }
    std::optional<QString> sessionToken() const;
    QString sessionTokenText() const { return sessionToken().value_or(QString()); }

    // Starts a session with the storage settings' cloud switches and the chosen microphone; none
    // once streaming, else why not.
    QCoro::Task<std::optional<LiveStartError>> start(LiveSttConfig config);
    // Stops the session, then keeps its audio on the device.
    QCoro::Task<void> stop();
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
    // Notices for the user: the live audio cannot be written (once per session), the WAV of a
    // session could not be made and its audio stays at `path`, a leftover session's audio became
    // the recording `name`.
    void audioNotSaved(const QString &error);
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
    Clock m_clock;
    LiveState m_state;
    int m_pendingSaves = 0;
};

} // namespace parlonix
