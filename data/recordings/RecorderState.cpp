/*
 * Builds changed copies of the recorder state and formats elapsed seconds as clock labels.
 */
#include "data/recordings/RecorderState.h"

namespace parlonix {

RecorderState RecorderState::copyWith(const Changes &changes) const {
    RecorderState next = *this;
    if (changes.status) next.status = *changes.status;
    if (changes.elapsedSeconds) next.elapsedSeconds = *changes.elapsedSeconds;
    if (changes.level) next.level = *changes.level;
    return next;
}

QString RecorderState::elapsedLabelOf(qint64 seconds) {
    seconds = std::max<qint64>(0, seconds);
    const qint64 h = seconds / 3600;
    const auto two = [](qint64 n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    const QString ms = two((seconds % 3600) / 60) + QLatin1Char(':') + two(seconds % 60);
    // Negative input counts as zero. For example, 3723 seconds gives "1:02:03", while 62 seconds
    // gives "01:02". The hour is unpadded and is left out when it is zero.
    return h == 0 ? ms : QString::number(h) + QLatin1Char(':') + ms;
}

} // namespace parlonix
