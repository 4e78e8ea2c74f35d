#pragma once

#include <QObject>

namespace parlonix {

// Follows one upload while it runs and lets its owner stop it: the request reports how many
// bytes of its body went out, and abort() ends it at once (the request then raises
// TransportError, and aborted() tells that this was asked for).
class TransferControl : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    bool aborted() const { return m_aborted; }
    // Ends the running request, and refuses to send a later one through this control.
    void abort();

Q_SIGNALS:
    // Bytes of the request body sent so far, of `total` (the whole body, form fields included).
    void progress(qint64 sent, qint64 total);
    void abortRequested();

private:
    bool m_aborted = false;
};

} // namespace parlonix
