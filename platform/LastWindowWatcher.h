#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QSet>
#include <QWindow>

namespace parlonix {

// Notices when the window system takes the application's last window away without asking it to
// close: on X11 a window can be destroyed from outside (a window manager's "kill", xdotool
// windowclose, a crashed compositor), and Qt then gets no close event, so it never sees its last
// window close and the process would live on with nothing on screen. The watcher reads the X
// server's DestroyNotify events; where there are none (Wayland, macOS, offscreen) it stays quiet
// and closing works the ordinary way.
class LastWindowWatcher final : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    // Installs itself on the running application's event dispatcher.
    explicit LastWindowWatcher(QObject *parent = nullptr);
    ~LastWindowWatcher() override;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

    // The window system destroyed the native window `id`. Windows that Qt destroyed itself (a
    // closed dialog) no longer carry that id and are ignored.
    void nativeWindowDestroyed(WId id);

Q_SIGNALS:
    // No visible top-level window is left.
    void lastWindowGone();

private:
    QSet<WId> m_gone;
    bool m_announced = false;
};

} // namespace parlonix
