/*
 * Holds the recordings shown by the library screens as a list model, the filter values the user
 * sets, and a derived model that reapplies those filters. LibraryFilters setters emit their signal
 * only when a value really changes. FilteredLibraryModel listens to those signals and to
 * LibraryController::changed, runs filterLibrary over the controller's items, and passes the
 * result to setItems. setItems compares the new list with the old one and tells the view about
 * appended rows, removed rows or a full reset, emitting countChanged whenever the size differs.
 */
#include "data/api/LibraryModels.h"

#include "data/api/LibraryController.h"

#include <algorithm>

namespace parlonix {

TranscriptListModel::TranscriptListModel(QObject *parent) : QAbstractListModel(parent) {}

namespace {
// True when `smaller` is `larger` with some elements left out (order kept).
bool isSubsequence(const QList<TranscriptListItem> &smaller, const QList<TranscriptListItem> &larger) {
    // Greedy walk: j advances when the next wanted element is found. For smaller [A,C] and larger
    // [A,B,C], j reaches 2 and the result is true; [C,A] gives false; an empty smaller is always
    // true.
    qsizetype j = 0;
    for (qsizetype i = 0; i < larger.size() && j < smaller.size(); ++i)
        if (larger[i] == smaller[j]) ++j;
    return j == smaller.size();
}
} // namespace

void TranscriptListModel::setItems(QList<TranscriptListItem> items) {
    // An identical list sends no model signals at all.
    if (items == m_items) return;
    const qsizetype oldSize = m_items.size();
    // Append case: the old rows must be the new list's prefix. For old [A,B] and new [A,B,C,D],
    // rows 2 to 3 are inserted.
    if (items.size() > oldSize && std::equal(m_items.begin(), m_items.end(), items.begin())) {
        beginInsertRows({}, static_cast<int>(oldSize), static_cast<int>(items.size() - 1));
        m_items = std::move(items);
        endInsertRows();
    } else if (items.size() < oldSize && isSubsequence(items, m_items)) {
        // Drop the rows that are gone, from the end so earlier rows keep their numbers.
        qsizetype j = items.size() - 1;
        // Matches the new list from its end. For old [A,B,C,D] and new [A,C]: D is removed at row
        // 3, C matches, B is removed at row 1, and A matches.
        for (qsizetype i = oldSize - 1; i >= 0; --i) {
            if (j >= 0 && m_items[i] == items[j]) {
                --j;
                continue;
            }
            beginRemoveRows({}, static_cast<int>(i), static_cast<int>(i));
            m_items.removeAt(i);
            endRemoveRows();
        }
    } else {
        // Any other change, such as a reorder or a mix of additions and removals, resets the whole
        // view.
        beginResetModel();
        m_items = std::move(items);
        endResetModel();
    }
    // Emitted after any of the three paths once the size differs from before.
    if (m_items.size() != oldSize) Q_EMIT countChanged();
}

std::optional<TranscriptListItem> TranscriptListModel::find(const QString &recordId) const {
    for (const TranscriptListItem &item : m_items)
        if (item.recordId == recordId) return item;
    return std::nullopt;
}

int TranscriptListModel::rowCount(const QModelIndex &parent) const {
    // A flat list: only the invalid root has rows, and child indexes report none.
    return parent.isValid() ? 0 : static_cast<int>(m_items.size());
}

QVariant TranscriptListModel::data(const QModelIndex &index, int role) const {
    // Invalid indexes and indexes with a parent get an empty QVariant.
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
        // Absent optionals are shown to QML as empty texts rather than undefined.
        return item.folderId.value_or(QString());
    case FolderNameRole:
        return item.folderName.value_or(QString());
    case AudioUrlRole:
        return item.audioUrl().value_or(QString());
    case TagIdsRole:
        return item.tagIds;
    default:
        return {};
    }
}

QHash<int, QByteArray> TranscriptListModel::roleNames() const {
    return {{RecordIdRole, "recordId"},           {FileNameRole, "fileName"}, {DateTextRole, "dateText"},
            {DurationLabelRole, "durationLabel"}, {InFolderRole, "inFolder"}, {FolderIdRole, "folderId"},
            {FolderNameRole, "folderName"},       {AudioUrlRole, "audioUrl"}, {TagIdsRole, "tagIds"}};
}

void LibraryFilters::setSearchText(const QString &text) {
    if (text == m_search) return;
    m_search = text;
    Q_EMIT searchTextChanged();
}

void LibraryFilters::setActiveFolder(std::optional<QString> folderId) {
    if (folderId == m_folder) return;
    m_folder = std::move(folderId);
    Q_EMIT activeFolderChanged();
}

void LibraryFilters::setActiveTags(QStringList ids) {
    // Duplicates are removed before the comparison, so setting ["a","a"] while ["a"] is active
    // emits nothing.
    ids.removeDuplicates();
    if (ids == m_tags) return;
    m_tags = std::move(ids);
    Q_EMIT activeTagsChanged();
}

void LibraryFilters::toggleTag(const QString &tagId) {
    QStringList next = m_tags;
    // removeAll returns how many entries it removed; zero means the tag was not active, so it is
    // appended.
    if (!next.removeAll(tagId)) next.append(tagId);
    setActiveTags(std::move(next));
}

QList<TranscriptListItem> filterLibrary(const QList<TranscriptListItem> &items, const QString &search,
                                        const std::optional<QString> &folderId, const QStringList &tagIds) {
    // A search of " Plan " becomes "plan" and matches the file name "Q3 Planning.m4a".
    const QString q = search.trimmed().toLower();
    QList<TranscriptListItem> kept;
    for (const TranscriptListItem &item : items) {
        if (!q.isEmpty() && !item.fileName.toLower().contains(q)) continue;
        // With a folder active, an item without a folder id never matches.
        if (folderId && item.folderId != folderId) continue;
        // An item passes when it has at least one of the active tags.
        if (!tagIds.isEmpty() && std::none_of(item.tagIds.begin(), item.tagIds.end(),
                                              [&](const QString &id) { return tagIds.contains(id); }))
            continue;
        kept.append(item);
    }
    return kept;
}

FilteredLibraryModel::FilteredLibraryModel(LibraryController &library, LibraryFilters &filters,
                                           QObject *parent)
    : TranscriptListModel(parent), m_library(library), m_filters(filters) {
    connect(&library, &LibraryController::changed, this, &FilteredLibraryModel::recompute);
    connect(&filters, &LibraryFilters::searchTextChanged, this, &FilteredLibraryModel::recompute);
    connect(&filters, &LibraryFilters::activeFolderChanged, this, &FilteredLibraryModel::recompute);
    connect(&filters, &LibraryFilters::activeTagsChanged, this, &FilteredLibraryModel::recompute);
    // Computed once at construction so the model has rows before any signal arrives.
    recompute();
}

void FilteredLibraryModel::recompute() {
    // Without a loaded library the model is emptied rather than left with stale rows.
    if (!m_library.hasValue()) {
        setItems({});
        return;
    }
    setItems(filterLibrary(m_library.state().items, m_filters.searchText(), m_filters.activeFolder(),
                           m_filters.activeTags()));
}

} // namespace parlonix
