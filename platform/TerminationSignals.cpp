/*
 * Routes SIGTERM, SIGHUP and SIGINT through a socket pair. The handler writes the signal number as
 * one byte, and a QSocketNotifier on the read end wakes the event loop, which reads the byte and
 * emits terminationRequested. The constructor installs the handlers; the destructor restores the
 * defaults and closes both ends. On non-Unix builds every method does nothing.
 */
#include "platform/TerminationSignals.h"

#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace parlonix {

#ifdef Q_OS_UNIX
namespace {
// The write end of the pipe the handler writes the signal's number into; the only thing a
// signal handler may safely do here.
int g_pipe[2] = {-1, -1};

void onSignal(int number) {
    const char byte = char(number);
    [[maybe_unused]] const auto written = ::write(g_pipe[1], &byte, 1);
}
} // namespace
#endif

TerminationSignals::TerminationSignals(QObject *parent) : QObject(parent) {
#ifdef Q_OS_UNIX
    // A second instance returns here with m_notifier null, so its destructor leaves the first
    // instance's handlers and pipe alone.
    if (g_pipe[0] >= 0) return; // one watcher per process
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_pipe) != 0) return;
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::onReadable);
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int number : {SIGTERM, SIGHUP, SIGINT})
        ::sigaction(number, &action, nullptr);
#endif
}

TerminationSignals::~TerminationSignals() {
#ifdef Q_OS_UNIX
    if (!m_notifier) return;
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (int number : {SIGTERM, SIGHUP, SIGINT})
        ::sigaction(number, &action, nullptr);
    ::close(g_pipe[0]);
    ::close(g_pipe[1]);
    g_pipe[0] = g_pipe[1] = -1;
#endif
}

void TerminationSignals::onReadable() {
#ifdef Q_OS_UNIX
    char byte = 0;
    // Each activation reads one byte, giving back the number the handler wrote.
    if (::read(g_pipe[0], &byte, 1) == 1) Q_EMIT terminationRequested(int(byte));
#endif
}

} // namespace parlonix
