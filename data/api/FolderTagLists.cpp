/*
 * Keeps the signed-in user's folders and tags as flat Qt list models for QML. Each model holds a
 * UserListLoad. setSubject passes through takeSubject, clears the list and starts a reload. Every
 * reload runs the shared reloadUserList coroutine, which calls the API, keeps the loading and
 * failed flags and hands the answer to setFolders or setTags. Those setters reset the model only
 * when the list differs. The tag model also turns a recording's tag ids into chip maps and trims a
 * chip list to the room it has.
 */
#include "data/api/FolderTagLists.h"

#include "data/api/FoldersApi.h"

#include <QPointer>
#include <algorithm>
#include <exception>

namespace parlonix {

namespace {

// Starts over for another user (or at first use): the old list goes at once, the new one loads.
bool takeSubject(UserListLoad &load, const std::optional<QString> &sub) {
    // Setting the same subject again after the first call changes nothing. The first call always
    // goes on, even with no subject, so an empty list still gets its status signal.
    if (load.started && sub == load.sub) return false;
    load.started = true;
    load.sub = sub;
    return true;
}

// Loads a per-user list into its model: no request while nobody is signed in, the loading and
// failed flags around the request, and the answer dropped when the model went or a newer load
// started meanwhile. A failure leaves the list empty and the model failed.
template <typename Model, typename Request, typename Apply>
QCoro::Task<void> reloadUserList(Model *model, UserListLoad &load, const char *what, Request request,
                                 Apply apply) {
    // Bumping the generation first makes any load still in flight stale. For example, load 3,
    // answering after load 4 started, sees 4 and drops its answer.
    const quint64 generation = ++load.generation;
    // While signed out, the flags are cleared and no request is made; the bump above still voids
    // older loads.
    if (!load.sub) {
        load.loading = false;
        load.failed = false;
        Q_EMIT model->statusChanged();
        co_return;
    }
    // The model may be destroyed while the request is awaited; the QPointer reveals that
    // afterwards.
    QPointer<Model> self(model);
    load.loading = true;
    load.failed = false;
    Q_EMIT model->statusChanged();
    // The answer is wrapped in an optional so that an absent value, not an empty list, marks a
    // failure.
    std::optional<decltype(co_await request())> loaded;
    try {
        loaded = co_await request();
    } catch (const std::exception &e) {
        // The failure is only logged here; the failed flag carries it to the view.
        qInfo("The %s did not load: %s", what, e.what());
    }
    if (!self || generation != load.generation) co_return;
    load.loading = false;
    load.failed = !loaded.has_value();
    // On failure the default value, an empty list, replaces the previous one.
    apply(std::move(loaded).value_or(typename decltype(loaded)::value_type()));
    Q_EMIT model->statusChanged();
}

} // namespace

FoldersModel::FoldersModel(FoldersApi &api, QObject *parent) : QAbstractListModel(parent), m_api(api) {}

void FoldersModel::setSubject(const std::optional<QString> &sub) {
    if (!takeSubject(m_load, sub)) return;
    setFolders({});
    invalidate();
}

// The returned task is not awaited; the result arrives through setFolders and statusChanged.
void FoldersModel::invalidate() { [[maybe_unused]] auto task = reload(); }

QCoro::Task<void> FoldersModel::reload() {
    return reloadUserList(
        this, m_load, "folders", [this] { return m_api.load(); },
        [this](QList<Folder> loaded) { setFolders(std::move(loaded)); });
}

void FoldersModel::setFolders(QList<Folder> folders) {
    // An equal list skips the reset, so views keep their state and no foldersChanged fires.
    if (folders == m_folders) return;
    beginResetModel();
    m_folders = std::move(folders);
    endResetModel();
    Q_EMIT foldersChanged();
}

QVariantList FoldersModel::strip() const {
    QVariantList chips;
    for (const Folder &f : stripFolders(m_folders)) {
        chips.append(QVariantMap{{QStringLiteral("id"), f.id},
                                 {QStringLiteral("name"), f.name},
                                 {QStringLiteral("color"), f.displayColor()},
                                 {QStringLiteral("fileCount"), f.fileCount},
                                 {QStringLiteral("shared"), f.isShared()}});
    }
    return chips;
}

int FoldersModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_folders.size());
}

