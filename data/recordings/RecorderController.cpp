#include "data/recordings/RecorderController.h"

#include "data/recordings/LocalRecordingsController.h"
#include "data/recordings/RecorderService.h"
#include "data/recordings/RecordingError.h"
#include "data/recordings/RecordingStore.h"
#include "data/settings/StorageSettingsController.h"

#include <QPointer>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>

namespace parlonix {

namespace {
qint64 systemMicros() {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}
} // namespace

RecorderController::RecorderController(RecorderService &service, RecordingStore &store,
                                       LocalRecordingsController &recordings,
                                       StorageSettingsController &settings, QObject *parent)
    : QObject(parent), m_service(service), m_store(store), m_recordings(recordings), m_settings(settings),
      m_clock(systemMicros) {
    m_ticker.setInterval(kTickMs);
    connect(&m_ticker, &QTimer::timeout, this,
            [this] { setState(m_state.copyWith({.elapsedSeconds = m_state.elapsedSeconds + 1})); });
    connect(&m_service, &RecorderService::interrupted, this, &RecorderController::onInterrupted);
}

// The service may already be gone (its owner decides the order); the connections end on their own.
RecorderController::~RecorderController() { m_ticker.stop(); }

double RecorderController::levelFromDbfs(double dbfs) {
    if (std::isnan(dbfs)) return 0.0;
    return std::clamp((dbfs + 45.0) / 45.0, 0.0, 1.0);
}

void RecorderController::setState(const RecorderState &state) {
    if (state == m_state) return;
    m_state = state;
    Q_EMIT changed();
}

QCoro::Task<void> RecorderController::start() {
    if (m_state.status != RecStatus::Idle || m_starting) co_return;
    QPointer<RecorderController> self(this);
    m_starting = true;
    Q_EMIT startingChanged();
    const auto finishStarting = [&] {
        if (!self) return;
        m_starting = false;
        Q_EMIT startingChanged();
    };
    try {
        const bool allowed = co_await m_service.hasPermission();
        if (!self) co_return;
        if (!allowed) throw MicPermissionDenied();
        // A chosen recordings folder is known only once the settings were read.
        co_await m_store.whenReady();
        if (!self) co_return;
        const qint64 micros = m_clock();
        const QString id = QStringLiteral("rec_%1").arg(micros);
        const QString path = m_store.newFilePath(id);
        m_service.start(path);
        m_id = id;
        m_path = path;
        m_startMicros = micros;
        ++m_starts;
    } catch (...) {
        finishStarting();
        throw;
    }
    finishStarting();
    setState(RecorderState{RecStatus::Recording, 0, 0.0, m_starts});
    m_ticker.start();
    connect(&m_service, &RecorderService::amplitude, this, &RecorderController::onAmplitude,
            Qt::UniqueConnection);
}

void RecorderController::onAmplitude(double dbfs) {
    Q_EMIT waveReading(dbfs);
    setState(m_state.copyWith({.level = levelFromDbfs(dbfs)}));
}

void RecorderController::onInterrupted(const QString &message) {
    if (m_state.status != RecStatus::Recording) return;
    m_ticker.stop();
    setState(m_state.copyWith({.status = RecStatus::Paused, .level = 0.0}));
    Q_EMIT interrupted(message);
}

void RecorderController::pause() {
    if (m_state.status != RecStatus::Recording) return;
    m_service.pause();
    m_ticker.stop();
    setState(m_state.copyWith({.status = RecStatus::Paused, .level = 0.0}));
}

void RecorderController::resume() {
    if (m_state.status != RecStatus::Paused) return;
    m_service.resume();
    m_ticker.start();
    setState(m_state.copyWith({.status = RecStatus::Recording}));
}

void RecorderController::tearDown() {
    m_ticker.stop();
    disconnect(&m_service, &RecorderService::amplitude, this, &RecorderController::onAmplitude);
    m_id.reset();
    m_path.reset();
    m_startMicros.reset();
}

QCoro::Task<std::optional<LocalRecording>> RecorderController::stopAndSave() {
    if (m_state.status == RecStatus::Idle) co_return std::nullopt;
    const int elapsed = m_state.elapsedSeconds;
    const std::optional<QString> id = m_id;
    const std::optional<QString> remembered = m_path;
    const qint64 startMicros = m_startMicros.value_or(m_clock());
    tearDown();
    const std::optional<QString> finished = m_service.stop();
    setState(RecorderState{});

    const std::optional<QString> path = finished ? finished : remembered;
    if (!id || !path) co_return std::nullopt;

    LocalRecording recording;
    recording.id = *id;
    recording.setCreatedAtMicros(startMicros);
    recording.name = LocalRecording::recorderName(recording.createdAt);
    recording.filePath = *path;
    recording.durationSeconds = elapsed;
    recording.sizeBytes = RecordingStore::fileSize(*path);
    recording.uploaded = false;

    QPointer<RecorderController> self(this);
    std::exception_ptr indexFailure;
    try {
        co_await m_recordings.add(recording);
    } catch (...) {
        indexFailure = std::current_exception();
    }
    if (!self) co_return recording;
    co_await m_settings.copyToBackup(recording.filePath);
    if (indexFailure) std::rethrow_exception(indexFailure);
    co_return recording;
}

void RecorderController::cancel() {
    if (m_state.status == RecStatus::Idle) return;
    tearDown();
    m_service.cancel();
    setState(RecorderState{});
}

} // namespace parlonix
