/*
 * Adapts a QMediaPlayer, which renders into a QAudioOutput this object owns, to the AudioPlayer
 * interface. Commands pass straight through to the media player. Its position, duration, playback
 * state, end of media and errors come back out as AudioPlayer signals, and its media status is
 * folded into one loading flag that is signalled only when it changes.
 */
#include "platform/QtAudioPlayer.h"

#include <QAudioOutput>
#include <QMediaPlayer>

namespace parlonix {

QtAudioPlayer::QtAudioPlayer(QObject *parent)
    : AudioPlayer(parent), m_output(std::make_unique<QAudioOutput>()),
      m_player(std::make_unique<QMediaPlayer>()) {
    // Without an attached output, QMediaPlayer plays no sound.
    m_player->setAudioOutput(m_output.get());
    connect(m_player.get(), &QMediaPlayer::positionChanged, this, &AudioPlayer::positionChanged);
    connect(m_player.get(), &QMediaPlayer::durationChanged, this, &AudioPlayer::durationChanged);
    connect(m_player.get(), &QMediaPlayer::playbackStateChanged, this,
            [this] { Q_EMIT stateChanged(state()); });
    connect(m_player.get(), &QMediaPlayer::mediaStatusChanged, this,
            [this](QMediaPlayer::MediaStatus status) {
                // At end of media, finished is emitted, and the status still goes on to the
                // loading check, where it counts as not loading.
                if (status == QMediaPlayer::EndOfMedia) Q_EMIT finished();
                // Opening a remote file and filling its buffer take a while before a sound.
                const bool loading = status == QMediaPlayer::LoadingMedia ||
                                     status == QMediaPlayer::BufferingMedia ||
                                     status == QMediaPlayer::StalledMedia;
                // Without this guard, loadingChanged would fire on every status change; for
                // example, Loading then Buffering stays true and emits once.
                if (loading == m_loading) return;
                m_loading = loading;
                Q_EMIT loadingChanged(loading);
            });
    connect(m_player.get(), &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error, const QString &text) { Q_EMIT failed(text); });
}

QtAudioPlayer::~QtAudioPlayer() {
    // The player must go before the output it renders into.
    m_player.reset();
}

void QtAudioPlayer::setSource(const QUrl &source) { m_player->setSource(source); }
QUrl QtAudioPlayer::source() const { return m_player->source(); }
void QtAudioPlayer::play() { m_player->play(); }
void QtAudioPlayer::pause() { m_player->pause(); }
void QtAudioPlayer::stop() { m_player->stop(); }
void QtAudioPlayer::seek(qint64 positionMs) { m_player->setPosition(positionMs); }
qint64 QtAudioPlayer::position() const { return m_player->position(); }
qint64 QtAudioPlayer::duration() const { return m_player->duration(); }

AudioPlayer::State QtAudioPlayer::state() const {
    switch (m_player->playbackState()) {
    case QMediaPlayer::PlayingState:
        return State::Playing;
    case QMediaPlayer::PausedState:
        return State::Paused;
    // StoppedState and any other value are reported as Stopped.
    default:
        return State::Stopped;
    }
}

} // namespace parlonix
