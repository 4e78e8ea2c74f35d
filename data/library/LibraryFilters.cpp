/*
 * Holds the library filters. Each setter stores its value and emits its signal only when the value
 * actually differs.
 */
#include "data/library/LibraryFilters.h"

namespace parlonix {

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
    // Duplicates are removed before comparing, so ["a","a"] counts as equal to an active ["a"].
    ids.removeDuplicates();
    if (ids == m_tags) return;
    m_tags = std::move(ids);
    Q_EMIT activeTagsChanged();
}

void LibraryFilters::toggleTag(const QString &tagId) {
    QStringList next = m_tags;
    // removeAll returns zero when the tag was absent, and the tag is then appended at the end.
    if (!next.removeAll(tagId)) next.append(tagId);
    setActiveTags(std::move(next));
}

} // namespace parlonix
