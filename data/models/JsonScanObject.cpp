/*
 * Collects one JSON object's members as key and value spans from a JsonScanner and answers field
 * lookups over them, giving what the QJsonObject readers of core/JsonFields.h give. read walks the
 * object through enterObject and nextMember and throws JsonScanBail so the caller falls back to
 * the reference reader. The readers take the first present member and convert only simple cases
 * themselves, passing the rest through jsonSpanQtValue.
 */
#include "data/models/JsonScanObject.h"

#include "core/JsonFields.h"
#include "data/models/JsonScanChars.h"

namespace parlonix {

using namespace jsonscan;

// Clears earlier members so one object can be reused for each array element. The keys and spans
// point into the scanner's text, so that text must outlive the members.
void JsonScanObject::read(JsonScanner &scanner) {
    m_members.clear();
    scanner.enterObject();
    bool first = true;
    std::string_view key;
    while (scanner.nextMember(key, first)) {
        if (m_members.size() >= kMaxMembers) throw JsonScanBail{};
        for (const Member &m : m_members)
            if (m.key == key) throw JsonScanBail{}; // which duplicate wins is the reference's business
        m_members.push_back({key, scanner.value()});
    }
}

// The order of the keys wins over the order of the members. With {"a","b"} and both present and
// non-null, a's value is returned even when b comes first in the text.
JsonSpan JsonScanObject::first(std::initializer_list<const char *> keys) const {
    for (const char *k : keys) {
        const std::string_view key(k);
        for (const Member &m : m_members)
            if (m.key == key && m.value.present()) return m.value;
    }
    return {};
}

std::optional<QString> readString(const JsonScanObject &json, std::initializer_list<const char *> keys) {
    const JsonSpan v = json.first(keys);
    switch (v.kind) {
    case JsonSpan::Kind::Absent:
    case JsonSpan::Kind::Null:
        return std::nullopt;
    case JsonSpan::Kind::String:
        return jsonSpanString(v);
    case JsonSpan::Kind::True:
        return QStringLiteral("true");
    case JsonSpan::Kind::False:
        return QStringLiteral("false");
    // Only integers of up to 15 digits are formatted here: -42 gives "-42". Fractions, exponents
    // and longer numbers go through Qt's value below.
    case JsonSpan::Kind::Number: {
        qint64 n = 0;
        if (smallInteger(v.raw(), n)) return QString::number(n);
        break;
    }
    default:
        break;
    }
    return jsonValueText(jsonSpanQtValue(v));
}

qint64 readInt(const JsonScanObject &json, std::initializer_list<const char *> keys) {
    const JsonSpan v = json.first(keys);
    if (!v.present()) return 0;
    qint64 n = 0;
    if (v.kind == JsonSpan::Kind::Number && smallInteger(v.raw(), n)) return n;
    // Everything else exactly as the tree readers do it.
    QJsonObject single;
    single.insert(QLatin1String("v"), jsonSpanQtValue(v));
    return parlonix::readInt(single, {"v"});
}

bool readBool(const JsonScanObject &json, std::initializer_list<const char *> keys) {
    const JsonSpan v = json.first(keys);
    if (v.kind == JsonSpan::Kind::True) return true;
    if (v.kind == JsonSpan::Kind::String) return jsonSpanString(v).toLower() == QLatin1String("true");
    return false;
}

} // namespace parlonix
