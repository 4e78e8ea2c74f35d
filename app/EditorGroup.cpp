#include "app/EditorGroup.h"

#include "app/AppRoot.h"
#include "app/Router.h"
#include "core/LocaleController.h"
#include "platform/AudioPlayer.h"

namespace parlonix {

EditorGroup::EditorGroup(AppRoot &root) : m_root(root) {}

ShareLinks *EditorGroup::shareLinks() { return m_root.shareLinks(); }
ExportFlow *EditorGroup::exportFlow() { return m_root.exportFlow(); }
MeetingTools *EditorGroup::meetingTools() { return m_root.meetingTools(); }
ToastController *EditorGroup::toasts() { return m_root.toasts(); }
DialogService *EditorGroup::dialogs() { return m_root.dialogs(); }
AuthController &EditorGroup::session() { return *m_root.authController(); }
TranscriptCache &EditorGroup::transcriptCache() { return *m_root.transcriptCache(); }
TranscriptsApi &EditorGroup::transcriptsApi() { return m_root.transcriptsApi(); }
GptApi &EditorGroup::gptApi() { return m_root.gptApi(); }
Clipboard &EditorGroup::clipboard() { return *m_root.platform().clipboard; }
UrlOpener &EditorGroup::urls() { return *m_root.platform().urls; }
Navigator &EditorGroup::navigator() { return *m_root.router(); }
std::unique_ptr<AudioPlayer> EditorGroup::makePlayer() {
    return m_root.platform().makePlayer ? m_root.platform().makePlayer() : nullptr;
}

} // namespace parlonix
