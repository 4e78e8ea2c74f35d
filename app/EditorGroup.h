#pragma once

#include "features/editor/EditorFamily.h"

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
    TranscriptsApi &transcriptsApi() override;
    GptApi &gptApi() override;
    Clipboard &clipboard() override;
    UrlOpener &urls() override;
    Navigator &navigator() override;
    std::unique_ptr<AudioPlayer> makePlayer() override;

private:
    AppRoot &m_root;
};

} // namespace parlonix
