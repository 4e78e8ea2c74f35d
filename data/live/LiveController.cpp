#include "data/live/LiveController.h"

#include "data/api/ApiClient.h"
#include "data/live/LiveRecovery.h"
#include "data/live/LiveSttService.h"
#include "data/live/MicInputController.h"
#include "data/recordings/LocalRecordingsController.h"
#include "data/recordings/RecordingStore.h"
#include "data/settings/StorageSettingsController.h"

#include <QDateTime>
#include <QDebug>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>

namespace parlonix {

namespace {
qint64 nowMicros() { return QDateTime::currentDateTime().toMSecsSinceEpoch() * 1000; }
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
    connect(&m_service, &LiveSttService::audioWriteFailed, this, &LiveController::audioNotSaved);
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

void LiveController::onStatus(LiveSttStatus status) {
    setState(m_state.copyWith({.status = status}));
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

    setState(m_state.copyWith({.status = LiveSttStatus::Connecting,
                               .transcript = LiveTranscript(),
                               .error = std::optional<QString>()}));
    config.transcriptToCloud = m_settings.keepTranscriptCloud();
    config.audioToCloud = m_settings.keepAudioCloud();
    const std::optional<AudioInputDevice> device = m_mic.selectedDevice();
    // Made before the co_await: GCC 12 mishandles temporaries in a co_await expression.
    QCoro::Task<LiveSttService::StartResult> session = m_service.startSession(*token, config, device);
    const LiveSttService::StartResult result = co_await std::move(session);
    if (!self) co_return std::nullopt;
    switch (result.outcome) {
    case LiveSttService::StartOutcome::Started:
        co_return std::nullopt;
    case LiveSttService::StartOutcome::MicDenied:
        setState(m_state.copyWith({.status = LiveSttStatus::Error}));
        co_return LiveStartError::MicDenied;
    case LiveSttService::StartOutcome::Failed:
        break;
    }
    setState(
        m_state.copyWith({.status = LiveSttStatus::Error, .error = std::optional<QString>(result.failure)}));
    co_return result.failure.contains(QLatin1String("402")) ? LiveStartError::OutOfMinutes
                                                            : LiveStartError::ConnectFailed;
}

QCoro::Task<void> LiveController::stop() {
    QPointer<LiveController> self(this);
    QCoro::Task<void> stopping = m_service.stop();
    co_await std::move(stopping);
    if (!self) co_return;
    QCoro::Task<void> saving = saveOnDevice();
    co_await std::move(saving);
}

void LiveController::clear() {
    if (m_state.status == LiveSttStatus::Connecting || m_state.status == LiveSttStatus::Streaming) return;
    setState(m_state.copyWith(
        {.status = LiveSttStatus::Idle, .transcript = LiveTranscript(), .error = std::optional<QString>()}));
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
        recording.durationSeconds = std::max<qint64>(0, (m_clock() - startMicros) / 1000000);
        recording.sizeBytes = QFileInfo(*path).size();
        recording.uploaded = false;
        recording.keptByService = m_service.transcriptKeptByService();
        return recording;
    } catch (const std::exception &e) {
        qWarning("on-device live save failed: %s", e.what());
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
        qWarning("on-device live save failed: %s", qPrintable(backup.error));
    QCoro::Task<void> adding = m_recordings.add(recording);
    try {
        co_await std::move(adding);
    } catch (const std::exception &e) {
        qWarning("on-device live save failed: %s", e.what());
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
        qWarning("live audio recovery failed: %s", e.what());
    }
}

} // namespace parlonix
