#pragma once

#include "features/editor/EditorFamily.h"

#include <QCoroTask>
#include <QObject>

namespace parlonix {

class AppRoot;

// The transcript editor's family (`AppRoot.editor`): what the editor screen reaches.
class EditorGroup final : public EditorFamily {
    Q_OBJECT
public:
    explicit EditorGroup(AppRoot &root);

    ShareLinks *shareLinks() override;
    ExportFlow *exportFlow() override;
    MeetingTools *meetingTools() override;
    ToastController *toasts() override;
    DialogService *dialogs() override;
    AuthController &session() override;
    TranscriptCache &transcriptCache() override;
    DraftStore &draftStore() override;
    TranscriptsApi &transcriptsApi() override;
    GptApi &gptApi() override;
    Clipboard &clipboard() override;
    UrlOpener &urls() override;
    Navigator &navigator() override;
    std::unique_ptr<AudioPlayer> makePlayer() override;
    void restoreChoices() override;

    // The secure store's entry of the follow-playback choice ("true" or "false").
    static constexpr auto kFollowPlaybackKey = "qx_follow_playback";

private:
    QCoro::Task<void> readChoices();
    QCoro::Task<void> writeFollowPlayback(bool on);

    AppRoot &m_root;
    bool m_restored = false;
};

} // namespace parlonix
