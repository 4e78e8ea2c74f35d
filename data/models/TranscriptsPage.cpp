/*
 * Turns a service answer into one page of transcript list items; a non-object answer, or one
 * without a "res" array, gives an empty page.
 */
#include "data/models/TranscriptsPage.h"

#include <QJsonArray>
#include <QJsonObject>

namespace parlonix {

TranscriptsPage TranscriptsPage::fromJson(const QJsonValue &answer) {
    TranscriptsPage page;
    if (!answer.isObject()) return page;
    const QJsonObject obj = answer.toObject();
    const QJsonValue res = obj.value(QLatin1String("res"));
    if (res.isArray()) {
        const QJsonArray array = res.toArray();
        for (const QJsonValue &element : array)
            if (element.isObject()) page.items.append(TranscriptListItem::fromJson(element.toObject()));
    }
    const QJsonValue more = obj.value(QLatin1String("hasMore"));
    // A missing key, null or the string "true" all leave it false.
    page.hasMore = more.isBool() && more.toBool();
    return page;
}

} // namespace parlonix
