/*
 * Builds an organisation's badge letters and badge colour from its name, and writes audio
 * durations as hours and minutes in the UI language.
 */
#include "features/org/OrgFormat.h"

#include "core/AppLocalizations.h"

#include <QRegularExpression>
#include <algorithm>
#include <array>

namespace parlonix {

QString OrgFormat::initials(const QString &name) {
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty()) return QStringLiteral("O");
    static const QRegularExpression space(QStringLiteral("\\s+"));
    const QStringList words = trimmed.split(space, Qt::SkipEmptyParts);
    // "Acme" gives "AC", "Foo" gives "F", and "acme corp" gives "AC".
    if (words.size() == 1) return words[0].left(words[0].size() >= 4 ? 2 : 1).toUpper();
    return (words[0].left(1) + words[1].left(1)).toUpper();
}

QColor OrgFormat::avatarColor(const QString &name) {
    static constexpr std::array<QRgb, 6> kColors{0xFF7C3AED, 0xFF2563EB, 0xFF059669,
                                                 0xFFDC2626, 0xFFD97706, 0xFF0891B2};
    // Each UTF-16 unit multiplies the hash by 31 and adds its value, masked to 31 bits. For "A"
    // (65) the hash is 65, and 65 % 6 = 5 picks the last colour.
    quint32 h = 0;
    for (const QChar c : name)
        h = (h * 31u + c.unicode()) & 0x7FFFFFFFu;
    return QColor::fromRgba(kColors[h % kColors.size()]);
}

QString OrgFormat::hm(qint64 seconds) {
    // Negative durations count as zero. 7830 seconds give 2 hours and (7830 % 3600) / 60 = 10
    // minutes.
    const qint64 s = std::max<qint64>(seconds, 0);
    //: Hours and minutes of audio, e.g. "2h 10m": with the units of the UI language.
    return AppLocalizations::substitute(qtTrId("hoursMinutes"), {{u"{h}", QString::number(s / 3600)},
                                                                 {u"{m}", QString::number((s % 3600) / 60)}});
}

} // namespace parlonix
