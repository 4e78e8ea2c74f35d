/*
 * Declares the Qt Multimedia player. It owns both its media player and its audio output, and it
 * caches the loading state so loading() answers without asking the player.
 */
#pragma once

#include "platform/AudioPlayer.h"

#include <memory>

class QAudioOutput;
class QMediaPlayer;

namespace parlonix {

// Plays through Qt Multimedia (the GStreamer back end on Linux).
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
    bool loading() const override { return m_loading; }

private:
    std::unique_ptr<QAudioOutput> m_output;
    std::unique_ptr<QMediaPlayer> m_player;
    // Updated only from media status changes; false until the first load begins.
    bool m_loading = false;
};

} // namespace parlonix
