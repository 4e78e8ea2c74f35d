#pragma once

#include "features/library/LibraryFamily.h"

namespace parlonix {

class AppRoot;

// The library family of the root (`AppRoot.library`): each object comes from the root, which
// makes it on first use.
class LibraryGroup final : public LibraryFamily {
    Q_OBJECT
public:
    explicit LibraryGroup(AppRoot &root) : m_root(root) {}

    LibraryController *controller() override;
    LibraryFilters *filters() override;
    FilteredLibraryModel *filtered() override;
    FoldersModel *folders() override;
    TagsModel *tags() override;
    ExportFlow *exportFlow() override;
    UploadFlow *uploadFlow() override;
    UploadDialogController *uploadDialog() override;
    PreviewController *preview() override;
    ToastController *toasts() override;
    DialogService *dialogs() override;

    AuthController &session() override;
    TranscriptsApi &transcriptsApi() override;
    TranscriptCache &transcriptCache() override;
    FoldersApi &foldersApi() override;
    TagsApi &tagsApi() override;
    UrlOpener &urls() override;
    Navigator &navigator() override;

private:
    AppRoot &m_root;
};

} // namespace parlonix
