/*
 * Hands the editor screen its objects from the root and keeps one choice, follow playback, in the
 * platform secure store. The constructor writes the choice back on each change, and restoreChoices
 * starts a single read that applies the stored value. Store failures only log, so the in-memory
 * value stays.
 */
#include "app/EditorGroup.h"

#include "app/AppRoot.h"
#include "app/Router.h"
#include "core/LocaleController.h"
#include "platform/AudioPlayer.h"
#include "platform/SecureStore.h"

#include <QPointer>

namespace parlonix {

EditorGroup::EditorGroup(AppRoot &root) : m_root(root) {
    // The write runs as a task that is not awaited, so the handler returns before the store
    // answers.
    connect(this, &EditorFamily::followPlaybackChanged, this,
            [this] { [[maybe_unused]] auto task = writeFollowPlayback(followPlayback()); });
}

void EditorGroup::restoreChoices() {
    if (m_restored) return;
    m_restored = true;
    [[maybe_unused]] auto task = readChoices();
}

QCoro::Task<void> EditorGroup::readChoices() {
    // The read can finish after the group is gone; the guard lets the result be dropped then
    // instead of touching a destroyed object.
    QPointer<EditorGroup> self(this);
    const QString key = QString::fromLatin1(kFollowPlaybackKey);
    std::optional<QString> stored;
    try {
        stored = co_await m_root.platform().secureStore->read(key);
    } catch (const std::exception &e) {
        // Without the store the choice is simply not remembered; the default stays.
        qWarning("follow playback choice not read: %s", e.what());
    }
    // Any stored text other than exactly "false" turns the choice on, so both "true" and an
    // unexpected value give on. No stored entry keeps the default.
    if (self && stored) setFollowPlayback(*stored != QLatin1String("false"));
}

QCoro::Task<void> EditorGroup::writeFollowPlayback(bool on) {
    const QString key = QString::fromLatin1(kFollowPlaybackKey);
    const QString value = on ? QStringLiteral("true") : QStringLiteral("false");
    try {
        co_await m_root.platform().secureStore->write(key, value);
    } catch (const std::exception &e) {
        qWarning("follow playback choice not stored: %s", e.what());
    }
}

ShareLinks *EditorGroup::shareLinks() { return m_root.shareLinks(); }
ExportFlow *EditorGroup::exportFlow() { return m_root.exportFlow(); }
MeetingTools *EditorGroup::meetingTools() { return m_root.meetingTools(); }
ToastController *EditorGroup::toasts() { return m_root.toasts(); }
DialogService *EditorGroup::dialogs() { return m_root.dialogs(); }
AuthController &EditorGroup::session() { return *m_root.authController(); }
TranscriptCache &EditorGroup::transcriptCache() { return *m_root.transcriptCache(); }
DraftStore &EditorGroup::draftStore() { return *m_root.draftStore(); }
TranscriptsApi &EditorGroup::transcriptsApi() { return m_root.transcriptsApi(); }
GptApi &EditorGroup::gptApi() { return m_root.gptApi(); }
Clipboard &EditorGroup::clipboard() { return *m_root.platform().clipboard; }
UrlOpener &EditorGroup::urls() { return *m_root.platform().urls; }
Navigator &EditorGroup::navigator() { return *m_root.router(); }
// Returns null when the platform has no player factory; otherwise each call makes a new player
// that the caller owns.
std::unique_ptr<AudioPlayer> EditorGroup::makePlayer() {
    return m_root.platform().makePlayer ? m_root.platform().makePlayer() : nullptr;
}

} // namespace parlonix
