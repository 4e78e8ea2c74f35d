/*
 * Turns byte counts and millisecond lengths into short display strings, and builds the upload
 * dialog's single media filter from one fixed extension list. audioVideoNameFilters reads
 * audioVideoExtensions, so the filter and the extension list cannot drift apart.
 */
#include "features/library/upload/UploadFormat.h"

#include <QLocale>

namespace parlonix {

QString formatSize(qint64 bytes) {
    static const char *const units[] = {"B", "KB", "MB", "GB"};
    double value = static_cast<double>(bytes);
    int unit = 0;
    // Divides by 1024 until the value is under 1024 or GB is reached. For example, 1536 bytes
    // becomes 1.5 at unit 1 and reads "1.5 KB".
    while (value >= 1024 && unit < 3) {
        value /= 1024;
        ++unit;
    }
    // The decimal sign of the UI language (1,5 MB in Italian); no group separators, so 1024 GB
    // reads 1024.0 GB.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return QStringLiteral("%1 %2").arg(locale.toString(value, 'f', unit == 0 ? 0 : 1),
                                       QLatin1String(units[unit]));
}

QString formatPlayTime(qint64 milliseconds) {
    const qint64 seconds = std::max<qint64>(milliseconds, 0) / 1000;
    // Minutes are not wrapped into hours. For example, 75500 ms gives 75 seconds, which reads
    // "1:15".
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

const QStringList &audioVideoExtensions() {
    static const QStringList extensions{
        QStringLiteral("mp3"), QStringLiteral("wav"),  QStringLiteral("m4a"),  QStringLiteral("aac"),
        QStringLiteral("ogg"), QStringLiteral("oga"),  QStringLiteral("opus"), QStringLiteral("flac"),
        QStringLiteral("wma"), QStringLiteral("aiff"), QStringLiteral("mp4"),  QStringLiteral("mov"),
        QStringLiteral("m4v"), QStringLiteral("webm"), QStringLiteral("mkv"),  QStringLiteral("avi"),
        QStringLiteral("wmv"), QStringLiteral("3gp"),
    };
    return extensions;
}

QStringList audioVideoNameFilters() {
    QStringList patterns;
    for (const QString &ext : audioVideoExtensions())
        patterns << QStringLiteral("*.") + ext;
    // A single entry holds every pattern, joined by spaces after the translated label.
    return {QStringLiteral("%1 (%2)").arg(qtTrId("audioVideo"), patterns.join(QLatin1Char(' ')))};
}

} // namespace parlonix
