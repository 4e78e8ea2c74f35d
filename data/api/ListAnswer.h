#pragma once

#include "core/Json.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <optional>

namespace parlonix {

// The records of a list answer: the objects of its "res" array, each read by T::fromJson; an
// answer of any other shape gives none.
template <typename T> QList<T> recordsOf(const QJsonValue &answer) {
    QList<T> out;
    if (!answer.isObject()) return out;
    const QJsonValue res = answer.toObject().value(QLatin1String("res"));
    if (!res.isArray()) return out;
    const QJsonArray array = res.toArray();
    for (const QJsonValue &v : array)
        if (v.isObject()) out.append(T::fromJson(v.toObject()));
    return out;
}

// The id of the record a create request made, when the answer names it.
inline std::optional<QString> newRecordId(const QJsonValue &answer) {
    if (!answer.isObject()) return std::nullopt;
    return readString(answer.toObject(), {"recordID", "RecordID"});
}

// The colour of a folder or tag made in the app.
inline constexpr auto kDefaultRecordColor = "#2D6CF6";

} // namespace parlonix
