/*
 * Filters the loaded library's items with filterLibrary and gives the result to the list model
 * whenever the library or any filter signals a change.
 */
#include "data/library/FilteredLibraryModel.h"

#include "data/library/LibraryController.h"
#include "data/library/LibraryFilters.h"

#include <algorithm>

namespace parlonix {

QList<TranscriptListItem> filterLibrary(const QList<TranscriptListItem> &items, const QString &search,
                                        const std::optional<QString> &folderId, const QStringList &tagIds) {
    const QString q = search.trimmed().toLower();
    QList<TranscriptListItem> kept;
    for (const TranscriptListItem &item : items) {
        // Example: the search " Intro " becomes "intro" and matches "Team INTRO.m4a". Only the
        // file name is searched.
        if (!q.isEmpty() && !item.fileName.toLower().contains(q)) continue;
        // When a folder is set, an item in any other folder is dropped.
        if (folderId && item.folderId != folderId) continue;
        // Tags match on any overlap: the filter {a, b} keeps an item tagged only b.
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
    // Computed once here so the model is right before the first signal arrives.
    recompute();
}

void FilteredLibraryModel::recompute() {
    if (!m_library.hasValue()) {
        setItems({});
        return;
    }
    setItems(filterLibrary(m_library.state().items, m_filters.searchText(), m_filters.activeFolder(),
                           m_filters.activeTags()));
}

} // namespace parlonix
