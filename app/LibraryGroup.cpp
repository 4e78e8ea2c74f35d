/*
 * Forwards the library screen's accessors to the root. The models, flows and controllers come back
 * as pointers made on first use, while the session, APIs, cache, URL opener and navigator come
 * back as references.
 */
#include "app/LibraryGroup.h"

#include "app/AppRoot.h"
#include "app/Router.h"
#include "platform/UrlOpener.h"

namespace parlonix {

LibraryController *LibraryGroup::controller() { return m_root.libraryController(); }
LibraryFilters *LibraryGroup::filters() { return m_root.libraryFilters(); }
FilteredLibraryModel *LibraryGroup::filtered() { return m_root.filteredLibrary(); }
FoldersModel *LibraryGroup::folders() { return m_root.folders(); }
TagsModel *LibraryGroup::tags() { return m_root.tags(); }
ExportFlow *LibraryGroup::exportFlow() { return m_root.exportFlow(); }
UploadFlow *LibraryGroup::uploadFlow() { return m_root.uploadFlow(); }
UploadDialogController *LibraryGroup::uploadDialog() { return m_root.uploadDialog(); }
PreviewController *LibraryGroup::preview() { return m_root.preview(); }
ToastController *LibraryGroup::toasts() { return m_root.toasts(); }
DialogService *LibraryGroup::dialogs() { return m_root.dialogs(); }

// The session and the transcript cache are references to objects the root owns, valid as long as
// the root.
AuthController &LibraryGroup::session() { return *m_root.authController(); }
TranscriptsApi &LibraryGroup::transcriptsApi() { return m_root.transcriptsApi(); }
TranscriptCache &LibraryGroup::transcriptCache() { return *m_root.transcriptCache(); }
FoldersApi &LibraryGroup::foldersApi() { return m_root.foldersApi(); }
TagsApi &LibraryGroup::tagsApi() { return m_root.tagsApi(); }
UrlOpener &LibraryGroup::urls() { return *m_root.platform().urls; }
// The router serves as the navigator, and asking for it makes the router if the root has none yet.
Navigator &LibraryGroup::navigator() { return *m_root.router(); }

} // namespace parlonix
