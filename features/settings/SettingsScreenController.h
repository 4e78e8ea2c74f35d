#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace parlonix {

class FileDialogs;
class HostChannel;
class PackageInfo;
class ResolvedRecordingDir;
class StorageSettingsController;

// What the settings screen shows and does: the version, the two folder rows (picker and clear),
// the cloud retention switches and the update check. It keeps no state of its own: every value
// comes from the storage settings, the resolved recordings folder and the package information,
// and every change is stored at once. Failures to store and of the update channel are not shown
// here.
class SettingsScreenController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application root makes the settings screen's controller.")
    // "v{version} ({build})" once the version is known, empty before.
    Q_PROPERTY(QString versionText READ versionText NOTIFY changed)
    // The chosen folder; else the folder the recordings store uses once known; else the default
    // folder's name (then `recordingFolderIsDefault`, shown paler).
    Q_PROPERTY(QString recordingFolderText READ recordingFolderText NOTIFY changed)
    Q_PROPERTY(bool recordingFolderIsDefault READ recordingFolderIsDefault NOTIFY changed)
    Q_PROPERTY(bool recordingFolderChosen READ recordingFolderChosen NOTIFY changed)
    // The chosen backup folder, or "Not set" (then not chosen, shown paler).
    Q_PROPERTY(QString backupFolderText READ backupFolderText NOTIFY changed)
    Q_PROPERTY(bool backupFolderChosen READ backupFolderChosen NOTIFY changed)
    Q_PROPERTY(bool keepTranscriptCloud READ keepTranscriptCloud NOTIFY changed)
    Q_PROPERTY(bool keepAudioCloud READ keepAudioCloud NOTIFY changed)
public:
    // Everything must outlive the controller; `host` may be null (no update channel).
    SettingsScreenController(StorageSettingsController &storage, ResolvedRecordingDir &resolvedDir,
                             PackageInfo &package, FileDialogs &dialogs, HostChannel *host,
                             QObject *parent = nullptr);

    QString versionText() const;
    QString recordingFolderText() const;
    bool recordingFolderIsDefault() const;
    bool recordingFolderChosen() const;
    QString backupFolderText() const;
    bool backupFolderChosen() const;
    bool keepTranscriptCloud() const;
    bool keepAudioCloud() const;

    // Open the folder picker; a picked folder is stored, cancelling changes nothing.
    Q_INVOKABLE void chooseRecordingFolder();
    Q_INVOKABLE void chooseBackupFolder();
    // Back to the default recordings folder; no backup copies.
    Q_INVOKABLE void clearRecordingFolder();
    Q_INVOKABLE void clearBackupFolder();
    Q_INVOKABLE void setKeepTranscriptCloud(bool value);
    Q_INVOKABLE void setKeepAudioCloud(bool value);
    // Asks the host to check for updates; the host shows what it finds.
    Q_INVOKABLE void checkForUpdates();

    // The picker flows, awaitable (tests).
    QCoro::Task<void> pickRecordingFolder();
    QCoro::Task<void> pickBackupFolder();

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<std::optional<QString>> pick(QString startFolder);
    static QCoro::Task<void> quietly(QCoro::Task<void> write);

    StorageSettingsController &m_storage;
    ResolvedRecordingDir &m_resolvedDir;
    PackageInfo &m_package;
    FileDialogs &m_dialogs;
    HostChannel *m_host;
};

} // namespace parlonix
