#include "shared/DialogRequest.h"

namespace parlonix {

DialogRequest::DialogRequest(Spec spec, QObject *parent) : QObject(parent), m_spec(std::move(spec)) {
    m_promise.start();
}

DialogRequest::~DialogRequest() {
    // Whoever waits is told "dismissed" rather than left waiting for ever.
    if (!m_done) {
        m_done = true;
        m_promise.addResult(QVariant());
        m_promise.finish();
    }
}

void DialogRequest::finish(const QVariant &result) {
    if (m_done) return;
    m_done = true;
    m_promise.addResult(result);
    m_promise.finish();
    Q_EMIT finished(result);
}

} // namespace parlonix
