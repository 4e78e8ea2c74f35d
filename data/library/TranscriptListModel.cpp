/*
 * Holds the transcript rows that Qt views and QML show. setItems compares a new list with the one
 * held and sends the narrowest change it can: rows added at the end, rows removed, rows changed in
 * place, or else a full reset. data turns each role into a field of the row's item or a text made
 * from it. countChanged fires whenever the number of rows moves.
 */
#include "data/library/TranscriptListModel.h"

#include <algorithm>

namespace parlonix {

TranscriptListModel::TranscriptListModel(QObject *parent) : QAbstractListModel(parent) {}

namespace {
// True when `smaller` is `larger` with some elements left out (order kept).
bool isSubsequence(const QList<TranscriptListItem> &smaller, const QList<TranscriptListItem> &larger) {
    // Greedy match: each element of `larger` can use up at most the next unmatched element of
    // `smaller`. An empty `smaller` is always true.
    qsizetype j = 0;
    for (qsizetype i = 0; i < larger.size() && j < smaller.size(); ++i)
        if (larger[i] == smaller[j]) ++j;
    return j == smaller.size();
}
} // namespace

void TranscriptListModel::setItems(QList<TranscriptListItem> items) {
    if (items == m_items) return;
    const qsizetype oldSize = m_items.size();
    // Reading `items` from its begin is in range because it is longer. This checks that the old
    // list is its prefix: old [A,B] with new [A,B,C] inserts row 2 only.
    if (items.size() > oldSize && std::equal(m_items.begin(), m_items.end(), items.begin())) {
        beginInsertRows({}, static_cast<int>(oldSize), static_cast<int>(items.size() - 1));
        m_items = std::move(items);
        endInsertRows();
    } else if (items.size() < oldSize && isSubsequence(items, m_items)) {
        // Drop the rows that are gone, from the end so earlier rows keep their numbers.
        qsizetype j = items.size() - 1;
        for (qsizetype i = oldSize - 1; i >= 0; --i) {
            // Kept rows are matched from the back and each unmatched row is removed alone. Old
            // [A,B,C,D] with new [B,D] removes C at row 2, then A at row 0.
            if (j >= 0 && m_items[i] == items[j]) {
                --j;
                continue;
            }
            beginRemoveRows({}, static_cast<int>(i), static_cast<int>(i));
            m_items.removeAt(i);
            endRemoveRows();
        }
    } else if (items.size() == oldSize &&
               std::equal(m_items.begin(), m_items.end(), items.begin(),
                          [](const TranscriptListItem &a, const TranscriptListItem &b) {
                              // Only the ids must match here, so rows whose other fields differ
                              // are updated without moving.
                              return a.recordId == b.recordId;
                          })) {
        // The same recordings: only the rows that changed are told (a status, a title).
        for (qsizetype i = 0; i < oldSize; ++i) {
            if (m_items[i] == items[i]) continue;
            m_items[i] = std::move(items[i]);
            const QModelIndex at = index(static_cast<int>(i));
            Q_EMIT dataChanged(at, at);
        }
    } else {
        // A reorder, a mix of added and removed rows, or other ids at the same size all end up
        // here.
        beginResetModel();
        m_items = std::move(items);
        endResetModel();
    }
    // The in-place branch keeps the size, so it never signals a new count.
    if (m_items.size() != oldSize) Q_EMIT countChanged();
}

std::optional<TranscriptListItem> TranscriptListModel::find(const QString &recordId) const {
    for (const TranscriptListItem &item : m_items)
        if (item.recordId == recordId) return item;
    return std::nullopt;
}

int TranscriptListModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_items.size());
}

QVariant TranscriptListModel::data(const QModelIndex &index, int role) const {
    // An invalid index or one from another model yields an empty QVariant.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const TranscriptListItem &item = m_items.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case FileNameRole:
        return item.fileName;
    case RecordIdRole:
        return item.recordId;
    case DateTextRole:
        return libraryDateText(item.createdAt);
    case DurationLabelRole:
        return item.durationLabel();
    case InFolderRole:
        return item.inFolder();
    case FolderIdRole:
        // An absent folder reads as an empty string rather than an empty QVariant.
        return item.folderId.value_or(QString());
    case FolderNameRole:
        return item.folderName.value_or(QString());
    case AudioUrlRole:
        return item.audioUrl().value_or(QString());
    case TagIdsRole:
        return item.tagIds;
    case ProcessingRole:
        return item.processing();
    default:
        return {};
    }
}

QHash<int, QByteArray> TranscriptListModel::roleNames() const {
    return {{RecordIdRole, "recordId"},           {FileNameRole, "fileName"}, {DateTextRole, "dateText"},
            {DurationLabelRole, "durationLabel"}, {InFolderRole, "inFolder"}, {FolderIdRole, "folderId"},
            {FolderNameRole, "folderName"},       {AudioUrlRole, "audioUrl"}, {TagIdsRole, "tagIds"},
            {ProcessingRole, "processing"}};
}

} // namespace parlonix
