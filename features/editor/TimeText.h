#pragma once

#include <QString>
#include <QtGlobal>

namespace parlonix {

// The editor's time texts.
struct TimeText {
    // The body's segment times: round(seconds × 1000) milliseconds as "{m}:{ss}", m the total
    // minutes (no hours) and ss the remaining whole seconds; 3725 s gives "62:05".
    static QString mmss(double seconds);
    // The recording's length, the player's duration and its position, in the header and the
    // audio bar: the nearest whole second (half a second rounds up, as the service rounds the
    // length it reports, so an 8.6 s file reads 0:09 in the header and in the player alike), as
    // "{m}:{ss}" under an hour and "{h}:{mm}:{ss}" from an hour.
    static QString clock(qint64 milliseconds);
    static qint64 clockSeconds(qint64 milliseconds);
};

} // namespace parlonix
