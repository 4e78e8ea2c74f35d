#pragma once

#include <QString>
#include <QStringList>

namespace parlonix {

// A byte count for people: "0 B", "1.5 KB", "1.5 MB", "2.0 GB". Whole bytes have no decimals,
// larger units exactly one; GB is the largest unit (1024 GB stays "1024.0 GB"). The decimal sign
// is the default QLocale's (the UI language's): "1,5 MB" in Italian.
QString formatSize(qint64 bytes);

// A play position or length as "m:ss": whole minutes without padding and without an hour part
// (75 minutes read "75:00"), the seconds within the minute padded to two digits. Fractions of a
// second are dropped; negative values read "0:00".
QString formatPlayTime(qint64 milliseconds);

// The media files the upload offers, in the order the file dialog lists them.
const QStringList &audioVideoExtensions();
// The open-file dialog's one filter group: "Audio & video (*.mp3 *.wav …)", localized label.
QStringList audioVideoNameFilters();

} // namespace parlonix
