/*
 * Parses version text into number parts and pre-release labels, and orders two versions. parse
 * keeps the numbers as digit strings with leading zeros stripped. compare can then order them by
 * length and then by digits, without converting them to integers.
 */
#include "host/DottedVersion.h"

namespace parlonix::host {

namespace {

// Empty counts as not digits, so "1..2" or a trailing dot fails to parse.
bool allDigits(const QString &s) {
    if (s.isEmpty()) return false;
    for (const QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

// Keeps at least the last digit, so "007" becomes "7" and "000" becomes "0".
QString withoutLeadingZeros(const QString &digits) {
    qsizetype i = 0;
    while (i + 1 < digits.size() && digits.at(i) == QLatin1Char('0'))
        ++i;
    return digits.mid(i);
}

// Whole numbers of any length: a longer number (without leading zeros) is larger, one of the same
// length compares digit by digit. No overflow, whatever a feed writes.
int compareNumbers(const QString &a, const QString &b) {
    // Both inputs come without leading zeros, so length decides first: "10" beats "9".
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    const int c = a.compare(b);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

// A label is ASCII letters, digits and hyphens, never empty, so "beta..1" fails.
bool validLabel(const QString &label) {
    if (label.isEmpty()) return false;
    for (const QChar c : label) {
        const bool ok = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
                        (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                        (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || c == QLatin1Char('-');
        if (!ok) return false;
    }
    return true;
}

} // namespace

std::optional<DottedVersion> DottedVersion::parse(const QString &text) {
    QString s = text.trimmed();
    // Only one leading v is dropped.
    if (s.startsWith(QLatin1Char('v')) || s.startsWith(QLatin1Char('V'))) s.remove(0, 1);
    // Build metadata is cut before the hyphen is looked for, so "1.0+build-5" is plain 1.0.
    if (const qsizetype plus = s.indexOf(QLatin1Char('+')); plus >= 0) s.truncate(plus);
    QString pre;
    // The first hyphen splits, and later hyphens stay in the labels: "2.1-rc-1" has the single
    // label "rc-1".
    if (const qsizetype dash = s.indexOf(QLatin1Char('-')); dash >= 0) {
        pre = s.mid(dash + 1);
        s.truncate(dash);
        // A hyphen with nothing after it makes the text no version.
        if (pre.isEmpty()) return std::nullopt;
    }
    const QStringList parts = s.split(QLatin1Char('.'));
    DottedVersion v;
    for (const QString &p : parts) {
        if (!allDigits(p)) return std::nullopt;
        v.m_numbers.append(withoutLeadingZeros(p));
    }
    if (!pre.isEmpty()) {
        v.m_preRelease = pre.split(QLatin1Char('.'));
        for (const QString &label : std::as_const(v.m_preRelease))
            if (!validLabel(label)) return std::nullopt;
    }
    // text() keeps the trimmed original, with its v and metadata, for display.
    v.m_text = text.trimmed();
    return v;
}

int DottedVersion::compare(const DottedVersion &other) const {
    // The shorter list of numbers is padded with "0", so 1.2 and 1.2.0 compare equal.
    const qsizetype n = std::max(m_numbers.size(), other.m_numbers.size());
    static const QString zero = QStringLiteral("0");
    for (qsizetype i = 0; i < n; ++i) {
        const QString &a = i < m_numbers.size() ? m_numbers.at(i) : zero;
        const QString &b = i < other.m_numbers.size() ? other.m_numbers.at(i) : zero;
        if (const int c = compareNumbers(a, b)) return c;
    }
    // A release ranks above its pre-releases.
    if (m_preRelease.isEmpty() != other.m_preRelease.isEmpty()) return m_preRelease.isEmpty() ? 1 : -1;
    const qsizetype m = std::min(m_preRelease.size(), other.m_preRelease.size());
    for (qsizetype i = 0; i < m; ++i) {
        const QString &a = m_preRelease.at(i);
        const QString &b = other.m_preRelease.at(i);
        // With "beta.2" against "beta.10", beta is equal, then 2 is below 10 as numbers; a numeric
        // label ranks below a word.
        const bool an = allDigits(a), bn = allDigits(b);
        int c = 0;
        if (an && bn)
            c = compareNumbers(withoutLeadingZeros(a), withoutLeadingZeros(b));
        else if (an != bn)
            c = an ? -1 : 1;
        else
            c = a.compare(b) < 0 ? -1 : a.compare(b) > 0 ? 1 : 0;
        if (c) return c;
    }
    // When all shared labels are equal, fewer labels rank lower, so 1.0-beta is below 1.0-beta.1.
    if (m_preRelease.size() != other.m_preRelease.size())
        return m_preRelease.size() < other.m_preRelease.size() ? -1 : 1;
    return 0;
}

} // namespace parlonix::host
