#pragma once

#include "core/JsonFields.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <optional>
#include <simdjson.h>
#include <string_view>
#include <vector>

namespace parlonix {

// Internal to the document library, whose files alone include simdjson as it is configured.
// An object of a JsonDom, looked up as Qt's JSON tree is: of duplicated keys the last one
// counts (even when it is null). The field readers below give exactly the answers of the readers
// of core/JsonFields.h over the same text read by QJsonDocument.
class JsonDomObject {
public:
    JsonDomObject() = default;
    explicit JsonDomObject(simdjson::dom::object object) { reset(object); }
    // Looks at another object (the member list is reused, so walking an array of objects with
    // one JsonDomObject allocates once).
    void reset(simdjson::dom::object object);

    // The value under the key (the last of duplicates), null included.
    std::optional<simdjson::dom::element> value(std::string_view key) const;
    // The value of the first key whose value is present and not null.
    std::optional<simdjson::dom::element> first(JsonKeys keys) const;
    bool contains(std::string_view key) const;

private:
    struct Member {
        std::string_view key;
        simdjson::dom::element value;
    };
    std::vector<Member> m_members;
};

// The text form of a value, as jsonValueText gives it for the same value in Qt's tree.
QString jsonDomText(simdjson::dom::element value);
// A number's value as Qt's tree holds it (every number as a double); nothing for other types.
std::optional<double> jsonDomNumber(simdjson::dom::element value);

std::optional<QString> readString(const JsonDomObject &json, JsonKeys keys);
qint64 readInt(const JsonDomObject &json, JsonKeys keys);
bool readBool(const JsonDomObject &json, JsonKeys keys);

// Calls fn with each object element of the array under the first of the keys that has a value,
// over Qt's tree or a JsonDom alike; false when that value is not an array (or there is none).
template <typename Fn> bool forEachObjectIn(const QJsonObject &o, JsonKeys keys, Fn fn) {
    const auto v = firstJsonValue(o, keys);
    if (!v || !v->isArray()) return false;
    const QJsonArray array = v->toArray();
    for (const QJsonValue &e : array)
        if (e.isObject()) fn(e.toObject());
    return true;
}

template <typename Fn> bool forEachObjectIn(const JsonDomObject &o, JsonKeys keys, Fn fn) {
    const auto v = o.first(keys);
    simdjson::dom::array array;
    if (!v || v->get_array().get(array) != simdjson::SUCCESS) return false;
    JsonDomObject item;
    for (const simdjson::dom::element e : array) {
        simdjson::dom::object object;
        if (e.get_object().get(object) != simdjson::SUCCESS) continue;
        item.reset(object);
        fn(std::as_const(item));
    }
    return true;
}

} // namespace parlonix
