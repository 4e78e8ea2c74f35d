/*
 * Keeps the recordings folder shown to QML in step with the storage settings. Nothing is resolved
 * before the settings are restored. After that, each change asks the store again, and pathChanged
 * fires for the first result and for every new path.
 */
#include "data/recordings/ResolvedRecordingDir.h"

#include "data/recordings/RecordingStore.h"
#include "data/settings/StorageSettingsController.h"

namespace parlonix {

ResolvedRecordingDir::ResolvedRecordingDir(RecordingStore &store, StorageSettingsController &settings,
                                           QObject *parent)
    : QObject(parent), m_store(store), m_settings(settings) {
    connect(&m_settings, &StorageSettingsController::changed, this, [this] {
        if (m_settings.isRestored()) resolve();
    });
    connect(&m_settings, &StorageSettingsController::restoredChanged, this, &ResolvedRecordingDir::resolve);
    if (m_settings.isRestored()) resolve();
}

void ResolvedRecordingDir::resolve() {
    const QString path = m_store.audioDir();
    // The first resolve always emits, even for an empty path, so ready turns true; later calls
    // emit only when the folder differs.
    if (m_ready && path == m_path) return;
    m_path = path;
    m_ready = true;
    Q_EMIT pathChanged();
}

} // namespace parlonix
