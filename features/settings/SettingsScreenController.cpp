/*
 * Presents the storage settings, the resolved recordings folder and the package information as the
 * settings screen's values, and turns the screen's actions into writes to the storage settings or
 * calls to the host. The change signals of all three sources are relayed as one changed signal, so
 * the screen re-reads every property together. Each write goes through quietly, which awaits the
 * store and only logs a failure. The folder pickers first await the file dialog and then store the
 * picked folder. The invokable actions start these tasks without awaiting them.
 */
#include "features/settings/SettingsScreenController.h"

#include "core/PackageInfo.h"
#include "data/recordings/ResolvedRecordingDir.h"
#include "data/settings/StorageSettingsController.h"
#include "platform/FileDialogs.h"
#include "platform/HostChannel.h"

#include <exception>

namespace parlonix {

SettingsScreenController::SettingsScreenController(StorageSettingsController &storage,
                                                   ResolvedRecordingDir &resolvedDir, PackageInfo &package,
                                                   FileDialogs &dialogs, HostChannel *host, QObject *parent)
    : QObject(parent), m_storage(storage), m_resolvedDir(resolvedDir), m_package(package), m_dialogs(dialogs),
      m_host(host) {
    // These three connections are the only source of changed; a source left unconnected here would
    // leave its values stale on the screen.
    connect(&m_storage, &StorageSettingsController::changed, this, &SettingsScreenController::changed);
    connect(&m_resolvedDir, &ResolvedRecordingDir::pathChanged, this, &SettingsScreenController::changed);
    connect(&m_package, &PackageInfo::changed, this, &SettingsScreenController::changed);
}

QString SettingsScreenController::versionText() const {
    // Until the package information is ready, version and build are not read and the row stays
    // empty.
    if (!m_package.ready()) return {};
    return QStringLiteral("v%1 (%2)").arg(m_package.version(), m_package.buildNumber());
}

QString SettingsScreenController::recordingFolderText() const {
    // Precedence: a chosen folder first, then the resolved path once it is ready and non-empty,
    // and only then the translated default name. recordingFolderIsDefault repeats this test, so
    // the two must change together or the pale style and the text disagree.
    if (recordingFolderChosen()) return m_storage.recordingFolderPathText();
    if (m_resolvedDir.ready() && !m_resolvedDir.path().isEmpty()) return m_resolvedDir.path();
    return qtTrId("appDefault");
}

bool SettingsScreenController::recordingFolderIsDefault() const {
    // True exactly when recordingFolderText falls through to the default name.
    return !recordingFolderChosen() && !(m_resolvedDir.ready() && !m_resolvedDir.path().isEmpty());
}

bool SettingsScreenController::recordingFolderChosen() const {
    return !m_storage.recordingFolderPathText().isEmpty();
}

QString SettingsScreenController::backupFolderText() const {
    return backupFolderChosen() ? m_storage.backupFolderPathText() : qtTrId("notSet");
}

bool SettingsScreenController::backupFolderChosen() const {
    return !m_storage.backupFolderPathText().isEmpty();
}
bool SettingsScreenController::keepTranscriptCloud() const { return m_storage.keepTranscriptCloud(); }
bool SettingsScreenController::keepAudioCloud() const { return m_storage.keepAudioCloud(); }

// Static, and it takes the write task by value, so the fire-and-forget callers can drop their own
// handle straight away.
QCoro::Task<void> SettingsScreenController::quietly(QCoro::Task<void> write) {
    // The new value is in memory at once; a store that fails is reported on the console only.
    try {
        co_await std::move(write);
    } catch (const std::exception &e) {
        qWarning("A storage setting was not stored: %s", e.what());
    } catch (...) {
        qWarning("A storage setting was not stored.");
    }
}

QCoro::Task<std::optional<QString>> SettingsScreenController::pick(QString startFolder) {
    return m_dialogs.pickFolder(qtTrId("chooseFolder"), std::move(startFolder));
}

QCoro::Task<void> SettingsScreenController::pickRecordingFolder() {
    QPointer<SettingsScreenController> self(this);
    // (Arguments go into locals before co_await: GCC 12 destroys temporaries inside it twice.)
    QCoro::Task<std::optional<QString>> picking =
        pick(recordingFolderIsDefault() ? QString() : recordingFolderText());
    const std::optional<QString> folder = co_await std::move(picking);
    // Cancelling yields no folder and an empty folder is ignored too. If the controller was
    // destroyed while the dialog was open, m_storage is not touched.
    if (!self || !folder || folder->isEmpty()) co_return;
    QCoro::Task<void> storing = quietly(m_storage.setRecordingFolder(*folder));
    co_await std::move(storing);
}

QCoro::Task<void> SettingsScreenController::pickBackupFolder() {
    QPointer<SettingsScreenController> self(this);
    // Starts at the stored backup folder, which is empty when none is set.
    QCoro::Task<std::optional<QString>> picking = pick(m_storage.backupFolderPathText());
    const std::optional<QString> folder = co_await std::move(picking);
    if (!self || !folder || folder->isEmpty()) co_return;
    QCoro::Task<void> storing = quietly(m_storage.setBackupFolder(*folder));
    co_await std::move(storing);
}

void SettingsScreenController::chooseRecordingFolder() { [[maybe_unused]] auto t = pickRecordingFolder(); }
void SettingsScreenController::chooseBackupFolder() { [[maybe_unused]] auto t = pickBackupFolder(); }

void SettingsScreenController::clearRecordingFolder() {
    // std::nullopt clears the stored folder, so recordingFolderText falls back to the resolved or
    // the default folder.
    [[maybe_unused]] auto t = quietly(m_storage.setRecordingFolder(std::nullopt));
}

void SettingsScreenController::clearBackupFolder() {
    [[maybe_unused]] auto t = quietly(m_storage.setBackupFolder(std::nullopt));
}

void SettingsScreenController::setKeepTranscriptCloud(bool value) {
    [[maybe_unused]] auto t = quietly(m_storage.setKeepTranscriptCloud(value));
}

void SettingsScreenController::setKeepAudioCloud(bool value) {
    [[maybe_unused]] auto t = quietly(m_storage.setKeepAudioCloud(value));
}

// Without a host channel the button does nothing.
void SettingsScreenController::checkForUpdates() {
    // The reply is not used: the host's own update window says what it found.
    if (m_host) m_host->invoke(QStringLiteral("checkForUpdates"));
}

} // namespace parlonix