QVariant FoldersModel::data(const QModelIndex &index, int role) const {
    // Invalid indexes and child indexes of this flat list give an empty variant.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const Folder &f = m_folders.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case NameRole:
        return f.name;
    case IdRole:
        return f.id;
    case ColorRole:
        return f.displayColor();
    case FileCountRole:
        return f.fileCount;
    case SharedRole:
        return f.isShared();
    case IsRootRole:
        return f.isRoot();
    default:
        return {};
    }
}

QHash<int, QByteArray> FoldersModel::roleNames() const {
    return {{IdRole, "folderId"},         {NameRole, "name"},     {ColorRole, "color"},
            {FileCountRole, "fileCount"}, {SharedRole, "shared"}, {IsRootRole, "isRoot"}};
}

TagsModel::TagsModel(TagsApi &api, QObject *parent) : QAbstractListModel(parent), m_api(api) {}

void TagsModel::setSubject(const std::optional<QString> &sub) {
    if (!takeSubject(m_load, sub)) return;
    setTags({});
    invalidate();
}

void TagsModel::invalidate() { [[maybe_unused]] auto task = reload(); }

QCoro::Task<void> TagsModel::reload() {
    return reloadUserList(
        this, m_load, "tags", [this] { return m_api.load(); },
        [this](QList<Tag> loaded) { setTags(std::move(loaded)); });
}

void TagsModel::setTags(QList<Tag> tags) {
    if (tags == m_tags) return;
    beginResetModel();
    m_tags = std::move(tags);
    endResetModel();
    Q_EMIT tagsChanged();
}

QVariantList TagsModel::chipsFor(const QStringList &tagIds) const {
    QVariantList chips;
    for (const QString &id : tagIds) {
        // A linear search for each id: ids with no loaded tag are skipped, and a repeated id gives
        // a repeated chip.
        const auto it = std::find_if(m_tags.begin(), m_tags.end(), [&](const Tag &t) { return t.id == id; });
        if (it == m_tags.end()) continue;
        chips.append(QVariantMap{{QStringLiteral("id"), it->id},
                                 {QStringLiteral("name"), it->name},
                                 {QStringLiteral("color"), it->displayColor()}});
    }
    return chips;
}

QVariantMap TagsModel::chipStripFor(const QStringList &tagIds, int room) const {
    return chipStrip(chipsFor(tagIds), room);
}

QVariantMap TagsModel::chipStrip(const QVariantList &chips, int room) {
    // A room below 1 counts as 1. With 5 chips and room 3, 2 chips show and the last slot becomes
    // "+3". With 3 chips and room 3, all show and more is empty.
    room = std::max(room, 1);
    const qsizetype shown = chips.size() <= room ? chips.size() : room - 1;
    const qsizetype rest = chips.size() - shown;
    return {{QStringLiteral("chips"), chips.mid(0, shown)},
            {QStringLiteral("more"), rest > 0 ? QStringLiteral("+%1").arg(rest) : QString()}};
}

int TagsModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_tags.size());
}

QVariant TagsModel::data(const QModelIndex &index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const Tag &t = m_tags.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case NameRole:
        return t.name;
    case IdRole:
        return t.id;
    case ColorRole:
        return t.displayColor();
    case FileCountRole:
        return t.fileCount;
    default:
        return {};
    }
}

QHash<int, QByteArray> TagsModel::roleNames() const {
    return {{IdRole, "tagId"}, {NameRole, "name"}, {ColorRole, "color"}, {FileCountRole, "fileCount"}};
}

} // namespace parlonix
