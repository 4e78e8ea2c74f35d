#include "features/library/upload/PreviewController.h"

#include "data/auth/AuthController.h"
#include "features/library/upload/UploadFormat.h"
#include "platform/AudioPlayer.h"

#include <QPointer>

namespace parlonix {

namespace {

// A row's audio: its own URL when it has one, otherwise the service's answer, when a way to
// ask is set.
QCoro::Task<std::optional<QString>>
resolveRecordUrl(QString audioUrl, PreviewController::AudioUrlLookup lookup, QString recordId) {
    if (!audioUrl.isEmpty()) co_return audioUrl;
    if (!lookup) co_return std::nullopt;
    co_return co_await lookup(std::move(recordId));
}

// A press on a play control has no one to tell about a failure: the control just goes idle.
QCoro::Task<void> dropFailure(QCoro::Task<void> task) {
    try {
        co_await std::move(task);
    } catch (...) {
    }
}

} // namespace

PreviewController::PreviewController(PlayerFactory makePlayer, AuthController *auth, QObject *parent)
    : QObject(parent), m_makePlayer(std::move(makePlayer)), m_auth(auth) {}

PreviewController::~PreviewController() {
    // The player reports its last state changes while it goes; nobody listens any more.
    if (m_player) m_player->disconnect(this);
}

AudioPlayer &PreviewController::player() {
    if (!m_player) {
        m_player = m_makePlayer();
        connect(m_player.get(), &AudioPlayer::stateChanged, this, &PreviewController::onPlayerState);
        connect(m_player.get(), &AudioPlayer::finished, this, &PreviewController::onPlayerFinished);
        connect(m_player.get(), &AudioPlayer::failed, this, &PreviewController::onPlayerFailed);
        connect(m_player.get(), &AudioPlayer::positionChanged, this,
                [this](qint64 position) { setPosition(position, m_duration); });
        connect(m_player.get(), &AudioPlayer::durationChanged, this,
                [this](qint64 duration) { setPosition(m_position, duration); });
    }
    return *m_player;
}

QString PreviewController::readout() const {
    QString text = formatPlayTime(m_position);
    if (m_duration > 0) text += QStringLiteral(" / ") + formatPlayTime(m_duration);
    return text;
}

bool PreviewController::toggleBound(const QString &id) {
    if (m_state.id != id) return false;
    // A press while the audio is still being found waits for it (the control shows a spinner
    // then); resuming now would replay whatever the player held before.
    if (m_state.loading) return true;
    AudioPlayer &p = player();
    if (p.state() == AudioPlayer::State::Playing)
        p.pause();
    else
        p.play();
    return true;
}

quint64 PreviewController::beginLoad(const QString &id) {
    player().stop();
    setPosition(0, 0);
    setState({id, false, true});
    return ++m_generation;
}

void PreviewController::startPlayback(const QString &id, const QUrl &source) {
    AudioPlayer &p = player();
    p.setSource(source);
    setState({id, false, false});
    p.play();
}

QCoro::Task<void> PreviewController::toggle(QString id, Resolver resolver) {
    if (toggleBound(id)) co_return;
    const quint64 generation = beginLoad(id);
    QPointer<PreviewController> self(this);
    std::optional<QString> url;
    try {
        url = co_await resolver();
    } catch (...) {
        if (self && generation == m_generation) setState({});
        throw;
    }
    // Another row was pressed meanwhile: the player is that row's now.
    if (!self || generation != m_generation) co_return;
    if (!url || url->isEmpty()) {
        setState({});
        throw PreviewNoAudio();
    }
    startPlayback(id, QUrl(*url));
}

QCoro::Task<void> PreviewController::toggleFile(QString id, QString path) {
    if (toggleBound(id)) co_return;
    beginLoad(id);
    startPlayback(id, QUrl::fromLocalFile(path));
    co_return;
}

void PreviewController::toggleRecord(const QString &recordId, const QString &audioUrl) {
    if (m_auth && !m_auth->currentUser()) return;
    Resolver resolver = [audioUrl, lookup = m_lookup, recordId] {
        return resolveRecordUrl(audioUrl, lookup, recordId);
    };
    [[maybe_unused]] auto task = dropFailure(toggle(recordId, std::move(resolver)));
}

void PreviewController::toggleLocalFile(const QString &id, const QString &path) {
    [[maybe_unused]] auto task = dropFailure(toggleFile(id, path));
}

void PreviewController::setState(PreviewState state) {
    if (state == m_state) return;
    m_state = std::move(state);
    Q_EMIT stateChanged();
}

void PreviewController::setPosition(qint64 position, qint64 duration) {
    position = std::max<qint64>(position, 0);
    duration = std::max<qint64>(duration, 0);
    if (position == m_position && duration == m_duration) return;
    m_position = position;
    m_duration = duration;
    Q_EMIT positionChanged();
}

void PreviewController::onPlayerState() {
    if (!m_state.id) return;
    setState({m_state.id, m_player->state() == AudioPlayer::State::Playing, m_state.loading});
}

void PreviewController::onPlayerFinished() {
    if (!m_state.id) return;
    m_player->pause();
    m_player->seek(0);
    setState({m_state.id, false, false});
}

void PreviewController::onPlayerFailed() {
    // While a row's audio is still being found, the player holds the previous row's media:
    // its failure is no longer news.
    if (!m_state.id || m_state.loading) return;
    // The audio could not be loaded or played: back to idle, as any other failure.
    const QString id = *m_state.id;
    m_player->stop();
    setState({});
    Q_EMIT playbackFailed(id);
}

} // namespace parlonix
