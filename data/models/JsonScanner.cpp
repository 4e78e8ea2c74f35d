/*
 * Implements the strict scanner. value dispatches on the first byte to string, number, literal or
 * container, advancing m_p through the text and throwing JsonScanBail on anything it will not
 * answer for. The enter and next methods let callers walk one object or array level at a time.
 * They share m_depth with container, so nesting beyond kMaxDepth is refused on either path.
 * Strings are checked byte by byte unless m_trusted is set, and long ones are recorded in the
 * current JsonScanSession so later walks over the same buffer skip them. The free functions turn
 * spans into QString, QJsonValue or double.
 */
#include "data/models/JsonScanner.h"

#include "data/models/JsonScanChars.h"
#include "data/models/JsonScanSession.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstring>

namespace parlonix {

using namespace jsonscan;

void JsonScanner::skipWs() {
    while (m_p < m_end && (*m_p == ' ' || *m_p == '\n' || *m_p == '\r' || *m_p == '\t'))
        ++m_p;
}

bool JsonScanner::atEnd() {
    skipWs();
    return m_p == m_end;
}

// Classifies by the first byte alone, without validating. Any unmatched byte is reported as Number
// and is rejected once value() reads it.
JsonSpan::Kind JsonScanner::peekKind() {
    skipWs();
    if (m_p == m_end) bail();
    switch (*m_p) {
    case '"':
        return JsonSpan::Kind::String;
    case '{':
        return JsonSpan::Kind::Object;
    case '[':
        return JsonSpan::Kind::Array;
    case 't':
        return JsonSpan::Kind::True;
    case 'f':
        return JsonSpan::Kind::False;
    case 'n':
        return JsonSpan::Kind::Null;
    default:
        return JsonSpan::Kind::Number;
    }
}

JsonSpan JsonScanner::value() {
    skipWs();
    if (m_p == m_end) bail();
    const char *start = m_p;
    switch (*m_p) {
    case '"':
        return string();
    case '{':
        container('}');
        // The span includes both brackets, since container leaves m_p just past the closing one.
        return {JsonSpan::Kind::Object, start, m_p, false};
    case '[':
        container(']');
        return {JsonSpan::Kind::Array, start, m_p, false};
    case 't':
        literal("true", 4);
        return {JsonSpan::Kind::True, start, m_p, false};
    case 'f':
        literal("false", 5);
        return {JsonSpan::Kind::False, start, m_p, false};
    case 'n':
        literal("null", 4);
        return {JsonSpan::Kind::Null, start, m_p, false};
    default:
        return number();
    }
}

void JsonScanner::literal(const char *word, size_t size) {
    // The length check comes first so memcmp never reads past m_end. A text ending in "tru" bails.
    if (size_t(m_end - m_p) < size || std::memcmp(m_p, word, size) != 0) bail();
    m_p += size;
}

// Skips a whole object or array while validating every key and value through the recursive value()
// call. m_depth counts open levels and drops only on a normal exit, because a bail abandons the
// scanner.
void JsonScanner::container(char close) {
    if (++m_depth > kMaxDepth) bail();
    ++m_p; // the opening bracket
    bool first = true;
    for (;;) {
        skipWs();
        if (m_p == m_end) bail();
        // An empty container closes at once. After an element, a close is accepted only where a
        // comma could go, so "[1,]" bails when value() finds the bracket instead of a value.
        if (*m_p == close && first) break;
        if (!first) {
            if (*m_p == close) break;
            if (*m_p != ',') bail();
            ++m_p;
            skipWs();
        }
        first = false;
        // Object members need a quoted key and a colon before the value, and the key is validated
        // through string() too.
        if (close == '}') {
            if (m_p == m_end || *m_p != '"') bail();
            string();
            skipWs();
            if (m_p == m_end || *m_p != ':') bail();
            ++m_p;
        }
        value();
    }
    ++m_p; // the closing bracket
    --m_depth;
}

void JsonScanner::enterObject() {
    skipWs();
    if (m_p == m_end || *m_p != '{' || ++m_depth > kMaxDepth) bail();
    ++m_p;
}

// first must be true on the first call for each object, and afterwards a comma must precede every
// member. So "{,"a":1}" bails on the missing key and "{"a":1 "b":2}" bails on the missing comma.
bool JsonScanner::nextMember(std::string_view &key, bool &first) {
    skipWs();
    if (m_p == m_end) bail();
    // The closing brace also ends the level opened by enterObject, which keeps m_depth balanced
    // for a caller that walks every member.
    if (*m_p == '}') {
        ++m_p;
        --m_depth;
        return false;
    }
    if (!first) {
        if (*m_p != ',') bail();
        ++m_p;
        skipWs();
    }
    first = false;
    if (m_p == m_end || *m_p != '"') bail();
    const JsonSpan k = string();
    if (k.escaped) bail(); // an escaped key might spell one we look for
    key = k.raw();
    skipWs();
    if (m_p == m_end || *m_p != ':') bail();
    ++m_p;
    return true;
}

void JsonScanner::enterArray() {
    skipWs();
    if (m_p == m_end || *m_p != '[' || ++m_depth > kMaxDepth) bail();
    ++m_p;
}

bool JsonScanner::nextElement(bool &first) {
    skipWs();
    if (m_p == m_end) bail();
    // As with objects, this ends the level that enterArray opened. Whitespace after a comma is
    // left for value() or peekKind to skip.
    if (*m_p == ']') {
        ++m_p;
        --m_depth;
        return false;
    }
    if (!first) {
        if (*m_p != ',') bail();
        ++m_p;
    }
    first = false;
    return true;
}

// Used when m_trusted is set. It only looks for the closing quote, stepping over each backslash
// and the byte after it so that an escaped quote does not end the string.
JsonSpan JsonScanner::trustedString() {
    ++m_p; // the opening quote
    const char *begin = m_p;
    if (const JsonScanSession *session = JsonScanSession::current()) {
        bool escaped = false;
        // Entries are matched by the exact pointer just after the opening quote, so only a string
        // noted in this same buffer is found. The stored end is the closing quote.
        if (const char *end = session->find(begin, escaped)) {
            m_p = end + 1;
            return {JsonSpan::Kind::String, begin, end, escaped};
        }
    }
    const char *p = m_p;
    const char *end = m_end;
    bool escaped = false;
    for (;;) {
        if (p >= end) bail();
        const char c = *p;
        if (c == '"') break;
        if (c == '\\') {
            escaped = true;
            p += 2;
        } else {
            ++p;
        }
    }
    m_p = p + 1;
    return {JsonSpan::Kind::String, begin, p, escaped};
}

// Validates one string that starts at its opening quote. It returns the span between the quotes,
// with escaped set once any backslash is seen.
JsonSpan JsonScanner::string() {
    if (m_trusted) return trustedString();
    JsonSpan s{JsonSpan::Kind::String, nullptr, nullptr, false};
    const char *p = m_p + 1; // after the opening quote
    const char *const end = m_end;
    s.begin = p;
    auto hex4 = [end](const char *at) {
        if (end - at < 4) bail();
        int v = 0;
        for (int i = 0; i < 4; ++i) {
            const int d = hexDigit(at[i]);
            if (d < 0) bail();
            v = v * 16 + d;
        }
        return v;
    };
    // Continuation byte i of a UTF-8 sequence, within [lo, hi].
    auto cont = [&p, end](int i, quint8 lo = 0x80, quint8 hi = 0xBF) {
        // Fails when byte i would lie at or beyond m_end.
        if (end - p <= i) bail();
        const quint8 b = quint8(p[i]);
        if (b < lo || b > hi) bail();
        return b;
    };
    for (;;) {
        // Runs of plain ASCII cost one table lookup per byte.
        while (p < end && !kStop[quint8(*p)])
            ++p;
        if (p == end) bail();
        const quint8 c = quint8(*p);
        if (c == '"') break;
        if (c < 0x20) bail(); // raw control characters are not JSON
        if (c == '\\') {
            s.escaped = true;
            if (end - p < 2) bail();
            switch (p[1]) {
            case '"':
            case '\\':
            case '/':
            case 'b':
            case 'f':
            case 'n':
            case 'r':
            case 't':
                p += 2;
                continue;
            case 'u':
                break;
            default:
                bail();
            }
            const int cu = hex4(p + 2);
            p += 6;
            if (cu >= 0xDC00 && cu <= 0xDFFF) bail(); // lone low surrogate
            if (cu >= 0xD800 && cu <= 0xDBFF) {
                if (end - p < 6 || p[0] != '\\' || p[1] != 'u') bail();
                const int low = hex4(p + 2);
                if (low < 0xDC00 || low > 0xDFFF) bail();
                p += 6;
            }
            continue;
        }
        // Well-formed UTF-8 only: no overlong forms, surrogates, or code points past U+10FFFF;
        // noncharacters are left to the reference reader too.
        if (c >= 0xC2 && c <= 0xDF) {
            cont(1);
            p += 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            // After E0 the second byte must be at least A0, which excludes overlong forms. After
            // ED it must be at most 9F, which excludes encoded surrogates. EF BF BE/BF
            // (U+FFFE/U+FFFF) and EF B7 90..AF (U+FDD0..U+FDEF) are refused as well.
            const quint8 b1 = cont(1, c == 0xE0 ? 0xA0 : 0x80, c == 0xED ? 0x9F : 0xBF);
            const quint8 b2 = cont(2);
            if (c == 0xEF && ((b1 == 0xBF && b2 >= 0xBE) || (b1 == 0xB7 && b2 >= 0x90 && b2 <= 0xAF))) bail();
            p += 3;
        } else if (c >= 0xF0 && c <= 0xF4) {
            // After F0 the second byte must be at least 90, which excludes overlong forms. After
            // F4 it must be at most 8F, which keeps code points at or below U+10FFFF.
            cont(1, c == 0xF0 ? 0x90 : 0x80, c == 0xF4 ? 0x8F : 0xBF);
            cont(2);
            cont(3);
            p += 4;
        } else {
            bail();
        }
    }
    s.end = p;
    m_p = p + 1; // after the closing quote
    // Only strings of at least kLong bytes between the quotes are recorded, which keeps the
    // session list short.
    if (s.end - s.begin >= JsonScanSession::kLong)
        if (JsonScanSession *session = JsonScanSession::current()) session->note(s.begin, s.end, s.escaped);
    return s;
}

// Checks the number grammar: an optional minus, then a lone 0 or digits, then an optional fraction
// and exponent that each need a digit. "1." and "1e" bail. "01" stops after the 0 and leaves the 1
// for the caller, which rejects it where a comma or the end is expected.
JsonSpan JsonScanner::number() {
    const char *start = m_p;
    auto digits = [this] {
        const char *d = m_p;
        while (m_p < m_end && *m_p >= '0' && *m_p <= '9')
            ++m_p;
        return m_p - d;
    };
    if (m_p < m_end && *m_p == '-') ++m_p;
    if (m_p == m_end) bail();
    if (*m_p == '0') {
        ++m_p;
    } else if (digits() == 0) {
        bail();
    }
    bool exponent = false;
    if (m_p < m_end && *m_p == '.') {
        ++m_p;
        if (digits() == 0) bail();
    }
    if (m_p < m_end && (*m_p == 'e' || *m_p == 'E')) {
        exponent = true;
        ++m_p;
        if (m_p < m_end && (*m_p == '+' || *m_p == '-')) ++m_p;
        if (digits() == 0) bail();
    }
    // Numbers that might overflow or underflow a double are left to the reference reader.
    if (!m_trusted && (exponent || m_p - start > 300)) {
        // from_chars must consume the whole literal and give a finite, non-subnormal double. A
        // result of 0 is accepted only when every mantissa digit is 0, so 0e5 passes and 1e-400
        // bails.
        double v = 0;
        const auto res = std::from_chars(start, m_p, v);
        if (res.ec != std::errc() || res.ptr != m_p || !std::isfinite(v)) bail();
        if (v != 0 && std::fabs(v) < DBL_MIN) bail();
        if (v == 0) {
            for (const char *q = start; q < m_p && *q != 'e' && *q != 'E'; ++q)
                if (*q >= '1' && *q <= '9') bail();
        }
    }
    return {JsonSpan::Kind::Number, start, m_p, false};
}

// Unescaped text is decoded straight from UTF-8. Escaped text is first decoded into a buffer the
// size of the span.
QString jsonSpanString(const JsonSpan &span) {
    if (span.kind != JsonSpan::Kind::String) return {};
    if (!span.escaped) return QString::fromUtf8(span.begin, span.end - span.begin);
    // The span was validated: every escape is complete and surrogates come in pairs. Unescaped
    // text is never longer than its escaped form.
    QByteArray out(span.end - span.begin, Qt::Uninitialized);
    char *w = out.data();
    const char *p = span.begin;
    while (p < span.end) {
        if (*p != '\\') {
            *w++ = *p++;
            continue;
        }
        const char e = p[1];
        p += 2;
        switch (e) {
        case 'b':
            *w++ = '\b';
            break;
        case 'f':
            *w++ = '\f';
            break;
        case 'n':
            *w++ = '\n';
            break;
        case 'r':
            *w++ = '\r';
            break;
        case 't':
            *w++ = '\t';
            break;
        case 'u': {
            auto hex4 = [](const char *at) {
                int v = 0;
                for (int i = 0; i < 4; ++i)
                    v = v * 16 + hexDigit(at[i]);
                return v;
            };
            char32_t cp = char32_t(hex4(p));
            p += 4;
            if (cp >= 0xD800 && cp <= 0xDBFF) {
                cp = 0x10000 + ((cp - 0xD800) << 10) + (char32_t(hex4(p + 2)) - 0xDC00);
                p += 6;
            }
            // At most 4 bytes for the 6 or 12 escaped ones.
            if (cp < 0x80) {
                *w++ = char(cp);
            } else if (cp < 0x800) {
                *w++ = char(0xC0 | (cp >> 6));
                *w++ = char(0x80 | (cp & 0x3F));
            } else if (cp < 0x10000) {
                *w++ = char(0xE0 | (cp >> 12));
                *w++ = char(0x80 | ((cp >> 6) & 0x3F));
                *w++ = char(0x80 | (cp & 0x3F));
            } else {
                *w++ = char(0xF0 | (cp >> 18));
                *w++ = char(0x80 | ((cp >> 12) & 0x3F));
                *w++ = char(0x80 | ((cp >> 6) & 0x3F));
                *w++ = char(0x80 | (cp & 0x3F));
            }
            break;
        }
        default:
            *w++ = e;
            break; // quote, backslash, slash
        }
    }
    return QString::fromUtf8(out.constData(), w - out.constData());
}

QJsonValue jsonSpanQtValue(const JsonSpan &span) {
    switch (span.kind) {
    case JsonSpan::Kind::Absent:
        return QJsonValue(QJsonValue::Undefined);
    case JsonSpan::Kind::Null:
        return QJsonValue(QJsonValue::Null);
    case JsonSpan::Kind::String:
        return QJsonValue(jsonSpanString(span));
    default:
        break;
    }
    // Wrapping the value in brackets gives Qt an array to parse, and element 0 is the value
    // itself, whether scalar or container.
    QByteArray wrapped;
    wrapped.reserve(span.end - span.begin + 2);
    wrapped += '[';
    wrapped.append(span.begin, span.end - span.begin);
    wrapped += ']';
    return QJsonDocument::fromJson(wrapped).array().at(0);
}

// Integers of up to 15 digits convert exactly by hand. Other numbers go through std::from_chars,
// falling back to Qt's own conversion when that fails or is not finite.
std::optional<double> jsonSpanNumber(const JsonSpan &span) {
    if (span.kind != JsonSpan::Kind::Number) return std::nullopt;
    qint64 n = 0;
    if (smallInteger(span.raw(), n)) return double(n);
    double v = 0;
    const auto res = std::from_chars(span.begin, span.end, v);
    if (res.ec != std::errc() || !std::isfinite(v)) return jsonSpanQtValue(span).toDouble();
    return v;
}

} // namespace parlonix
