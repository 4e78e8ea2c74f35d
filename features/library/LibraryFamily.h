#pragma once

#include "data/library/FilteredLibraryModel.h"
#include "data/library/FoldersModel.h"
#include "data/library/LibraryController.h"
#include "data/library/LibraryFilters.h"
#include "data/library/TagsModel.h"
#include "features/library/export/ExportFlow.h"
#include "features/library/upload/PreviewController.h"
#include "features/library/upload/UploadDialogController.h"
#include "features/library/upload/UploadFlow.h"
#include "shared/DialogService.h"
#include "shared/ToastController.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace parlonix {

class AuthController;
class FoldersApi;
class Navigator;
class TagsApi;
class TranscriptCache;
class TranscriptsApi;
class UrlOpener;

// Everything the library's screens and flows reach: the signed-in user's library with its
// filters, folders and tags, the export and upload flows, the shared preview player, and the
// window's notices and dialogs. The application root implements it (each object is made on first
// use and lives as long as the root) and hands it to the library screen, so the screen and its
// controllers never see the rest of the application.
class LibraryFamily : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application root supplies the library family.")
    // Every loaded recording, the filter cells and the recordings that pass them.
    Q_PROPERTY(parlonix::LibraryController *controller READ controller CONSTANT)
    Q_PROPERTY(parlonix::LibraryFilters *filters READ filters CONSTANT)
    Q_PROPERTY(parlonix::FilteredLibraryModel *filtered READ filtered CONSTANT)
    Q_PROPERTY(parlonix::FoldersModel *folders READ folders CONSTANT)
    Q_PROPERTY(parlonix::TagsModel *tags READ tags CONSTANT)
    // Saving a transcript to a file, getting a media file in, and the one player of the rows.
    Q_PROPERTY(parlonix::ExportFlow *exportFlow READ exportFlow CONSTANT)
    Q_PROPERTY(parlonix::UploadFlow *uploadFlow READ uploadFlow CONSTANT)
    Q_PROPERTY(parlonix::UploadDialogController *uploadDialog READ uploadDialog CONSTANT)
    Q_PROPERTY(parlonix::PreviewController *preview READ preview CONSTANT)
    Q_PROPERTY(parlonix::ToastController *toasts READ toasts CONSTANT)
    Q_PROPERTY(parlonix::DialogService *dialogs READ dialogs CONSTANT)
public:
    using QObject::QObject;

    virtual LibraryController *controller() = 0;
    virtual LibraryFilters *filters() = 0;
    virtual FilteredLibraryModel *filtered() = 0;
    virtual FoldersModel *folders() = 0;
    virtual TagsModel *tags() = 0;
    virtual ExportFlow *exportFlow() = 0;
    virtual UploadFlow *uploadFlow() = 0;
    virtual UploadDialogController *uploadDialog() = 0;
    virtual PreviewController *preview() = 0;
    virtual ToastController *toasts() = 0;
    virtual DialogService *dialogs() = 0;

    // For the flows in C++: the session (nothing is sent while nobody is signed in), the
    // service's endpoints, the default browser and the way to the editor.
    virtual AuthController &session() = 0;
    virtual TranscriptsApi &transcriptsApi() = 0;
    // The editor's kept details: a rename from the library drops the old title from it, and the
    // rows still being transcribed are looked at again through it.
    virtual TranscriptCache &transcriptCache() = 0;
    virtual FoldersApi &foldersApi() = 0;
    virtual TagsApi &tagsApi() = 0;
    virtual UrlOpener &urls() = 0;
    virtual Navigator &navigator() = 0;

Q_SIGNALS:
    // The UI language changed: texts made in C++ are made again.
    void uiLanguageChanged();
};

} // namespace parlonix
