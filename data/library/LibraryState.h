#pragma once

#include "data/models/TranscriptListItem.h"

#include <QList>
#include <optional>

namespace parlonix {

// The loaded library: every page so far, in load order.
struct LibraryState {
    QList<TranscriptListItem> items;
    bool hasMore = false;
    bool loadingMore = false;

    // hasMore is always carried over.
    LibraryState copyWith(std::optional<QList<TranscriptListItem>> newItems = std::nullopt,
                          std::optional<bool> newLoadingMore = std::nullopt) const {
        LibraryState s = *this;
        if (newItems) s.items = std::move(*newItems);
        if (newLoadingMore) s.loadingMore = *newLoadingMore;
        return s;
    }
    bool operator==(const LibraryState &) const = default;
};

} // namespace parlonix
