#pragma once

#include "data/settings/BackupCopy.h"
#include "data/settings/StorageSettings.h"
#include "platform/SecureStore.h"
#include "platform/StandardFolders.h"

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace parlonix {

// Keeps the storage preferences and writes every change at once to the secure store. The state
// is the built-in default until the stored values have been read; a change made before then wins
// over the stored value.
class StorageSettingsController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by AppRoot")
    // Empty when absent. Writing them stores the change in the background; a store failure is
    // announced through storeFailed.
    Q_PROPERTY(
        QString recordingFolderPath READ recordingFolderPathText WRITE updateRecordingFolder NOTIFY changed)
    Q_PROPERTY(QString backupFolderPath READ backupFolderPathText WRITE updateBackupFolder NOTIFY changed)
    Q_PROPERTY(
        bool keepTranscriptCloud READ keepTranscriptCloud WRITE updateKeepTranscriptCloud NOTIFY changed)
    Q_PROPERTY(bool keepAudioCloud READ keepAudioCloud WRITE updateKeepAudioCloud NOTIFY changed)
    // The folder recordings go to: the chosen one, or Documents/Parlonix/Recordings.
    Q_PROPERTY(QString effectiveRecordingFolder READ effectiveRecordingFolder NOTIFY changed)
    Q_PROPERTY(QString defaultRecordingFolder READ defaultRecordingFolder CONSTANT)
    Q_PROPERTY(bool restored READ isRestored NOTIFY restoredChanged)
public:
    static constexpr auto kRecordingFolderKey = "qx_recording_folder";
    static constexpr auto kBackupFolderKey = "qx_backup_folder";
    static constexpr auto kKeepTranscriptCloudKey = "qx_keep_transcript_cloud";
    static constexpr auto kKeepAudioCloudKey = "qx_keep_audio_cloud";

    // Starts the restore. The store and the folders must outlive the controller.
    StorageSettingsController(SecureStore &store, const StandardFolders &folders, QObject *parent = nullptr);

    const StorageSettings &state() const { return m_state; }
    QString recordingFolderPathText() const { return m_state.recordingFolderPath.value_or(QString()); }
    QString backupFolderPathText() const { return m_state.backupFolderPath.value_or(QString()); }
    bool keepTranscriptCloud() const { return m_state.keepTranscriptCloud; }
    bool keepAudioCloud() const { return m_state.keepAudioCloud; }
    QString defaultRecordingFolder() const;
    QString effectiveRecordingFolder() const;
    bool isRestored() const { return m_restored; }

    // Each replaces the state at once and completes when the store has the change; a store
    // failure (SecureStoreError) reaches the caller while the new state stays in memory. An
    // absent or empty path clears the folder and deletes its entry.
    QCoro::Task<void> setRecordingFolder(std::optional<QString> path);
    QCoro::Task<void> setBackupFolder(std::optional<QString> path);
    QCoro::Task<void> setKeepTranscriptCloud(bool value);
    QCoro::Task<void> setKeepAudioCloud(bool value);

    // Copies a finished recording into the backup folder, off the UI thread (once the stored
    // folder is known). Never raises: the
    // outcome says whether it was skipped, copied or failed (and why), and a failure is also
    // written to the console.
    QCoro::Task<BackupCopy> copyToBackup(QString filePath);

    QCoro::Task<void> whenRestored();

    void updateRecordingFolder(const QString &path);
    void updateBackupFolder(const QString &path);
    void updateKeepTranscriptCloud(bool value);
    void updateKeepAudioCloud(bool value);

Q_SIGNALS:
    void changed();
    void restoredChanged();
    void storeFailed(const QString &message);

private:
    enum Field { RecordingFolder = 1, BackupFolder = 2, KeepTranscript = 4, KeepAudio = 8 };
    void replace(const StorageSettings &next, Field field);
    void detach(QCoro::Task<void> write);
    QCoro::Task<void> storePath(const char *key, std::optional<QString> path);
    QCoro::Task<void> restore();

    SecureStore &m_store;
    const StandardFolders &m_folders;
    StorageSettings m_state;
    bool m_restored = false;
    int m_setBeforeRestore = 0;
};

} // namespace parlonix
