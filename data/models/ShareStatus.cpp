#include "data/models/ShareStatus.h"

#include "core/Json.h"

#include <QJsonObject>

namespace parlonix {

bool ShareStatus::hasLink() const { return token && !token->isEmpty() && url && !url->isEmpty(); }

ShareStatus ShareStatus::fromJson(const QJsonValue &json) {
    ShareStatus status;
    if (!json.isObject()) return status;
    const QJsonObject object = json.toObject();
    status.token = readString(object, {"token", "Token"});
    status.url = readString(object, {"url", "Url"});
    // Editing is granted only by the JSON value true; a text or a number never grants it.
    const std::optional<QJsonValue> canEdit = firstJsonValue(object, {"canEdit", "CanEdit"});
    status.canEdit = canEdit && canEdit->isBool() && canEdit->toBool();
    status.viewCount = readInt(object, {"viewCount", "ViewCount"});
    const std::optional<QJsonValue> viewed = firstJsonValue(object, {"lastViewedAt", "LastViewedAt"});
    if (viewed && viewed->isString()) status.lastViewedAt = parseIsoDateTime(viewed->toString());
    return status;
}

} // namespace parlonix
