/*
 * Answers the host's updater requests by starting an UpdateCheck and showing a window built from
 * QML in the attached engine. The window is made on the first request that finds an engine and is
 * handed the check as its updates property. It is deleted when the application is about to quit or
 * in the destructor, whichever comes first.
 */
#include "host/UpdateChannel.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>

namespace parlonix::host {

UpdateChannel::UpdateChannel(QUrl feedUrl, QString runningVersion, UrlOpener &urls)
    : m_check(std::move(feedUrl), std::move(runningVersion), urls) {}

// QPointer is null if the window was already deleted at quit, and deleting null does nothing.
UpdateChannel::~UpdateChannel() { delete m_window.data(); }

QString UpdateChannel::name() const {
    return QString::fromLatin1(kApplicationId) + QStringLiteral("/updater");
}

void UpdateChannel::attach(QQmlEngine &engine) { m_engine = &engine; }

HostChannel::Reply UpdateChannel::invoke(const QString &method, const QVariant &) {
    // The arguments are ignored.
    if (method != QLatin1String("checkForUpdates")) return Reply::NotImplemented;
    m_check.check();
    showWindow();
    return Reply::Success;
}

void UpdateChannel::showWindow() {
    // Without an attached engine no window is made, but the check has already started.
    if (!m_engine) return;
    if (!m_window) {
        QQmlComponent component(m_engine);
        // The component is built from inline source, so no file URL is needed.
        component.setData("import Parlonix.Updater\nUpdateWindow {}\n", QUrl());
        QObject *object = component.createWithInitialProperties(
            {{QStringLiteral("updates"), QVariant::fromValue(static_cast<QObject *>(&m_check))}});
        m_window = qobject_cast<QQuickWindow *>(object);
        if (!m_window) {
            qCritical("The update window could not be created: %s", qPrintable(component.errorString()));
            delete object;
            return;
        }
        // Marks the window as owned by C++, so the engine's garbage collector leaves it alone. The
        // quit connection below uses m_check as its context, so it ends with the channel.
        QQmlEngine::setObjectOwnership(m_window, QQmlEngine::CppOwnership);
        // The window goes with the application, before the engine it was made in.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, &m_check, [this] { delete m_window.data(); });
    }
    // Raising and activating bring an already open window forward on each new request.
    m_window->show();
    m_window->raise();
    m_window->requestActivate();
}

} // namespace parlonix::host
