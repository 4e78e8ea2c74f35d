#include "data/api/FolderTagLists.h"

#include "data/api/FoldersApi.h"

#include <QPointer>
#include <algorithm>
#include <exception>

namespace parlonix {

FoldersModel::FoldersModel(FoldersApi &api, QObject *parent) : QAbstractListModel(parent), m_api(api) {}

void FoldersModel::setSubject(const std::optional<QString> &sub) {
    if (m_started && sub == m_sub) return;
    m_started = true;
    m_sub = sub;
    setFolders({});
    invalidate();
}

void FoldersModel::invalidate() { [[maybe_unused]] auto task = reload(); }

QCoro::Task<void> FoldersModel::reload() {
    const quint64 generation = ++m_generation;
    if (!m_sub) {
        m_loading = false;
        m_failed = false;
        Q_EMIT statusChanged();
        co_return;
    }
    QPointer<FoldersModel> self(this);
    m_loading = true;
    m_failed = false;
    Q_EMIT statusChanged();
    std::optional<QList<Folder>> loaded;
    try {
        loaded = co_await m_api.load();
    } catch (const std::exception &e) {
        qInfo("The folders did not load: %s", e.what());
    }
    if (!self || generation != m_generation) co_return;
    m_loading = false;
    m_failed = !loaded.has_value();
    setFolders(loaded.value_or(QList<Folder>()));
    Q_EMIT statusChanged();
}

void FoldersModel::setFolders(QList<Folder> folders) {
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
    if (m_started && sub == m_sub) return;
    m_started = true;
    m_sub = sub;
    setTags({});
    invalidate();
}

void TagsModel::invalidate() { [[maybe_unused]] auto task = reload(); }

QCoro::Task<void> TagsModel::reload() {
    const quint64 generation = ++m_generation;
    if (!m_sub) {
        m_loading = false;
        m_failed = false;
        Q_EMIT statusChanged();
        co_return;
    }
    QPointer<TagsModel> self(this);
    m_loading = true;
    m_failed = false;
    Q_EMIT statusChanged();
    std::optional<QList<Tag>> loaded;
    try {
        loaded = co_await m_api.load();
    } catch (const std::exception &e) {
        qInfo("The tags did not load: %s", e.what());
    }
    if (!self || generation != m_generation) co_return;
    m_loading = false;
    m_failed = !loaded.has_value();
    setTags(loaded.value_or(QList<Tag>()));
    Q_EMIT statusChanged();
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
        const auto it = std::find_if(m_tags.begin(), m_tags.end(), [&](const Tag &t) { return t.id == id; });
        if (it == m_tags.end()) continue;
        chips.append(QVariantMap{{QStringLiteral("id"), it->id},
                                 {QStringLiteral("name"), it->name},
                                 {QStringLiteral("color"), it->displayColor()}});
    }
    return chips;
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
