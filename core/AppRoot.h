#pragma once

#include "core/LocaleController.h"
#include "platform/Platform.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace parlonix {

// The one state container of the application. It owns the platform seams and every controller,
// creates each controller on first use and wires its dependencies. There is no global instance:
// whoever builds an engine attaches a root to it, and QML reaches that root as the singleton
// `AppRoot`. Tests build one with in-memory platform seams.
class AppRoot : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString productName READ productName CONSTANT)
    Q_PROPERTY(parlonix::LocaleController *localeController READ localeController CONSTANT)
public:
    explicit AppRoot(Platform platform, QObject *parent = nullptr);
    ~AppRoot() override;

    // Makes this root the `AppRoot` singleton of the engine. The root stays owned by its creator.
    void attachTo(QQmlEngine *engine);
    static AppRoot *fromEngine(const QQmlEngine *engine);
    static AppRoot *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    Platform &platform() { return m_platform; }
    QString productName() const { return QStringLiteral("Parlonix"); }
    LocaleController *localeController();

private:
    Platform m_platform;
    LocaleController *m_localeController = nullptr;
};

} // namespace parlonix
