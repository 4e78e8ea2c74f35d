#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <memory>

class QMediaPlayer;
class QAudioOutput;

namespace parlonix {

// Plays one file or URL at a time. Positions and durations are milliseconds.
class AudioPlayer : public QObject {
    Q_OBJECT
public:
    enum class State { Stopped, Playing, Paused };
    Q_ENUM(State)
    using QObject::QObject;

    virtual void setSource(const QUrl &source) = 0;
    virtual QUrl source() const = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    virtual void seek(qint64 positionMs) = 0;
    virtual qint64 position() const = 0;
    virtual qint64 duration() const = 0;
    virtual State state() const = 0;

Q_SIGNALS:
    void positionChanged(qint64 positionMs);
    void durationChanged(qint64 durationMs);
    void stateChanged(parlonix::AudioPlayer::State state);
    // Playback reached the end of the media.
    void finished();
    void failed(const QString &message);
};

class QtAudioPlayer final : public AudioPlayer {
    Q_OBJECT
public:
    explicit QtAudioPlayer(QObject *parent = nullptr);
    ~QtAudioPlayer() override;
    void setSource(const QUrl &source) override;
    QUrl source() const override;
    void play() override;
    void pause() override;
    void stop() override;
    void seek(qint64 positionMs) override;
    qint64 position() const override;
    qint64 duration() const override;
    State state() const override;

private:
    std::unique_ptr<QAudioOutput> m_output;
    std::unique_ptr<QMediaPlayer> m_player;
};

// A player with no audio: tests drive position, duration and the end of the media.
class FakeAudioPlayer final : public AudioPlayer {
    Q_OBJECT
public:
    using AudioPlayer::AudioPlayer;
    void setSource(const QUrl &source) override;
    QUrl source() const override { return m_source; }
    void play() override { setState(State::Playing); }
    void pause() override { setState(State::Paused); }
    void stop() override;
    void seek(qint64 positionMs) override;
    qint64 position() const override { return m_position; }
    qint64 duration() const override { return m_duration; }
    State state() const override { return m_state; }

    void setDuration(qint64 ms);
    void reachEnd();
    void fail(const QString &message) { Q_EMIT failed(message); }

private:
    void setState(State s);
    QUrl m_source;
    qint64 m_position = 0;
    qint64 m_duration = 0;
    State m_state = State::Stopped;
};

} // namespace parlonix
