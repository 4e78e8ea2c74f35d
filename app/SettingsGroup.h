#pragma once

#include "core/PackageInfo.h"
#include "data/recordings/ResolvedRecordingDir.h"
#include "data/settings/StorageSettingsController.h"
#include "data/settings/TranscriptPrefsController.h"
#include "features/settings/SettingsScreenController.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace parlonix {

class AppRoot;

// The settings family (`AppRoot.settings`): the transcript preferences, the storage settings (with
// the folder new recordings go to) and the application's version.
class SettingsGroup : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the application root.")
    Q_PROPERTY(parlonix::TranscriptPrefsController *transcriptPrefs READ transcriptPrefs CONSTANT)
    Q_PROPERTY(parlonix::StorageSettingsController *storageSettings READ storageSettings CONSTANT)
    Q_PROPERTY(parlonix::PackageInfo *packageInfo READ packageInfo CONSTANT)
    // The folder new recordings go to, as the storage settings resolve it.
    Q_PROPERTY(parlonix::ResolvedRecordingDir *resolvedRecordingDir READ resolvedRecordingDir CONSTANT)
    // The settings screen's controller.
    Q_PROPERTY(parlonix::SettingsScreenController *screen READ screen CONSTANT)
public:
    explicit SettingsGroup(AppRoot &root) : m_root(root) {}

    TranscriptPrefsController *transcriptPrefs();
    StorageSettingsController *storageSettings();
    PackageInfo *packageInfo();
    ResolvedRecordingDir *resolvedRecordingDir();
    SettingsScreenController *screen();

private:
    AppRoot &m_root;
};

} // namespace parlonix
