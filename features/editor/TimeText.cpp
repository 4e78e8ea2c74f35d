/*
 * Formats editor times: segment times from fractional seconds through rounded milliseconds, and
 * clock times from milliseconds rounded to the nearest whole second.
 */
#include "features/editor/TimeText.h"

#include <algorithm>
#include <cmath>

namespace parlonix {

QString TimeText::mmss(double seconds) {
    // A time the document could not hold as a number shows as zero rather than as garbage.
    if (!std::isfinite(seconds)) seconds = 0;
    const auto ms = static_cast<qint64>(std::llround(seconds * 1000));
    const qint64 totalSeconds = ms / 1000;
    const qint64 minutes = totalSeconds / 60;
    const qint64 rest = std::abs(totalSeconds % 60);
    return QStringLiteral("%1:%2").arg(minutes).arg(rest, 2, 10, QLatin1Char('0'));
}

qint64 TimeText::clockSeconds(qint64 milliseconds) {
    // Negative input clamps to 0. Adding 500 rounds half up: 8500 ms gives 9 and 8499 ms gives 8.
    return (std::max<qint64>(0, milliseconds) + 500) / 1000;
}

QString TimeText::clock(qint64 milliseconds) {
    const qint64 total = clockSeconds(milliseconds);
    const qint64 h = total / 3600;
    const qint64 m = (total / 60) % 60;
    const qint64 s = total % 60;
    // Below an hour the minutes come from total / 60. From an hour up, 3 600 000 ms reads
    // "1:00:00".
    if (h == 0) return QStringLiteral("%1:%2").arg(total / 60).arg(s, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2:%3").arg(h).arg(m, 2, 10, QLatin1Char('0')).arg(s, 2, 10, QLatin1Char('0'));
}

} // namespace parlonix
