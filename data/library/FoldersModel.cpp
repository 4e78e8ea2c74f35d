/*
 * Holds the signed-in user's folders as a flat list model for views, and as a list of maps for the
 * folder strip. When takeSubject accepts a subject, setSubject clears the list and starts a load
 * through reloadUserList. The loaded folders arrive through setFolders, which resets the model and
 * emits foldersChanged.
 */
#include "data/library/FoldersModel.h"

#include "data/api/FoldersApi.h"
#include "data/library/UserListLoad.h"

namespace parlonix {

FoldersModel::FoldersModel(FoldersApi &api, QObject *parent) : QAbstractListModel(parent), m_api(api) {}

void FoldersModel::setSubject(const std::optional<QString> &sub) {
    // Only when takeSubject returns true are the folders cleared and a load started, so the
    // previous user's folders are gone before the new ones load.
    if (!takeSubject(m_load, sub)) return;
    setFolders({});
    invalidate();
}

// Starts the load and drops the returned task without awaiting it. The result reaches the model
// through the callback given to reloadUserList.
void FoldersModel::invalidate() { [[maybe_unused]] auto task = reload(); }

QCoro::Task<void> FoldersModel::reload() {
    return reloadUserList(
        this, m_load, "folders", [this] { return m_api.load(); },
        [this](QList<Folder> loaded) { setFolders(std::move(loaded)); });
}

void FoldersModel::setFolders(QList<Folder> folders) {
    // An equal list causes no reset and no signal, so views are not rebuilt for nothing.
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
    // A flat list: only the invisible root has rows.
    return parent.isValid() ? 0 : static_cast<int>(m_folders.size());
}

QVariant FoldersModel::data(const QModelIndex &index, int role) const {
    // Rejects any index that is invalid or has a parent before the row is used to read m_folders.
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

} // namespace parlonix
