/*
 * Each accessor forwards to the application root. The header declares these properties CONSTANT,
 * so the root has to return the same object on every call.
 */
#include "app/SettingsGroup.h"

#include "app/AppRoot.h"

namespace parlonix {

TranscriptPrefsController *SettingsGroup::transcriptPrefs() { return m_root.transcriptPrefs(); }
StorageSettingsController *SettingsGroup::storageSettings() { return m_root.storageSettings(); }
PackageInfo *SettingsGroup::packageInfo() { return m_root.packageInfo(); }
ResolvedRecordingDir *SettingsGroup::resolvedRecordingDir() { return m_root.resolvedRecordingDir(); }
SettingsScreenController *SettingsGroup::screen() { return m_root.settingsScreen(); }

} // namespace parlonix
