#pragma once

#include "data/library/TranscriptListModel.h"
#include "data/models/TranscriptListItem.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace parlonix {

class LibraryController;
class LibraryFilters;

// The recordings that pass the filters, in library order: a file name containing the trimmed,
// lower-cased search text; the active folder exactly (not its sub-folders); any of the active
// tags. Empty filters let everything through.
QList<TranscriptListItem> filterLibrary(const QList<TranscriptListItem> &items, const QString &search,
                                        const std::optional<QString> &folderId, const QStringList &tagIds);

// The loaded library through the filters, recomputed whenever either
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
