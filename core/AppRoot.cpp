#include "core/AppRoot.h"

#include <QQmlEngine>

namespace parlonix {

namespace {
constexpr auto kEngineProperty = "_parlonix_root";
}

AppRoot::AppRoot(Platform platform, QObject *parent) : QObject(parent), m_platform(std::move(platform)) {}

AppRoot::~AppRoot() = default;

void AppRoot::attachTo(QQmlEngine *engine) {
    QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
    engine->setProperty(kEngineProperty, QVariant::fromValue(static_cast<QObject *>(this)));
}

AppRoot *AppRoot::fromEngine(const QQmlEngine *engine) {
    return qobject_cast<AppRoot *>(engine->property(kEngineProperty).value<QObject *>());
}

AppRoot *AppRoot::create(QQmlEngine *qmlEngine, QJSEngine *) {
    AppRoot *root = fromEngine(qmlEngine);
    if (!root) qFatal("AppRoot: no root is attached to this QML engine");
    return root;
}

ToastController *AppRoot::toasts() {
    if (!m_toasts) m_toasts = new ToastController(this);
    return m_toasts;
}

DialogService *AppRoot::dialogs() {
    if (!m_dialogs) m_dialogs = new DialogService(this);
    return m_dialogs;
}

TranscriptPrefsController *AppRoot::transcriptPrefs() {
    if (!m_transcriptPrefs) m_transcriptPrefs = new TranscriptPrefsController(*m_platform.secureStore, this);
    return m_transcriptPrefs;
}

StorageSettingsController *AppRoot::storageSettings() {
    if (!m_storageSettings)
        m_storageSettings = new StorageSettingsController(*m_platform.secureStore, *m_platform.folders, this);
    return m_storageSettings;
}

} // namespace parlonix
