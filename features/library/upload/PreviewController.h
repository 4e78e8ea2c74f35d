#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

namespace parlonix {

class AudioPlayer;
class AuthController;

// The shared player's state: the recording (or local recording) it is bound to, and whether it
// plays or is still loading. Initially bound to nothing, both flags false.
struct PreviewState {
    std::optional<QString> id;
    bool playing = false;
    bool loading = false;
    bool operator==(const PreviewState &) const = default;
};

// A recording whose audio could not be found.
class PreviewNoAudio : public std::runtime_error {
public:
    PreviewNoAudio() : std::runtime_error("no-audio") {}
};

// A recording whose audio location is not a web address (http or https): a location from the
// service that names a local file or another scheme is never handed to the player.
class PreviewRefusedUrl : public std::runtime_error {
public:
    PreviewRefusedUrl() : std::runtime_error("refused-url") {}
};

// One player for the whole application, behind the play control of every library row (and of
// every local recording): pressing another row stops the current one first, pressing the playing
// row pauses it, pressing it again resumes.
class PreviewController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by AppRoot")
    // The id the player is bound to, "" when none.
    Q_PROPERTY(QString id READ idText NOTIFY stateChanged)
    Q_PROPERTY(bool playing READ playing NOTIFY stateChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    // The player's live position and the media's length (0 until known), in milliseconds.
    Q_PROPERTY(qint64 position READ position NOTIFY positionChanged)
    Q_PROPERTY(qint64 duration READ duration NOTIFY positionChanged)
    // "m:ss", followed by " / m:ss" once the length is known: the bound row's time read-out.
    Q_PROPERTY(QString readout READ readout NOTIFY positionChanged)
public:
    using PlayerFactory = std::function<std::unique_ptr<AudioPlayer>()>;
    // Whether the player may load this address of a library recording: http and https only.
    static bool isPlayableUrl(const QUrl &url);

    // Yields the audio URL of a recording, or none.
    using Resolver = std::function<QCoro::Task<std::optional<QString>>()>;
    // Finds a recording's audio URL on the service, or none.
    using AudioUrlLookup = std::function<QCoro::Task<std::optional<QString>>(QString recordId)>;

    // The player is made on first use. `auth`, when given, keeps signed-out presses of library
    // rows from doing anything.
    explicit PreviewController(PlayerFactory makePlayer, AuthController *auth = nullptr,
                               QObject *parent = nullptr);
    ~PreviewController() override;

    const PreviewState &state() const { return m_state; }
    QString idText() const { return m_state.id.value_or(QString()); }
    bool playing() const { return m_state.playing; }
    bool loading() const { return m_state.loading; }
    qint64 position() const { return m_position; }
    qint64 duration() const { return m_duration; }
    QString readout() const;

    // Plays or pauses a library recording whose URL `resolver` finds. Raises PreviewNoAudio
    // when it finds none, PreviewRefusedUrl when it is not an http or https address, and passes
    // any other failure on; in each case the player goes idle.
    QCoro::Task<void> toggle(QString id, Resolver resolver);
    // The same for a local file.
    QCoro::Task<void> toggleFile(QString id, QString path);

    // How a row without an audio URL finds one on the service; without it such rows have no
    // audio.
    void setAudioUrlLookup(AudioUrlLookup lookup) { m_lookup = std::move(lookup); }

    // A library row's play control: the row's own audio URL when it has one, otherwise the
    // service's answer. Does nothing while nobody is signed in; failures only return the player
    // to idle.
    Q_INVOKABLE void toggleRecord(const QString &recordId, const QString &audioUrl);
    // A local recording's play control; failures only return the player to idle.
    Q_INVOKABLE void toggleLocalFile(const QString &id, const QString &path);

    // The shared player, made on first use.
    AudioPlayer &player();

Q_SIGNALS:
    void stateChanged();
    void positionChanged();
    // The media bound to `id` could not be loaded or played; the player went idle.
    void playbackFailed(const QString &id);

private:
    // Pauses or resumes when the player is bound to `id` already; true when it was.
    bool toggleBound(const QString &id);
    // Stops the player and binds it to `id` while its audio loads; returns the load's number.
    quint64 beginLoad(const QString &id);
    // Loads the audio and starts playback.
    void startPlayback(const QString &id, const QUrl &source);
    void setState(PreviewState state);
    void onPlayerState();
    void onPlayerFinished();
    void onPlayerFailed();
    void setPosition(qint64 position, qint64 duration);

    PlayerFactory m_makePlayer;
    AuthController *m_auth;
    AudioUrlLookup m_lookup;
    std::unique_ptr<AudioPlayer> m_player;
    PreviewState m_state;
    // Counts the loads begun; a load that finds a newer one begun meanwhile gives way to it.
    quint64 m_generation = 0;
    qint64 m_position = 0;
    qint64 m_duration = 0;
};

} // namespace parlonix
