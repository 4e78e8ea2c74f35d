#pragma once

#include "data/models/TranscriptListItem.h"

#include <QAbstractListModel>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace parlonix {

class LibraryController;

// Recordings as rows for the screens, with their texts ready to show. A new list that only adds
// rows at the end or only drops rows updates the view row by row; anything else resets it.
class TranscriptListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the library")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role {
        RecordIdRole = Qt::UserRole + 1,
        FileNameRole,
        DateTextRole,
        DurationLabelRole,
        InFolderRole,
        FolderIdRole,
        FolderNameRole,
        AudioUrlRole, // empty when the recording has no usable audio location
        TagIdsRole,
    };

    explicit TranscriptListModel(QObject *parent = nullptr);

    const QList<TranscriptListItem> &items() const { return m_items; }
    void setItems(QList<TranscriptListItem> items);
    int count() const { return static_cast<int>(m_items.size()); }
    // The recording of that id, when listed.
    std::optional<TranscriptListItem> find(const QString &recordId) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    QList<TranscriptListItem> m_items;
};

// The library's filter cells: the search text (librarySearchProvider), the active folder
// (activeFolderProvider) and the active tags (activeTagsProvider). They live as long as the
// application and are not reset when the user changes.
class LibraryFilters : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by AppRoot")
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    // The active folder's id, or undefined for all files.
    Q_PROPERTY(QVariant activeFolder READ activeFolderValue NOTIFY activeFolderChanged)
    // The active tags' ids, in the order they were chosen.
    Q_PROPERTY(QStringList activeTags READ activeTags NOTIFY activeTagsChanged)
public:
    using QObject::QObject;

    QString searchText() const { return m_search; }
    void setSearchText(const QString &text);

    const std::optional<QString> &activeFolder() const { return m_folder; }
    void setActiveFolder(std::optional<QString> folderId);
    Q_INVOKABLE void selectFolder(const QString &folderId) { setActiveFolder(folderId); }
    Q_INVOKABLE void showAllFolders() { setActiveFolder(std::nullopt); }

    const QStringList &activeTags() const { return m_tags; }
    void setActiveTags(QStringList ids);
    // Removes the tag when it is active, adds it at the end when it is not.
    Q_INVOKABLE void toggleTag(const QString &tagId);
    Q_INVOKABLE void showAllTags() { setActiveTags({}); }
    Q_INVOKABLE bool isTagActive(const QString &tagId) const { return m_tags.contains(tagId); }

Q_SIGNALS:
    void searchTextChanged();
    void activeFolderChanged();
    void activeTagsChanged();

private:
    QVariant activeFolderValue() const { return m_folder ? QVariant(*m_folder) : QVariant(); }

    QString m_search;
    std::optional<QString> m_folder;
    QStringList m_tags;
};

// The recordings that pass the filters, in library order: a file name containing the trimmed,
// lower-cased search text; the active folder exactly (not its sub-folders); any of the active
// tags. Empty filters let everything through.
QList<TranscriptListItem> filterLibrary(const QList<TranscriptListItem> &items, const QString &search,
                                        const std::optional<QString> &folderId, const QStringList &tagIds);

// filteredLibraryProvider: the loaded library through the filters, recomputed whenever either
// changes. Empty while the library has no loaded state at hand.
class FilteredLibraryModel : public TranscriptListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by AppRoot")
public:
    FilteredLibraryModel(LibraryController &library, LibraryFilters &filters, QObject *parent = nullptr);

private:
    void recompute();

    LibraryController &m_library;
    LibraryFilters &m_filters;
};

} // namespace parlonix
