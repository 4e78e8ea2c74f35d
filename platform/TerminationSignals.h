#pragma once

#include <QObject>

class QSocketNotifier;

namespace parlonix {

// Turns the system's requests to end the program (SIGTERM when the session ends or the system
// shuts down, SIGHUP when the terminal goes, SIGINT for Ctrl+C in a terminal) into a signal on
// the event loop, so the program can save what runs before it quits instead of dying mid-write.
// One per process; on platforms without these signals it never fires.
class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

Q_SIGNALS:
    void terminationRequested(int signalNumber);

private:
    void onReadable();
    QSocketNotifier *m_notifier = nullptr;
};

} // namespace parlonix
