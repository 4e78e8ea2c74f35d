#pragma once

#include "core/Json.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <optional>

namespace parlonix {

// The records of a list answer: the objects of its "res" array, each read by T::fromJson. An
// answer that is not an object, or whose "res" is not an array, is unreadable; a missing "res"
// means none.
template <typename T> QList<T> recordsOf(const QJsonValue &answer) {
    QList<T> out;
    const QJsonArray array = answerList(answerObject(answer), "res");
    for (const QJsonValue &v : array)
        if (v.isObject()) out.append(T::fromJson(v.toObject()));
    return out;
}

// The id of the record a create request made, when the answer names it. An empty answer names
// none; any other answer must be an object.
inline std::optional<QString> newRecordId(const QJsonValue &answer) {
    if (answer.isUndefined() || answer.isNull()) return std::nullopt;
    return readString(answerObject(answer), {"recordID", "RecordID"});
}

// The colour of a folder or tag made in the app.
inline constexpr auto kDefaultRecordColor = "#2D6CF6";

} // namespace parlonix
