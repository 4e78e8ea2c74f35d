/*
 * FolderTagActions runs the same folder flows as FolderActions, reaching the API and models
 * through the application root instead. ManageTagsSession is one tag dialog: setRoot takes a
 * snapshot of the tag list, and the selection is an ordered list of tag ids without duplicates.
 * quickCreate adds a new tag to that snapshot and selects it. save sends the whole selection for
 * the recording, emits saved, and then reloads the library and the tag counts. The m_saving flag
 * lets only one save run at a time.
 */
#include "features/library/FolderTagActions.h"

#include "core/AppRoot.h"
#include "data/api/FoldersApi.h"

namespace parlonix {

bool FolderTagActions::submitFolderName(const QString &name) {
    // Without a root there is no notice channel, so the dialog simply stays open.
    if (!m_root) return false;
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty()) {
        m_root->toasts()->error(qtTrId("pleaseEnterAFolderName"), qtTrId("validationError"));
        return false;
    }
    if (!m_root->authController()->authSub()) return false;
    [[maybe_unused]] auto task = createFolder(trimmed);
    return true;
}

QCoro::Task<void> FolderTagActions::createFolder(QString name) {
    QPointer<AppRoot> root = m_root;
    if (!root || !root->authController()->authSub()) co_return;
    ToastController *toasts = root->toasts();
    try {
        co_await root->foldersApi().create(name);
    } catch (...) {
        if (root) toasts->failure(std::current_exception(), qtTrId("error"));
        co_return;
    }
    if (!root) co_return;
    root->folders()->invalidate();
    toasts->success(qtTrId("folderCreatedSuccessfully"), qtTrId("success"));
}

void FolderTagActions::moveTo(const QVariant &folderId, const QString &recordId) {
    // As in the folder-only flow, a null or empty id means the root.
    const QString id = folderId.isNull() ? QString() : folderId.toString();
    [[maybe_unused]] auto task =
        moveTranscript(id.isEmpty() ? std::nullopt : std::optional<QString>(id), recordId);
}

QCoro::Task<void> FolderTagActions::moveTranscript(std::optional<QString> folderId, QString recordId) {
    QPointer<AppRoot> root = m_root;
    if (!root || !root->authController()->authSub()) co_return;
    ToastController *toasts = root->toasts();
    try {
        co_await root->foldersApi().moveTranscript(folderId, recordId);
        // A failed library reload is reported as an error even though the move already succeeded.
        if (root) co_await root->library()->refresh();
    } catch (...) {
        if (root) toasts->failure(std::current_exception(), qtTrId("error"));
        co_return;
    }
    if (!root) co_return;
    root->folders()->invalidate(); // the counts changed
    toasts->success(qtTrId("fileMovedSuccessfully"), qtTrId("success"));
}

void ManageTagsSession::setRoot(AppRoot *root) {
    if (root == m_root) return;
    m_root = root;
    // The list as loaded when the dialog opens; not reloaded while it is open.
    m_tags = m_root ? m_root->tags()->tags() : QList<Tag>();
    Q_EMIT rootChanged();
    Q_EMIT tagsChanged();
}

void ManageTagsSession::setInitialTagIds(const QStringList &ids) {
    // [a, b, a] becomes [a, b]. The comparison depends on order, so [b, a] against [a, b] still
    // emits.
    QStringList unique = ids;
    unique.removeDuplicates();
    if (unique == m_selected) return;
    m_selected = unique;
    Q_EMIT selectionChanged();
}

// Rows are plain maps so that QML can read each tag's id, name, colour and count.
QVariantList ManageTagsSession::tagRows() const {
    QVariantList rows;
    for (const Tag &t : m_tags)
        rows.append(QVariantMap{{QStringLiteral("id"), t.id},
                                {QStringLiteral("name"), t.name},
                                {QStringLiteral("color"), t.displayColor()},
                                {QStringLiteral("fileCount"), t.fileCount}});
    return rows;
}

void ManageTagsSession::setSelected(const QString &tagId, bool selected) {
    // Selecting an id that is already selected, or clearing one that is not, changes nothing and
    // emits nothing. New picks are appended at the end.
    const bool has = m_selected.contains(tagId);
    if (selected == has) return;
    if (selected)
        m_selected.append(tagId);
    else
        m_selected.removeAll(tagId);
    Q_EMIT selectionChanged();
}

void ManageTagsSession::setSaving(bool saving) {
    if (saving == m_saving) return;
    m_saving = saving;
    Q_EMIT savingChanged();
}

QCoro::Task<void> ManageTagsSession::quickCreate(QString name) {
    QPointer<AppRoot> root = m_root;
    if (!root) co_return;
    const QString trimmed = name.trimmed();
    ToastController *toasts = root->toasts();
    // A blank name is rejected with a notice before the sign-in check, so it is reported even when
    // nobody is signed in.
    if (trimmed.isEmpty()) {
        toasts->error(qtTrId("nameIsRequired"), qtTrId("validationError"));
        co_return;
    }
    if (!root->authController()->authSub()) co_return;
    QPointer<ManageTagsSession> self(this);
    std::optional<QString> id;
    try {
        id = co_await root->tagsApi().create(trimmed);
    } catch (...) {
        if (root) toasts->failure(std::current_exception(), qtTrId("error"));
        co_return;
    }
    if (!root) co_return;
    root->tags()->invalidate();
    // Without a returned id, the tag is not added locally and the success notice still shows. It
    // appears only after the tag list reloads.
    if (id && self) {
        // The local row has just the id and the name, and the rest keeps Tag's defaults until the
        // snapshot is taken again.
        Tag tag;
        tag.id = *id;
        tag.name = trimmed;
        self->m_tags.append(tag);
        Q_EMIT self->tagsChanged();
        self->setSelected(*id, true);
        Q_EMIT self->created();
    }
    toasts->success(qtTrId("tagCreatedSuccessfully"), qtTrId("success"));
}

void ManageTagsSession::startQuickCreate(const QString &name) {
    [[maybe_unused]] auto task = quickCreate(name);
}

QCoro::Task<void> ManageTagsSession::save() {
    QPointer<AppRoot> root = m_root;
    // A second save started while one is under way returns at once.
    if (!root || !root->authController()->authSub() || m_saving) co_return;
    QPointer<ManageTagsSession> self(this);
    ToastController *toasts = root->toasts();
    setSaving(true);
    try {
        co_await root->tagsApi().setForTranscript(m_selected, m_recordId);
    } catch (...) {
        // Saving is cleared so the user can retry, and the dialog stays open.
        if (self) self->setSaving(false);
        if (root) toasts->failure(std::current_exception(), qtTrId("error"));
        co_return;
    }
    if (self) {
        self->setSaving(false);
        Q_EMIT self->saved(); // the dialog closes
    }
    if (!root) co_return;
    // The dialog may already be gone here, so the remaining steps depend only on the root.
    co_await root->library()->refresh();
    if (!root) co_return;
    root->tags()->invalidate(); // the counts changed
    toasts->success(qtTrId("fileTagsUpdated"), qtTrId("success"));
}

void ManageTagsSession::startSave() { [[maybe_unused]] auto task = save(); }

} // namespace parlonix
