#pragma once

#include <QCoroTask>
#include <QJSValue>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>

namespace parlonix {

class AppRoot;

// What stands between a running recording or live session and the end of the program or of the
// user's session. Closing the window (or Ctrl+Q) asks first while one runs; "Stop and save" stops
// it, finishes its WAV and lists it before the window goes. When the system ends the program
// (SIGTERM, logging out) there is nobody to ask: the activity is stopped and saved, then the
// program quits. Signing out asks the same way and stops and saves before the session ends.
class ActivityGuard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the application root.")
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
public:
    // How long a stop waits for the service's last words when the program is ending.
    static constexpr int kQuitGraceMs = 3000;

    explicit ActivityGuard(AppRoot &root);

    // A recording (also paused) or a live session (connecting, streaming or ending) runs.
    bool busy() const;
    // Which activity runs, in the UI language, for the questions; empty when none.
    QString runningText() const;

    // Stops whatever runs and keeps it on the device (the live session waits at most `graceMs`
    // for its last words). Completes once everything is saved and listed.
    QCoro::Task<void> stopAndSave(int graceMs);

    // Before the window closes: true to close now. While an activity runs the user is asked
    // ("Stop and save" / "Keep running"); on "Stop and save" the activity is saved and
    // `proceed` is called.
    Q_INVOKABLE bool mayClose(const QJSValue &proceed);
    void askToClose(std::function<void()> proceed);
    // The system asked the program to end: stop, save, then quit. A second request quits at once.
    void shutDownForSystem();
    // Before signing out: asks while an activity runs (confirming stops and saves it), else asks
    // the usual question; true when the user wants to sign out.
    QCoro::Task<bool> confirmSignOut();

Q_SIGNALS:
    void busyChanged();
    // The activities were stopped for the end of the program (for tests).
    void shutDownSaved();

private:
    AppRoot &m_root;
    bool m_asking = false;
    bool m_shuttingDown = false;
};

} // namespace parlonix
