#pragma once

#include "data/models/TranscriptListItem.h"

#include <QJsonValue>
#include <QList>

namespace parlonix {

// One page of the library as the service sent it.
struct TranscriptsPage {
    QList<TranscriptListItem> items;
    bool hasMore = false;

    // The objects of the answer's "res" array; anything else in it is skipped. `hasMore` only
    // when the answer says the JSON value true.
    static TranscriptsPage fromJson(const QJsonValue &answer);
};

} // namespace parlonix
