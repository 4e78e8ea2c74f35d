#include "data/recordings/RecorderController.h"

#include "core/AppLocalizations.h"
#include "core/Logging.h"
#include "data/recordings/LocalRecordingsController.h"
#include "data/recordings/MicrophoneOwner.h"
#include "data/recordings/RecorderService.h"
#include "data/recordings/RecordingError.h"
#include "data/recordings/RecordingStore.h"
#include "data/recordings/WavFile.h"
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
    // A failed write ends the recording at once: counting on with nothing written would save a
    // file that holds less than it claims. The stop runs in its own turn, after the capture's
    // signal that reported the failure has returned.
    connect(&m_service, &RecorderService::writeFailed, this, [this] {
        if (m_state.status == RecStatus::Idle || m_stoppingForWriteFailure) return;
        m_stoppingForWriteFailure = true;
        QTimer::singleShot(0, this, [this] { [[maybe_unused]] auto task = stopAfterWriteFailure(); });
    });
}

// The service may already be gone (its owner decides the order); the connections end on their own.
RecorderController::~RecorderController() { m_ticker.stop(); }

void RecorderController::setMicrophoneOwner(MicrophoneOwner *owner) {
    if (m_owner) disconnect(m_owner, nullptr, this, nullptr);
    m_owner = owner;
    if (m_owner)
        connect(m_owner, &MicrophoneOwner::ownerChanged, this, &RecorderController::microphoneBusyChanged);
    Q_EMIT microphoneBusyChanged();
}

bool RecorderController::microphoneBusy() const { return m_owner && m_owner->live(); }

QString RecorderController::microphoneBusyText() const {
    return microphoneBusy() ? MicrophoneOwner::busyText(MicActivity::LiveSession, MicActivity::Recording)
                            : QString();
}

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
        if (m_owner && !m_owner->claim(MicActivity::Recording))
            throw RecordingError(MicrophoneOwner::busyText(m_owner->owner(), MicActivity::Recording));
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
        // The microphone is free again unless another activity held it (then release does nothing).
        if (self && m_owner) m_owner->release(MicActivity::Recording);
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
    const int counted = m_state.elapsedSeconds;
    const std::optional<QString> id = m_id;
    const std::optional<QString> remembered = m_path;
    const qint64 startMicros = m_startMicros.value_or(m_clock());
    tearDown();
    const std::optional<QString> finished = m_service.stop();
    // Read after the stop, which writes what the device still held.
    const qint64 audioBytes = m_service.recordedBytes();
    m_stoppingForWriteFailure = false;
    if (m_owner) m_owner->release(MicActivity::Recording);
    setState(RecorderState{});
    // The ticker counts wall seconds; the file holds what the microphone delivered and could be
    // written. The duration never claims more than the file holds (a device that delivered late,
    // a disk that filled up).
    const int elapsed = int(std::min<qint64>(counted, (audioBytes + wav::kByteRate / 2) / wav::kByteRate));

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
    m_stoppingForWriteFailure = false;
    if (m_owner) m_owner->release(MicActivity::Recording);
    setState(RecorderState{});
}

QString RecorderController::writeFailureText(bool diskFull, const QString &error, int savedSeconds) {
    const QString upTo = RecorderState::elapsedLabelOf(savedSeconds);
    if (diskFull)
        //: The disk filled up while recording; {time} is the length saved, e.g. 12:34.
        //% "The disk is full: the recording was stopped and saved up to {time}."
        return AppLocalizations::substitute(qtTrId("recordingStoppedDiskFull"), u"{time}", upTo);
    //: Writing the recording failed ({error} says why); what was written is kept.
    //% "The recording could not be written ({error}): it was stopped and saved up to {time}."
    return AppLocalizations::substitute(qtTrId("recordingStoppedWriteFailed"),
                                        {{u"{error}", error}, {u"{time}", upTo}});
}

QCoro::Task<void> RecorderController::stopAfterWriteFailure() {
    QPointer<RecorderController> self(this);
    if (m_state.status == RecStatus::Idle) {
        m_stoppingForWriteFailure = false;
        co_return;
    }
    const bool diskFull = m_service.writeDiskFull();
    const QString why = m_service.writeError();
    std::optional<LocalRecording> saved;
    try {
        saved = co_await stopAndSave();
    } catch (const std::exception &e) {
        // Listed and copied all the same; only the index could not be written.
        qCWarning(lcRecorder, "The recordings index was not written: %s", e.what());
    }
    if (!self) co_return;
    // The service still knows how much it wrote when the index (not the audio) failed.
    const int seconds = saved ? saved->durationSeconds : int(m_service.recordedBytes() / wav::kByteRate);
    const QString text = writeFailureText(diskFull, why, seconds);
    Q_EMIT stoppedByWriteFailure(text);
}

} // namespace parlonix
