#include "data/live/LiveController.h"

#include "core/AppLocalizations.h"
#include "core/Logging.h"
#include "data/api/ApiClient.h"
#include "data/live/LiveRecovery.h"
#include "data/live/LiveSttService.h"
#include "data/live/MicInputController.h"
#include "data/recordings/LocalRecordingsController.h"
#include "data/recordings/MicrophoneOwner.h"
#include "data/recordings/RecorderState.h"
#include "data/recordings/RecordingStore.h"
#include "data/recordings/WavFile.h"
#include "data/settings/StorageSettingsController.h"

#include <QDateTime>
#include <QDebug>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>

namespace parlonix {

namespace {
qint64 nowMicros() { return QDateTime::currentDateTime().toMSecsSinceEpoch() * 1000; }

// The notice when a live session's audio can no longer be written; `savedBytes` were.
QString audioStoppedText(bool diskFull, const QString &error, qint64 savedBytes) {
    const QString upTo = RecorderState::elapsedLabelOf(savedBytes / wav::kByteRate);
    if (diskFull)
        //: The disk filled up during a live session; {time} is the audio kept.
        //% "The disk is full: the audio of this live session is no longer saved "
        //% "(it is saved up to {time}). The transcription goes on."
        return AppLocalizations::substitute(qtTrId("liveAudioStoppedDiskFull"), u"{time}", upTo);
    //: Writing a live session's audio failed ({error} says why).
    //% "The audio of this live session can no longer be saved ({error}); "
    //% "it is saved up to {time}. The transcription goes on."
    return AppLocalizations::substitute(qtTrId("liveAudioStoppedWriteFailed"),
                                        {{u"{error}", error}, {u"{time}", upTo}});
}
} // namespace

LiveController::LiveController(LiveSttService &service, ApiClient &api, StorageSettingsController &settings,
                               RecordingStore &store, LocalRecordingsController &recordings,
                               MicInputController &mic, QObject *parent)
    : QObject(parent), m_service(service), m_api(api), m_settings(settings), m_store(store),
      m_recordings(recordings), m_mic(mic), m_clock(nowMicros) {
    connect(&m_service, &LiveSttService::statusChanged, this, &LiveController::onStatus);
    connect(&m_service, &LiveSttService::transcriptChanged, this, [this](const LiveTranscript &t) {
        m_state = m_state.copyWith({.transcript = t});
        Q_EMIT transcriptChanged();
    });
    connect(&m_service, &LiveSttService::amplitudeChanged, this, [this](double level) {
        if (m_state.level == level) return;
        m_state = m_state.copyWith({.level = level});
        Q_EMIT levelChanged();
    });
    connect(&m_service, &LiveSttService::errorOccurred, this, [this](const QString &text) {
        setState(m_state.copyWith({.status = LiveSttStatus::Error, .error = std::optional<QString>(text)}));
    });
    connect(&m_service, &LiveSttService::audioWriteFailed, this,
            [this](const QString &error, bool diskFull, qint64 savedBytes) {
                Q_EMIT audioNotSaved(audioStoppedText(diskFull, error, savedBytes));
            });
    connect(&m_service, &LiveSttService::audioKept, this,
            [this](const QString &path) { Q_EMIT audioKept(path); });
}

LiveController::~LiveController() = default;

std::optional<QString> LiveController::sessionToken() const { return m_service.sessionToken(); }

void LiveController::setState(const LiveState &state) {
    const bool transcriptMoved = !(state.transcript == m_state.transcript);
    const bool levelMoved = state.level != m_state.level;
    m_state = state;
    Q_EMIT changed();
    if (transcriptMoved) Q_EMIT transcriptChanged();
    if (levelMoved) Q_EMIT levelChanged();
}

void LiveController::setMicrophoneOwner(MicrophoneOwner *owner) {
    if (m_owner) disconnect(m_owner, nullptr, this, nullptr);
    m_owner = owner;
    if (m_owner)
        connect(m_owner, &MicrophoneOwner::ownerChanged, this, &LiveController::microphoneBusyChanged);
    Q_EMIT microphoneBusyChanged();
}

bool LiveController::microphoneBusy() const { return m_owner && m_owner->recording(); }

QString LiveController::microphoneBusyText() const {
    return microphoneBusy() ? MicrophoneOwner::busyText(MicActivity::Recording, MicActivity::LiveSession)
                            : QString();
}

bool LiveController::transcriptAtRisk() const {
    if (m_sessionKeptByService || m_state.transcript.isEmpty()) return false;
    const QString text = m_state.transcript.original().text();
    return !text.trimmed().isEmpty() && text != m_takenText;
}

void LiveController::noteTranscriptTaken() { m_takenText = m_state.transcript.original().text(); }

bool LiveController::active() const {
    return m_stopping || m_state.status == LiveSttStatus::Connecting ||
           m_state.status == LiveSttStatus::Streaming;
}

void LiveController::onStatus(LiveSttStatus status) {
    const bool wasRunning =
        m_state.status == LiveSttStatus::Connecting || m_state.status == LiveSttStatus::Streaming;
    setState(m_state.copyWith({.status = status}));
    if (wasRunning && (status == LiveSttStatus::Closed || status == LiveSttStatus::Error))
        Q_EMIT sessionEnded();
    // The session has let go of the microphone once it closed or failed.
    if ((status == LiveSttStatus::Closed || status == LiveSttStatus::Error) && m_owner &&
        !m_service.isRunning())
        m_owner->release(MicActivity::LiveSession);
    if (status != LiveSttStatus::Error) return;
    // The save runs in its own turn of the event loop, after the failing session has finished
    // tearing down; stop() afterwards finds the audio exported and adds nothing.
    QTimer::singleShot(0, this, [this] { [[maybe_unused]] auto task = saveOnDevice(); });
}

QCoro::Task<std::optional<LiveStartError>> LiveController::start(LiveSttConfig config) {
    QPointer<LiveController> self(this);
    // Named locals around every co_await: GCC 12 mishandles temporaries in a co_await expression.
    QCoro::Task<std::optional<QString>> fresh = m_api.freshAccessToken();
    const std::optional<QString> token = co_await std::move(fresh);
    if (!self) co_return std::nullopt;
    if (!token || token->isEmpty()) co_return LiveStartError::NotSignedIn;
    // A session that is still running (or saying its last words) is not started again.
    if (m_stopping || m_service.isRunning()) co_return std::nullopt;
    if (m_owner && !m_owner->claim(MicActivity::LiveSession)) co_return LiveStartError::MicBusy;

    setState(m_state.copyWith({.status = LiveSttStatus::Connecting,
                               .transcript = LiveTranscript(),
                               .error = std::optional<QString>()}));
    config.transcriptToCloud = m_settings.keepTranscriptCloud();
    config.audioToCloud = m_settings.keepAudioCloud();
    m_sessionKeptByService = config.transcriptToCloud;
    m_takenText.clear();
    const std::optional<AudioInputDevice> device = m_mic.selectedDevice();
    // Made before the co_await: GCC 12 mishandles temporaries in a co_await expression.
    QCoro::Task<LiveSttService::StartResult> session = m_service.startSession(*token, config, device);
    const LiveSttService::StartResult result = co_await std::move(session);
    if (!self) co_return std::nullopt;
    if (result.outcome != LiveSttService::StartOutcome::Started && m_owner && !m_service.isRunning())
        m_owner->release(MicActivity::LiveSession);
    LiveStartError reason = LiveStartError::ConnectFailed;
    switch (result.outcome) {
    case LiveSttService::StartOutcome::Started:
        co_return std::nullopt;
    case LiveSttService::StartOutcome::MicDenied:
        m_lastReason = LiveStartError::MicDenied;
        setState(m_state.copyWith({.status = LiveSttStatus::Error}));
        co_return LiveStartError::MicDenied;
    case LiveSttService::StartOutcome::Failed:
        // Told by what happened, not by the connection's (English, library-made) words.
        if (result.httpStatus == 402)
            reason = LiveStartError::OutOfMinutes;
        else if (result.timedOut)
            reason = LiveStartError::ConnectTimedOut;
        else if (result.micFailed)
            reason = LiveStartError::MicUnavailable;
        break;
    }
    m_lastReason = reason;
    QString text = liveStartErrorText(reason);
    if (reason == LiveStartError::MicUnavailable && !result.failure.isEmpty())
        //: The microphone could not be opened; {error} is what the audio system said.
        //% "The microphone could not be opened: {error}"
        text = AppLocalizations::substitute(qtTrId("microphoneCouldNotBeOpenedBecause"), u"{error}",
                                            result.failure);
    setState(m_state.copyWith({.status = LiveSttStatus::Error, .error = std::optional<QString>(text)}));
    co_return reason;
}

QString LiveController::failureText(LiveStartError reason) const {
    if (reason == m_lastReason && m_state.status == LiveSttStatus::Error && m_state.error)
        return *m_state.error;
    return liveStartErrorText(reason);
}

QCoro::Task<void> LiveController::stop(int graceMs) {
    QPointer<LiveController> self(this);
    if (!m_service.isRunning()) {
        // Nothing runs (or a stop is already waiting for the last words): what is left to do is
        // keeping audio that is still unsaved.
        if (m_stopping) co_return;
        QCoro::Task<void> saving = saveOnDevice();
        co_await std::move(saving);
        co_return;
    }
    m_stopping = true;
    Q_EMIT changed();
    QCoro::Task<void> stopping = m_service.stop(graceMs < 0 ? LiveSttService::kCloseGraceMs : graceMs);
    co_await std::move(stopping);
    if (!self) co_return;
    m_stopping = false;
    Q_EMIT changed();
    QCoro::Task<void> saving = saveOnDevice();
    co_await std::move(saving);
}

void LiveController::clear() {
    if (m_state.status == LiveSttStatus::Connecting || m_state.status == LiveSttStatus::Streaming) return;
    setState(m_state.copyWith(
        {.status = LiveSttStatus::Idle, .transcript = LiveTranscript(), .error = std::optional<QString>()}));
    m_takenText.clear();
}

QCoro::Task<void> LiveController::saveOnDevice() {
    QPointer<LiveController> self(this);
    ++m_pendingSaves;
    QCoro::Task<void> ready = m_store.whenReady();
    co_await std::move(ready);
    if (!self) co_return;
    const std::optional<LocalRecording> recording = exportSession();
    if (recording) {
        QCoro::Task<void> listing = list(*recording);
        co_await std::move(listing);
        if (!self) co_return;
    }
    --m_pendingSaves;
    Q_EMIT saveEnded();
}

std::optional<LocalRecording> LiveController::exportSession() {
    try {
        const QString dir = m_store.audioDir();
        // Taken before the export, which forgets the session's file.
        const qint64 startMicros = m_service.sessionStartMicros().value_or(m_clock());
        const std::optional<QString> path = m_service.exportLocalWav(dir);
        if (!path) return std::nullopt;
        LocalRecording recording;
        recording.id = QStringLiteral("live_") + QString::number(startMicros);
        recording.setCreatedAtMicros(startMicros);
        QString name = QFileInfo(*path).fileName();
        recording.name = name.remove(QLatin1String(".wav"));
        recording.filePath = *path;
        recording.sizeBytes = QFileInfo(*path).size();
        // What the file holds, not the time since the session started: a session saved later
        // than it ended (after a failure, at quit) or whose audio stopped being written is no
        // longer than its audio.
        recording.durationSeconds =
            std::max<qint64>(0, (recording.sizeBytes - wav::kHeaderSize) / wav::kByteRate);
        recording.uploaded = false;
        recording.keptByService = m_service.transcriptKeptByService();
        return recording;
    } catch (const std::exception &e) {
        qCWarning(lcLive, "on-device live save failed: %s", e.what());
    }
    return std::nullopt;
}

QCoro::Task<void> LiveController::list(LocalRecording recording) {
    QPointer<LiveController> self(this);
    const QString path = recording.filePath;
    QCoro::Task<BackupCopy> copying = m_settings.copyToBackup(path);
    const BackupCopy backup = co_await std::move(copying);
    if (!self) co_return;
    if (backup.outcome == BackupCopy::Outcome::Failed)
        qCWarning(lcLive, "on-device live save failed: %s", qPrintable(backup.error));
    QCoro::Task<void> adding = m_recordings.add(recording);
    try {
        co_await std::move(adding);
    } catch (const std::exception &e) {
        qCWarning(lcLive, "on-device live save failed: %s", e.what());
    }
}

QCoro::Task<void> LiveController::recoverUnfinished() {
    QPointer<LiveController> self(this);
    try {
        co_await m_store.whenReady();
        if (!self) co_return;
        const LiveRecovery::Outcome outcome =
            LiveRecovery::recover(m_service.tempFolder(), m_store.audioDir());
        for (const LocalRecording &recording : outcome.recovered) {
            QCoro::Task<void> listing = list(recording);
            co_await std::move(listing);
            if (!self) co_return;
            Q_EMIT audioRecovered(recording.name);
        }
    } catch (const std::exception &e) {
        qCWarning(lcLive, "live audio recovery failed: %s", e.what());
    }
}

} // namespace parlonix
