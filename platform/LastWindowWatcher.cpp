#include "platform/LastWindowWatcher.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QGuiApplication>
#include <xcb/xproto.h>

namespace parlonix {

LastWindowWatcher::LastWindowWatcher(QObject *parent) : QObject(parent) {
    QCoreApplication::instance()->installNativeEventFilter(this);
}

LastWindowWatcher::~LastWindowWatcher() {
    if (auto *app = QCoreApplication::instance()) app->removeNativeEventFilter(this);
}

bool LastWindowWatcher::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) {
    if (eventType != "xcb_generic_event_t" || !message) return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The high bit marks events sent by another client (SendEvent); a destroy is a destroy.
    if ((event->response_type & 0x7f) == XCB_DESTROY_NOTIFY)
        nativeWindowDestroyed(static_cast<const xcb_destroy_notify_event_t *>(message)->window);
    // Qt still sees every event.
    return false;
}

void LastWindowWatcher::nativeWindowDestroyed(WId id) {
    const QWindowList windows = QGuiApplication::topLevelWindows();
    // handle() first: winId() would create a native window for one that has none.
    const auto owns = [id](const QWindow *w) { return w->handle() && w->winId() == id; };
    if (std::none_of(windows.cbegin(), windows.cend(), owns)) return;
    m_gone.insert(id);
    const bool anyLeft = std::any_of(windows.cbegin(), windows.cend(), [this](const QWindow *w) {
        return w->isVisible() && w->handle() && !m_gone.contains(w->winId());
    });
    if (anyLeft || m_announced) return;
    m_announced = true;
    Q_EMIT lastWindowGone();
}

} // namespace parlonix
