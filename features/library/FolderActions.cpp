/*
 * Runs the create-folder and move-to-folder flows against the library family held in m_family.
 * Each flow copies that pointer into a local QPointer before awaiting, then checks it again after
 * every await, because the family can go away meanwhile. On success it invalidates the folders
 * model and shows a notice. On failure it reports the exception as an error notice.
 */
#include "features/library/FolderActions.h"

#include "core/AppLocalizations.h"
#include "data/api/FoldersApi.h"
#include "data/auth/AuthController.h"
#include "features/library/LibraryFamily.h"

namespace parlonix {

QString FolderActions::movingText(const QString &fileName) const {
    return AppLocalizations::substitute(qtTrId("movingFile"), u"{file}", fileName);
}

// Returns false without a notice while nobody is signed in, so the dialog stays open.
bool FolderActions::submitFolderName(const QString &name) {
    if (!m_family) return false;
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty()) {
        m_family->toasts()->error(qtTrId("pleaseEnterAFolderName"), qtTrId("validationError"));
        return false;
    }
    if (!m_family->session().authSub()) return false;
    [[maybe_unused]] auto task = createFolder(trimmed);
    return true;
}

QCoro::Task<void> FolderActions::createFolder(QString name) {
    QPointer<LibraryFamily> family = m_family;
    if (!family || !family->session().authSub()) co_return;
    ToastController *toasts = family->toasts();
    try {
        co_await family->foldersApi().create(name);
    } catch (...) {
        if (family) toasts->failure(std::current_exception(), qtTrId("error"));
        co_return;
    }
    if (!family) co_return;
    family->folders()->invalidate();
    toasts->success(qtTrId("folderCreatedSuccessfully"), qtTrId("success"));
}

void FolderActions::moveTo(const QVariant &folderId, const QString &recordId) {
    // A null variant and an empty string both move the recording to the root.
    const QString id = folderId.isNull() ? QString() : folderId.toString();
    [[maybe_unused]] auto task =
        moveTranscript(id.isEmpty() ? std::nullopt : std::optional<QString>(id), recordId);
}

QCoro::Task<void> FolderActions::moveTranscript(std::optional<QString> folderId, QString recordId) {
    QPointer<LibraryFamily> family = m_family;
    if (!family || !family->session().authSub()) co_return;
    ToastController *toasts = family->toasts();
    try {
        co_await family->foldersApi().moveTranscript(folderId, recordId);
        // The library reloads before the folder counts are invalidated. A failed reload is
        // reported like a failed move, even though the move itself went through.
        if (family) co_await family->controller()->refresh();
    } catch (...) {
        if (family) toasts->failure(std::current_exception(), qtTrId("error"));
        co_return;
    }
    if (!family) co_return;
    family->folders()->invalidate(); // the counts changed
    toasts->success(qtTrId("fileMovedSuccessfully"), qtTrId("success"));
}

} // namespace parlonix
