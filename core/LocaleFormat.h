#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace parlonix {

// How dates and times are written in a UI language.
struct LocaleFormat {
    // A date with its short month name, then the time: "MMM d, yyyy • HH:mm" in English, and in
    // the order the language itself writes a date elsewhere ("d MMM yyyy • HH:mm" in Italian,
    // "d. MMM yyyy • HH:mm" in Slovenian, "d. MMM yyyy. • HH:mm" in Serbian). Taken from the
    // locale's long date without its weekday, with the short month name for the long one.
    static QString dateTimePattern(const QLocale &locale);
    // `moment` in local time by that pattern: "Dec 17, 2026 • 14:05", "17. дец 2026. • 14:05".
    static QString dateTimeText(const QDateTime &moment, const QLocale &locale);
};

} // namespace parlonix
