#include "data/models/DocText.h"

#include <charconv>
#include <cmath>

namespace parlonix {

QStringView trimDocStartView(QStringView text) noexcept {
    qsizetype b = 0;
    while (b < text.size() && isDocWhitespace(text[b].unicode()))
        ++b;
    return text.sliced(b);
}

QStringView trimDocEndView(QStringView text) noexcept {
    qsizetype e = text.size();
    while (e > 0 && isDocWhitespace(text[e - 1].unicode()))
        --e;
    return text.first(e);
}

QStringView trimDocView(QStringView text) noexcept { return trimDocEndView(trimDocStartView(text)); }

QString trimDoc(const QString &text) {
    const QStringView v = trimDocView(text);
    if (v.size() == text.size()) return text; // shares the data, no copy
    return v.toString();
}

bool containsDocWhitespace(QStringView text) noexcept {
    for (QChar c : text)
        if (isDocWhitespace(c.unicode())) return true;
    return false;
}

std::optional<double> parseDocDouble(QStringView text) {
    const QStringView t = trimDocView(text);
    // Anything longer than this is not a number a person or the service writes; refusing it keeps
    // the stack buffer bounded.
    constexpr qsizetype kMax = 400;
    if (t.isEmpty() || t.size() > kMax) return std::nullopt;
    char buf[kMax];
    qsizetype n = 0;
    for (QChar c : t) {
        const char16_t u = c.unicode();
        // Only the characters of a decimal number; this also refuses "inf", "nan" and hex forms.
        if (!((u >= '0' && u <= '9') || u == '.' || u == '+' || u == '-' || u == 'e' || u == 'E'))
            return std::nullopt;
        buf[n++] = static_cast<char>(u);
    }
    const char *first = buf;
    const char *last = buf + n;
    // from_chars takes no leading plus sign.
    if (*first == '+') {
        ++first;
        if (first == last || *first == '-' || *first == '+') return std::nullopt;
    }
    double value = 0;
    const auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
    if (ec != std::errc() || ptr != last || !std::isfinite(value)) return std::nullopt;
    return value;
}

bool isWholeDecimal(QStringView text) noexcept {
    qsizetype i = 0;
    if (!text.isEmpty() && (text[0] == u'+' || text[0] == u'-')) i = 1;
    if (i == text.size()) return false;
    for (; i < text.size(); ++i)
        if (text[i].unicode() < '0' || text[i].unicode() > '9') return false;
    return true;
}

} // namespace parlonix
