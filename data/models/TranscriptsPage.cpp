#include "data/models/TranscriptsPage.h"

#include "core/Json.h"

#include <QJsonArray>
#include <QJsonObject>

namespace parlonix {

TranscriptsPage TranscriptsPage::fromJson(const QJsonValue &answer) {
    TranscriptsPage page;
    const QJsonObject obj = answerObject(answer);
    const QJsonArray array = answerList(obj, "res");
    for (const QJsonValue &element : array)
        if (element.isObject()) page.items.append(TranscriptListItem::fromJson(element.toObject()));
    const QJsonValue more = obj.value(QLatin1String("hasMore"));
    page.hasMore = more.isBool() && more.toBool();
    return page;
}

} // namespace parlonix
