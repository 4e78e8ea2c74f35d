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

LocaleController *AppRoot::localeController() {
    if (!m_localeController) m_localeController = new LocaleController(*m_platform.secureStore, this);
    return m_localeController;
}

AppRoot *AppRoot::create(QQmlEngine *qmlEngine, QJSEngine *) {
    AppRoot *root = fromEngine(qmlEngine);
    if (!root) qFatal("AppRoot: no root is attached to this QML engine");
    return root;
}

} // namespace parlonix
