#include "core/LocaleFormat.h"

#include <QRegularExpression>

namespace parlonix {

QString LocaleFormat::dateTimePattern(const QLocale &locale) {
    QString date = locale.dateFormat(QLocale::LongFormat);
    // The weekday goes with the punctuation and space that join it to the date, whichever end
    // it stands at ("dddd, MMMM d, yyyy", "dddd d MMMM yyyy", "d. MMMM yyyy, dddd").
    static const QRegularExpression weekday(QStringLiteral("^dddd[,.]?\\s*|\\s*[,.]?\\s*dddd$"));
    date.remove(weekday);
    date.replace(QLatin1String("MMMM"), QLatin1String("MMM"));
    date = date.trimmed();
    // A pattern with no day, month or year left (no such locale in the tables) falls back to the
    // English order rather than printing a bare time.
    if (!date.contains(QLatin1Char('d')) || !date.contains(QLatin1String("MMM")) ||
        !date.contains(QLatin1Char('y')))
        date = QStringLiteral("MMM d, yyyy");
    return date + QStringLiteral(" • HH:mm");
}

QString LocaleFormat::dateTimeText(const QDateTime &moment, const QLocale &locale) {
    return locale.toString(moment.toLocalTime(), dateTimePattern(locale));
}

} // namespace parlonix
