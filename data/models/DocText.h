#pragma once

#include <QString>
#include <QStringView>
#include <optional>

namespace parlonix {

// Text rules shared by the transcript document and its renderers.
//
// The whitespace set used wherever a transcript text is trimmed or searched for blanks: the code
// units 9-13, 32, 0x85, 0xA0, 0x1680, 0x2000-0x200A, 0x2028, 0x2029, 0x202F, 0x205F, 0x3000 and
// 0xFEFF. It differs from QChar::isSpace() (which leaves out the byte-order mark 0xFEFF), so the
// document never uses QString::trimmed().
constexpr bool isDocWhitespace(char16_t c) noexcept {
    if (c <= 0x20) return c == 0x20 || (c >= 0x09 && c <= 0x0D);
    if (c < 0x85) return false;
    return c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 ||
           c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000 || c == 0xFEFF;
}

// A text "begins with a space" when its first UTF-16 code unit is 32 or less (a space or a
// control character). This is how token texts say that they start a new word; it is deliberately
// not the whitespace set above.
inline bool beginsWithSpace(QStringView text) noexcept {
    return !text.isEmpty() && text.front().unicode() <= 32;
}

QStringView trimDocView(QStringView text) noexcept;
QStringView trimDocStartView(QStringView text) noexcept;
QStringView trimDocEndView(QStringView text) noexcept;
QString trimDoc(const QString &text);
bool containsDocWhitespace(QStringView text) noexcept;

// A text read as a floating-point number: surrounding whitespace allowed, an optional sign, digits
// with an optional fraction and exponent. Infinities and NaN are refused: seconds must stay finite
// so that every document can be written back as valid JSON.
std::optional<double> parseDocDouble(QStringView text);

// A whole decimal number with an optional sign and nothing else.
bool isWholeDecimal(QStringView text) noexcept;

} // namespace parlonix
