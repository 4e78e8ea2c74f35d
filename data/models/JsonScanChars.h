#pragma once

#include <QtGlobal>
#include <array>
#include <string_view>

// Character rules shared by the fast JSON scanner and the readers of what it found. Internal to
// data/models.
namespace parlonix::jsonscan {

// Deeper values are left to the reference reader (whose own limit is far higher).
inline constexpr int kMaxDepth = 48;
// Objects with more members are left to the reference reader (duplicate keys are looked for by a
// linear search).
inline constexpr size_t kMaxMembers = 64;

// Bytes that end the plain ASCII run of a string: quote, backslash, control and non-ASCII bytes.
constexpr std::array<bool, 256> makeStopTable() {
    std::array<bool, 256> t{};
    for (int c = 0; c < 256; ++c)
        t[c] = c < 0x20 || c == '"' || c == '\\' || c >= 0x80;
    return t;
}
inline constexpr auto kStop = makeStopTable();

inline int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A non-negative or negative integer literal of at most 15 digits: exact in a double and in the
// text form the service means.
inline bool smallInteger(std::string_view raw, qint64 &out) {
    size_t i = raw.size() > 0 && raw[0] == '-' ? 1 : 0;
    if (raw.size() == i || raw.size() - i > 15) return false;
    qint64 v = 0;
    for (size_t k = i; k < raw.size(); ++k) {
        if (raw[k] < '0' || raw[k] > '9') return false;
        v = v * 10 + (raw[k] - '0');
    }
    out = i ? -v : v;
    return true;
}

} // namespace parlonix::jsonscan
