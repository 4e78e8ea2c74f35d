/*
 * Reads a library tag from JSON, camelCase keys first, and gives its hex colour text as a QColor.
 */
#include "data/models/Tag.h"

#include "core/Json.h"

namespace parlonix {

QColor Tag::displayColor() const { return hexColor(color); }

Tag Tag::fromJson(const QJsonObject &json) {
    Tag t;
    t.id = readString(json, {"recordID", "RecordID"}).value_or(QString());
    t.name = readString(json, {"name", "Name"}).value_or(qtTrId("tagDefaultName"));
    // A missing name or colour falls back to the same defaults the struct's members start with.
    t.color = readString(json, {"color", "Color"}).value_or(QStringLiteral("#2D6CF6"));
    t.fileCount = readInt(json, {"fileCount", "FileCount"});
    return t;
}

} // namespace parlonix
