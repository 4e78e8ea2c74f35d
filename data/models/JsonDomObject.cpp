#include "data/models/JsonDomObject.h"

#include <QJsonDocument>
#include <string>

namespace parlonix {

using simdjson::dom::element;
using simdjson::dom::element_type;

void JsonDomObject::reset(simdjson::dom::object object) {
    m_members.clear();
    for (const simdjson::dom::key_value_pair field : object)
        m_members.push_back({field.key, field.value});
}

std::optional<element> JsonDomObject::value(std::string_view key) const {
    for (auto m = m_members.rbegin(); m != m_members.rend(); ++m)
        if (m->key == key) return m->value;
    return std::nullopt;
}

std::optional<element> JsonDomObject::first(JsonKeys keys) const {
    for (const char *key : keys) {
        const auto v = value(key);
        if (v && !v->is_null()) return v;
    }
    return std::nullopt;
}

bool JsonDomObject::contains(std::string_view key) const { return value(key).has_value(); }

std::optional<double> jsonDomNumber(element value) {
    // Qt's tree keeps an integer literal as a 64-bit integer but hands every number out as a
    // double; the readers only ever see that double.
    switch (value.type()) {
    case element_type::INT64:
        return double(int64_t(value));
    case element_type::UINT64:
        return double(uint64_t(value));
    case element_type::DOUBLE:
        return double(value);
    default:
        return std::nullopt;
    }
}

QString jsonDomText(element value) {
    switch (value.type()) {
    case element_type::STRING: {
        const std::string_view s(value);
        return QString::fromUtf8(s.data(), qsizetype(s.size()));
    }
    case element_type::BOOL:
        return bool(value) ? QStringLiteral("true") : QStringLiteral("false");
    case element_type::NULL_VALUE:
        return QStringLiteral("null");
    case element_type::INT64: {
        // The common case without the detour through a double.
        const int64_t n = int64_t(value);
        if (n > -(int64_t(1) << 53) && n < (int64_t(1) << 53)) return QString::number(qint64(n));
        return jsonValueText(QJsonValue(double(n)));
    }
    case element_type::UINT64:
    case element_type::DOUBLE:
        return jsonValueText(QJsonValue(*jsonDomNumber(value)));
    case element_type::ARRAY:
    case element_type::OBJECT:
        break;
    }
    // A list or an object where a text was expected (rare): its compact JSON as Qt writes it, so
    // through Qt's tree of this value alone. simdjson writes every number so that Qt reads back
    // the same integer or double.
    const std::string json = simdjson::minify(value);
    const QJsonDocument doc =
        QJsonDocument::fromJson(QByteArray::fromRawData(json.data(), qsizetype(json.size())));
    return QString::fromUtf8(doc.toJson(QJsonDocument::Compact));
}

std::optional<QString> readString(const JsonDomObject &json, JsonKeys keys) {
    const auto v = json.first(keys);
    if (!v) return std::nullopt;
    return jsonDomText(*v);
}

qint64 readInt(const JsonDomObject &json, JsonKeys keys) {
    const auto v = json.first(keys);
    if (!v) return 0;
    if (const auto d = jsonDomNumber(*v)) return jsonNumberAsInt(*d);
    return jsonTextAsInt(jsonDomText(*v));
}

bool readBool(const JsonDomObject &json, JsonKeys keys) {
    const auto v = json.first(keys);
    if (!v) return false;
    bool b = false;
    if (v->get_bool().get(b) == simdjson::SUCCESS) return b;
    std::string_view s;
    if (v->get_string().get(s) == simdjson::SUCCESS)
        return jsonTextAsBool(QString::fromUtf8(s.data(), qsizetype(s.size())));
    return false;
}

} // namespace parlonix
