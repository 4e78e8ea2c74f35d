/*
 * Exposes the signed-in user's tags as a flat list model. Loading goes through reloadUserList with
 * the shared UserListLoad state, and tag ids are turned into chip maps for QML.
 */
#include "data/library/TagsModel.h"

#include "data/api/FoldersApi.h"
#include "data/library/UserListLoad.h"

#include <algorithm>

namespace parlonix {

TagsModel::TagsModel(TagsApi &api, QObject *parent) : QAbstractListModel(parent), m_api(api) {}

void TagsModel::setSubject(const std::optional<QString> &sub) {
    // When takeSubject reports no change, nothing is cleared or requested.
    if (!takeSubject(m_load, sub)) return;
    // The previous user's tags leave the view before the new load starts.
    setTags({});
    invalidate();
}

// The reload runs without being awaited. Its progress and failure show through m_load and
// statusChanged.
void TagsModel::invalidate() { [[maybe_unused]] auto task = reload(); }

QCoro::Task<void> TagsModel::reload() {
    return reloadUserList(
        this, m_load, "tags", [this] { return m_api.load(); },
        [this](QList<Tag> loaded) { setTags(std::move(loaded)); });
}

void TagsModel::setTags(QList<Tag> tags) {
    // An equal list causes no reset or signal, so views keep their selection and scroll position.
    if (tags == m_tags) return;
    beginResetModel();
    m_tags = std::move(tags);
    endResetModel();
    Q_EMIT tagsChanged();
}

QVariantList TagsModel::chipsFor(const QStringList &tagIds) const {
    QVariantList chips;
    for (const QString &id : tagIds) {
        // Each id is looked up linearly and chips follow the order of tagIds, so a repeated id
        // yields a repeated chip.
        const auto it = std::find_if(m_tags.begin(), m_tags.end(), [&](const Tag &t) { return t.id == id; });
        if (it == m_tags.end()) continue;
        chips.append(QVariantMap{{QStringLiteral("id"), it->id},
                                 {QStringLiteral("name"), it->name},
                                 {QStringLiteral("color"), it->displayColor()}});
    }
    return chips;
}

int TagsModel::rowCount(const QModelIndex &parent) const {
    // The list is flat: a valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(m_tags.size());
}

QVariant TagsModel::data(const QModelIndex &index, int role) const {
    // An invalid index, or one from another model, returns an empty QVariant.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const Tag &t = m_tags.at(index.row());
    switch (role) {
    // DisplayRole and NameRole both return the tag's name.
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
