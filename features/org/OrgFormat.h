#pragma once

#include <QColor>
#include <QString>

namespace parlonix {

// How the organisation screen writes an organisation's badge and usage figures.
struct OrgFormat {
    // The letters of the organisation's square: "O" for an empty name; one word gives its first
    // letter, or its first two when it has four or more; more words the first letters of the
    // first two; always in capitals.
    static QString initials(const QString &name);
    // One of six colours picked by a hash of the name's UTF-16 code units, so a name always
    // gets the same colour.
    static QColor avatarColor(const QString &name);
    // "{h}h {m}m": whole hours and the whole minutes left over, with the hour and minute units of
    // the UI language ("2 h 10 min" in Italian, "2 ч 10 мин" in Serbian Cyrillic).
    static QString hm(qint64 seconds);
};

} // namespace parlonix
