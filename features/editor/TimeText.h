#pragma once

#include <QString>
#include <QtGlobal>

namespace parlonix {

// The editor's time texts.
struct TimeText {
    // The body's segment times: round(seconds × 1000) milliseconds as "{m}:{ss}", m the total
    // minutes (no hours) and ss the remaining whole seconds; 3725 s gives "62:05".
    static QString mmss(double seconds);
    // The audio bar's times: "{m}:{ss}" under an hour, "{h}:{mm}:{ss}" from an hour.
    static QString clock(qint64 milliseconds);
};

} // namespace parlonix
