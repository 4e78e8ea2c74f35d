/*
 * Records each requested device, even when start fails, and while active passes fed chunks on as
 * PCM and a peak level.
 */
#include "platform/FakeMicrophone.h"

namespace parlonix {

bool FakeMicrophone::start(const QString &deviceId) {
    startedWith = deviceId;
    if (!startError.isEmpty()) return false;
    m_active = true;
    return true;
}

void FakeMicrophone::feed(const QByteArray &chunk) {
    if (!m_active) return;
    Q_EMIT pcm(chunk);
    Q_EMIT level(peakLevel(chunk));
}

} // namespace parlonix
