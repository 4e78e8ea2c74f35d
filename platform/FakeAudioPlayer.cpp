/*
 * Implements the fake player's transitions; every state change passes through setState, which
 * signals only on a real change.
 */
#include "platform/FakeAudioPlayer.h"

#include <algorithm>

namespace parlonix {

void FakeAudioPlayer::setSource(const QUrl &source) {
    m_source = source;
    m_position = 0;
    setState(State::Stopped);
}

void FakeAudioPlayer::stop() {
    setState(State::Stopped);
    seek(0);
}

void FakeAudioPlayer::seek(qint64 positionMs) {
    // A negative duration counts as 0, keeping clamp's bounds ordered: with duration 5000,
    // seek(9000) gives 5000.
    m_position = std::clamp<qint64>(positionMs, 0, std::max<qint64>(m_duration, 0));
    Q_EMIT positionChanged(m_position);
}

void FakeAudioPlayer::setDuration(qint64 ms) {
    m_duration = ms;
    Q_EMIT durationChanged(ms);
}

void FakeAudioPlayer::reachEnd() {
    // Listeners see the end position before Stopped and finished arrive.
    seek(m_duration);
    setState(State::Stopped);
    Q_EMIT finished();
}

void FakeAudioPlayer::setState(State s) {
    if (m_state == s) return;
    m_state = s;
    Q_EMIT stateChanged(s);
}

} // namespace parlonix
