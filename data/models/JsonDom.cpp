#include "data/models/JsonDom.h"

#include "data/models/JsonDomObject.h"

#include <QJsonDocument>
#include <cstring>
#include <simdjson.h>

namespace parlonix {

namespace {

constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Whether a number in the parse came out as a floating-point zero: simdjson's value of a number
// too small for a double, which Qt refuses unless the number was written as a zero.
bool holdsFloatZero(simdjson::dom::element e) {
    simdjson::dom::array array;
    simdjson::dom::object object;
    double d = 1;
    switch (e.type()) {
    case simdjson::dom::element_type::ARRAY:
        if (e.get_array().get(array) == simdjson::SUCCESS)
            for (const simdjson::dom::element child : array)
                if (holdsFloatZero(child)) return true;
        return false;
    case simdjson::dom::element_type::OBJECT:
        if (e.get_object().get(object) == simdjson::SUCCESS)
            for (const simdjson::dom::key_value_pair field : object)
                if (holdsFloatZero(field.value)) return true;
        return false;
    case simdjson::dom::element_type::DOUBLE:
        return e.get_double().get(d) == simdjson::SUCCESS && d == 0;
    default:
        return false;
    }
}

} // namespace

bool JsonDom::mayHoldTinyNumber(const char *text, size_t size) {
    // Qt refuses a number whose value rounds to zero although a digit of it is not 0. Below
    // 2.5e-324 a double holds no value but zero: with an exponent of -99 or more, that takes at
    // least 224 zeros after the decimal point.
    //
    // An exponent of -100 or below: "e-" (or "E-") after a digit or a point, then three digits or
    // more after any leading zeros.
    for (const char *p = text, *end = text + size;
         (p = static_cast<const char *>(std::memchr(p, '-', size_t(end - p)))); ++p) {
        if (p - text < 2 || (p[-1] != 'e' && p[-1] != 'E') || !(isDigit(p[-2]) || p[-2] == '.')) continue;
        const char *d = p + 1;
        while (d < end && *d == '0')
            ++d;
        const char *digits = d;
        while (d < end && isDigit(*d))
            ++d;
        if (d - digits >= 3) return true;
    }
    // A run of 200 zeros covers one of the positions 0, 200, 400, ...: only those are looked at,
    // and the run measured where one of them is a zero.
    constexpr size_t kRun = 200;
    for (size_t at = 0; at < size; at += kRun) {
        if (text[at] != '0') continue;
        size_t from = at;
        while (from > 0 && text[from - 1] == '0')
            --from;
        size_t to = at;
        while (to < size && text[to] == '0')
            ++to;
        if (to - from >= kRun) return true;
        at = to - to % kRun; // the next position after this run
    }
    return false;
}

struct JsonDom::Parsed {
    QByteArray bytes;
    simdjson::padded_string copy;
    simdjson::dom::parser parser;
    simdjson::dom::object root;
};

static_assert(JsonDom::kReadAhead >= qsizetype(simdjson::SIMDJSON_PADDING));

JsonDom::JsonDom(const QByteArray &json, Room room) : m_parsed(std::make_unique<Parsed>()) {
    const size_t size = size_t(json.size());
    // simdjson takes up to 4 GiB; anything larger is Qt's to refuse.
    if (json.isEmpty() || size >= 0xFFFFFFF0u) return;
    if (m_parsed->parser.allocate(size, kMaxDepth) != simdjson::SUCCESS) return;

    simdjson::dom::element root;
    simdjson::error_code error;
    // (data_ptr() only reads the allocation's bookkeeping here; it neither detaches nor writes.)
    if (room == Room::Kept ||
        const_cast<QByteArray &>(json).data_ptr().freeSpaceAtEnd() >= qsizetype(simdjson::SIMDJSON_PADDING)) {
        m_parsed->bytes = json; // shared, not copied: the parse reads it where it is
        error = m_parsed->parser
                    .parse(reinterpret_cast<const uint8_t *>(m_parsed->bytes.constData()), size, false)
                    .get(root);
    } else {
        m_parsed->copy = simdjson::padded_string(json.constData(), size);
        error = m_parsed->parser.parse(m_parsed->copy).get(root);
    }
    if (error) return;
    // Only a parse that holds a floating-point zero can have read a number Qt refuses; then the
    // raw text decides (most texts have none, and are not scanned).
    if (holdsFloatZero(root) && mayHoldTinyNumber(json.constData(), size)) return;
    // The parse holds its own copy of every string and number: the text can go as soon as the
    // caller lets it go (a detail response is megabytes that the next parse can reuse).
    m_parsed->bytes = QByteArray();
    m_parsed->copy = simdjson::padded_string();
    if (root.get_object().get(m_parsed->root) != simdjson::SUCCESS) {
        m_status = Status::NotObject;
        return;
    }
    m_status = Status::Object;
}

JsonDom::~JsonDom() = default;

simdjson::dom::object JsonDom::root() const { return m_parsed->root; }

bool JsonDom::roomAfter(const char *string, qsizetype size) const {
    // The parse keeps its strings one after another in one buffer, which simdjson 3 sizes for the
    // longest run of strings a text of the parser's capacity can hold plus its own padding (its
    // string writer stores whole vector registers past a string's end). A string of the parse
    // therefore always has the padding after it; the bounds are checked all the same. Another
    // simdjson keeps its buffers otherwise: then nothing is said to have room, and a string
    // parsed again is copied first.
    if (simdjson::SIMDJSON_VERSION_MAJOR != 3 || m_status != Status::Object) return false;
    const simdjson::dom::document &doc = m_parsed->parser.doc;
    const auto *buffer = reinterpret_cast<const char *>(doc.string_buf.get());
    if (!buffer) return false;
    const size_t bufferSize = SIMDJSON_ROUNDUP_N(5 * doc.capacity() / 3 + simdjson::SIMDJSON_PADDING, 64);
    return string >= buffer && size >= 0 &&
           size_t(string - buffer) + size_t(size) + size_t(kReadAhead) <= bufferSize;
}

std::optional<QJsonObject> JsonDom::topLevelMembers(const QByteArray &json,
                                                    std::initializer_list<const char *> keys) {
    const JsonDom dom(json);
    if (dom.status() == Status::Refused) return std::nullopt;
    QJsonObject members;
    if (dom.status() == Status::NotObject) return members;
    const JsonDomObject root(dom.root());
    for (const char *key : keys) {
        const auto v = root.value(key);
        if (!v) continue;
        QJsonValue value;
        switch (v->type()) {
        case simdjson::dom::element_type::NULL_VALUE:
            value = QJsonValue(QJsonValue::Null);
            break;
        case simdjson::dom::element_type::BOOL:
            value = bool(*v);
            break;
        case simdjson::dom::element_type::STRING:
            value = jsonDomText(*v);
            break;
        case simdjson::dom::element_type::ARRAY:
        case simdjson::dom::element_type::OBJECT: {
            // Through Qt's reader, as jsonDomText does for lists and objects.
            const std::string text = simdjson::minify(*v);
            value = QJsonDocument::fromJson("[" + QByteArray::fromStdString(text) + "]").array().at(0);
            break;
        }
        default:
            value = *jsonDomNumber(*v);
            break;
        }
        members.insert(QLatin1String(key), value);
    }
    return members;
}

} // namespace parlonix
