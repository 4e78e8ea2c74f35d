/*
 * Holds the manage-tags dialog's working copy of the tag list and the ticked tag ids for
 * m_recordId, and runs the create and save requests as coroutines. setFamily takes a snapshot of
 * the family's tags, setInitialTagIds seeds the ticks, quickCreate appends a new tag to the
 * snapshot and ticks it, and save sends the ticks and then refreshes the library. Both coroutines
 * check the family and the session again through QPointers after awaiting, since the dialog can
 * close while a request is pending.
 */
#include "features/library/ManageTagsSession.h"

#include "core/AppLocalizations.h"
#include "data/api/TagsApi.h"
#include "data/auth/AuthController.h"
#include "features/library/LibraryFamily.h"

namespace parlonix {

void ManageTagsSession::setFamily(LibraryFamily *family) {
    if (family == m_family) return;
    m_family = family;
    // The list as loaded when the dialog opens; not reloaded while it is open.
    m_tags = m_family ? m_family->tags()->tags() : QList<Tag>();
    Q_EMIT familyChanged();
    Q_EMIT tagsChanged();
}

QString ManageTagsSession::headingText(const QString &fileName) const {
    // The file name fills the {tags} placeholder of the translated line.
    return AppLocalizations::substitute(qtTrId("setTagsForFile"), u"{tags}", fileName);
}

void ManageTagsSession::setInitialTagIds(const QStringList &ids) {
    // Duplicates are dropped and first occurrences kept, so [a, b, a] becomes [a, b] and equals an
    // existing [a, b] without a signal.
    QStringList unique = ids;
    unique.removeDuplicates();
    if (unique == m_selected) return;
    m_selected = unique;
    Q_EMIT selectionChanged();
}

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
    const bool has = m_selected.contains(tagId);
    // Ticking a ticked id, or unticking an unticked one, changes nothing and emits nothing.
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
    QPointer<LibraryFamily> family = m_family;
    if (!family) co_return;
    const QString trimmed = name.trimmed();
    ToastController *toasts = family->toasts();
    // A name of only spaces is refused before the sign-in check, so the notice shows even when
    // signed out.
    if (trimmed.isEmpty()) {
        toasts->error(qtTrId("nameIsRequired"), qtTrId("validationError"));
        co_return;
    }
    if (!family->session().authSub()) co_return;
    QPointer<ManageTagsSession> self(this);
    std::optional<QString> id;
    try {
        id = co_await family->tagsApi().create(trimmed);
    } catch (...) {
        if (family) toasts->failure(std::current_exception(), qtTrId("error"));
        co_return;
    }
    if (!family) co_return;
    // The shared tag list is invalidated so other views reload it; the dialog keeps its snapshot
    // and adds the new tag itself.
    family->tags()->invalidate();
    // Without an id from the service nothing is added or ticked, but the success notice still
    // shows.
    if (id && self) {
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
    QPointer<LibraryFamily> family = m_family;
    // m_saving blocks a second save while one is in flight.
    if (!family || !family->session().authSub() || m_saving) co_return;
    QPointer<ManageTagsSession> self(this);
    ToastController *toasts = family->toasts();
    setSaving(true);
    try {
        co_await family->tagsApi().setForTranscript(m_selected, m_recordId);
    } catch (...) {
        if (self) self->setSaving(false);
        if (family) toasts->failure(std::current_exception(), qtTrId("error"));
        co_return;
    }
    if (self) {
        self->setSaving(false);
        Q_EMIT self->saved(); // the dialog closes
    }
    if (!family) co_return;
    // The library refresh runs after the dialog has already been told to close.
    co_await family->controller()->refresh();
    if (!family) co_return;
    family->tags()->invalidate(); // the counts changed
    toasts->success(qtTrId("fileTagsUpdated"), qtTrId("success"));
}

void ManageTagsSession::startSave() { [[maybe_unused]] auto task = save(); }

} // namespace parlonix
