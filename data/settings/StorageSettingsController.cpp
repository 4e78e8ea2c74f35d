/*
 * Holds the storage preferences in memory and mirrors each change to the secure store under the
 * four key constants. The constructor starts a restore that reads those keys one after another and
 * then merges them into the state. The merge skips any field a setter marked in m_setBeforeRestore
 * while the reads were running. Each setter replaces the state first and then awaits the store
 * write. The update* forms detach that write and turn a SecureStoreError into storeFailed.
 * copyToBackup waits for the restore, then copies the file on the global thread pool and awaits
 * the result.
 */
#include "data/settings/StorageSettingsController.h"

#include "data/settings/StoredEntries.h"

#include <QCoroFuture>
#include <QCoroSignal>
#include <QDir>
#include <QPointer>
#include <QPromise>
#include <QThreadPool>
#include <memory>

namespace parlonix {

namespace {

// The key constants are plain ASCII literals, so a Latin-1 conversion gives the stored key text.
QString key(const char *name) { return QString::fromLatin1(name); }

// An empty path means no folder, in memory as in the store.
std::optional<QString> folderOrAbsent(std::optional<QString> path) {
    // An empty string and an absent value are one case: "" becomes absent, "/data/rec" is kept and
    // absent stays absent, so no empty path reaches the state or the store through the setters or
    // the restore.
    if (path && path->isEmpty()) return std::nullopt;
    return path;
}

} // namespace

StorageSettingsController::StorageSettingsController(SecureStore &store, const StandardFolders &folders,
                                                     QObject *parent)
    : QObject(parent), m_store(store), m_folders(folders) {
    // The restore task is started here and not awaited; its results come through changed and
    // restoredChanged.
    restore();
}

QString StorageSettingsController::defaultRecordingFolder() const {
    // QDir::filePath joins the platform's documents folder with the relative recordings path.
    return QDir(m_folders.documents()).filePath(QStringLiteral("Parlonix/Recordings"));
}

QString StorageSettingsController::effectiveRecordingFolder() const {
    // The default is only used while no folder is chosen; the restore and the setters never store
    // an empty path here.
    return m_state.recordingFolderPath.value_or(defaultRecordingFolder());
}

QCoro::Task<void> StorageSettingsController::restore() {
    // The controller may be destroyed while a read is pending, so each await is followed by a
    // check of this pointer before any member is touched.
    QPointer<StorageSettingsController> self(this);
    SecureStore &store = m_store;
    // The four reads run one after another; an unreadable entry arrives as absent, like a missing
    // one.
    const auto recording = co_await stored::readForRestore(store, key(kRecordingFolderKey));
    if (!self) co_return;
    const auto backup = co_await stored::readForRestore(store, key(kBackupFolderKey));
    if (!self) co_return;
    const auto keepTranscript = co_await stored::readForRestore(store, key(kKeepTranscriptCloudKey));
    if (!self) co_return;
    const auto keepAudio = co_await stored::readForRestore(store, key(kKeepAudioCloudKey));
    if (!self) co_return;

    StorageSettings::Changes restored;
    // Fields marked by a setter since construction are left out of the changes and keep their
    // current value. For example, if the backup folder was set during the reads,
    // m_setBeforeRestore holds 2 and only the other three fields are filled from the store.
    if (!(m_setBeforeRestore & RecordingFolder)) restored.recordingFolderPath = folderOrAbsent(recording);
    if (!(m_setBeforeRestore & BackupFolder)) restored.backupFolderPath = folderOrAbsent(backup);
    // readBool gives true for a missing entry, so an absent key restores the built-in default.
    if (!(m_setBeforeRestore & KeepTranscript))
        restored.keepTranscriptCloud = stored::readBool(keepTranscript);
    if (!(m_setBeforeRestore & KeepAudio)) restored.keepAudioCloud = stored::readBool(keepAudio);
    const StorageSettings next = m_state.copyWith(restored);
    // changed is emitted only when the merged state really differs, so a restore that finds the
    // defaults stays silent.
    if (next != m_state) {
        m_state = next;
        Q_EMIT changed();
    }
    // The flag and signal are set even when nothing changed; whenRestored waiters resume on this
    // signal, and later setters no longer mark fields.
    m_restored = true;
    Q_EMIT restoredChanged();
}

QCoro::Task<void> StorageSettingsController::whenRestored() {
    // Once restored, this returns at once; otherwise it waits for restoredChanged, which only the
    // restore emits.
    if (m_restored) co_return;
    co_await qCoro(this, &StorageSettingsController::restoredChanged);
}

void StorageSettingsController::replace(const StorageSettings &next, Field field) {
    // A field is marked even when the new value equals the current one, so an explicit choice of
    // the default still beats a different stored value.
    if (!m_restored) m_setBeforeRestore |= field;
    // An unchanged value emits nothing, but the setters still write it to the store.
    if (next == m_state) return;
    m_state = next;
    Q_EMIT changed();
}

QCoro::Task<void> StorageSettingsController::storePath(const char *name, std::optional<QString> path) {
    // An absent path deletes the entry rather than storing text, so the next restore reads it as
    // absent.
    if (path)
        co_await m_store.write(key(name), *path);
    else
        co_await m_store.remove(key(name));
}

QCoro::Task<void> StorageSettingsController::setRecordingFolder(std::optional<QString> path) {
    // Normalised once, so the in-memory state and the store receive the same value.
    path = folderOrAbsent(std::move(path));
    // The state changes before the write starts; if the write fails, the new value stays in
    // memory.
    replace(m_state.copyWith({.recordingFolderPath = path}), RecordingFolder);
    co_await storePath(kRecordingFolderKey, path);
}

QCoro::Task<void> StorageSettingsController::setBackupFolder(std::optional<QString> path) {
    path = folderOrAbsent(std::move(path));
    replace(m_state.copyWith({.backupFolderPath = path}), BackupFolder);
    co_await storePath(kBackupFolderKey, path);
}

QCoro::Task<void> StorageSettingsController::setKeepTranscriptCloud(bool value) {
    replace(m_state.copyWith({.keepTranscriptCloud = value}), KeepTranscript);
    // Stored as the text boolText gives, which readBool reads back.
    co_await m_store.write(key(kKeepTranscriptCloudKey), stored::boolText(value));
}

QCoro::Task<void> StorageSettingsController::setKeepAudioCloud(bool value) {
    replace(m_state.copyWith({.keepAudioCloud = value}), KeepAudio);
    co_await m_store.write(key(kKeepAudioCloudKey), stored::boolText(value));
}

QCoro::Task<BackupCopy> StorageSettingsController::copyToBackup(QString filePath) {
    // A recording finished right after start-up must not miss its backup because the folder
    // had not been read yet.
    co_await whenRestored();
    // The folder is read only after the restore, so a folder stored in an earlier run is used even
    // for a call made right after start-up.
    const std::optional<QString> folder = m_state.backupFolderPath;
    // A default BackupCopy has the outcome Skipped and no destination.
    if (!folder || folder->isEmpty()) co_return BackupCopy{};

    // A long recording is hundreds of megabytes: copy on a worker so the window stays responsive.
    auto promise = std::make_shared<QPromise<BackupCopy>>();
    QFuture<BackupCopy> future = promise->future();
    // The promise is started before the worker is queued, so the future already counts as running
    // when it is awaited.
    promise->start();
    // The lambda captures the path and folder by value and does not use the controller, so the
    // copy runs without touching its members.
    QThreadPool::globalInstance()->start([promise, filePath, folder = *folder] {
        promise->addResult(copyFileIntoFolder(filePath, folder));
        promise->finish();
    });
    const BackupCopy result = co_await future;
    // Only failures are logged here; Skipped and Copied are returned to the caller without a
    // message.
    if (result.outcome == BackupCopy::Outcome::Failed)
        qWarning("backup copy failed: %s", qPrintable(result.error));
    co_return result;
}

// The write task is handed to detachWrite and not awaited; the failure callback holds a QPointer,
// so storeFailed is emitted only while the controller still exists.
void StorageSettingsController::detach(QCoro::Task<void> write) {
    stored::detachWrite(std::move(write),
                        [self = QPointer<StorageSettingsController>(this)](const QString &message) {
                            if (self) Q_EMIT self->storeFailed(message);
                        });
}

// The QString becomes a present optional, and setRecordingFolder turns an empty one into absent,
// so clearing the text clears the folder and deletes its entry.
void StorageSettingsController::updateRecordingFolder(const QString &path) {
    detach(setRecordingFolder(path));
}
void StorageSettingsController::updateBackupFolder(const QString &path) { detach(setBackupFolder(path)); }
void StorageSettingsController::updateKeepTranscriptCloud(bool value) {
    detach(setKeepTranscriptCloud(value));
}
void StorageSettingsController::updateKeepAudioCloud(bool value) { detach(setKeepAudioCloud(value)); }

} // namespace parlonix
