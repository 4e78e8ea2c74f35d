#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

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
    // The media is still being opened or fetched: playback asked for now starts once it is in.
    virtual bool loading() const { return false; }

Q_SIGNALS:
    void positionChanged(qint64 positionMs);
    void durationChanged(qint64 durationMs);
    void stateChanged(parlonix::AudioPlayer::State state);
    // Playback reached the end of the media.
    void finished();
    void failed(const QString &message);
    void loadingChanged(bool loading);
};

} // namespace parlonix
