/*
 * A scripted player for tests: play, pause and stop only change state, while setDuration,
 * reachEnd, fail and setLoading let a test raise the signals a real back end would.
 */
#pragma once

#include "platform/AudioPlayer.h"

namespace parlonix {

// A player with no audio: tests drive position, duration and the end of the media.
class FakeAudioPlayer final : public AudioPlayer {
    Q_OBJECT
public:
    using AudioPlayer::AudioPlayer;
    void setSource(const QUrl &source) override;
    QUrl source() const override { return m_source; }
    // No source or duration is needed to enter Playing, and the position never advances on its
    // own.
    void play() override { setState(State::Playing); }
    void pause() override { setState(State::Paused); }
    void stop() override;
    void seek(qint64 positionMs) override;
    qint64 position() const override { return m_position; }
    qint64 duration() const override { return m_duration; }
    State state() const override { return m_state; }
    bool loading() const override { return m_loading; }

    void setDuration(qint64 ms);
    void reachEnd();
    void fail(const QString &message) { Q_EMIT failed(message); }
    void setLoading(bool loading) {
        // Repeated values are dropped, so loadingChanged fires only on a change.
        if (loading == m_loading) return;
        m_loading = loading;
        Q_EMIT loadingChanged(loading);
    }

private:
    void setState(State s);
    QUrl m_source;
    qint64 m_position = 0;
    qint64 m_duration = 0;
    State m_state = State::Stopped;
    bool m_loading = false;
};

} // namespace parlonix
