#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QLocale>
#include <QString>
#include <optional>

namespace parlonix {

// One recording kept on this device: a WAV file and what the index says about it. Recorder files
// have ids "rec_{microseconds}", live sessions "live_{microseconds}", both from the local clock at
// the start. `uploadedRecordId` is the service's record made from it by an upload.
struct LocalRecording {
    QString id;
    QString name;
    QString filePath; // absolute path of the WAV file
    qint64 durationSeconds = 0;
    qint64 sizeBytes = 0;
    QDateTime createdAt;     // local time, whole milliseconds
    int createdAtMicros = 0; // the microseconds within createdAt's millisecond, 0..999
    bool uploaded = false;
    std::optional<QString> uploadedRecordId;
    // A live session whose transcript the service keeps (it was streamed with the transcript
    // kept in the cloud): it is in the library already, and an upload would only make it again
    // and be charged again. Indexes written before this existed lack it: not kept.
    bool keptByService = false;

    // Reads one index entry leniently: a missing id reads "null", a missing name "Recording", a
    // date that does not parse the current time; `uploaded` and `keptByService` only for the JSON
    // literal true.
    static LocalRecording fromJson(const QJsonObject &json);
    // The entry as the index stores it: the eight keys of every entry, in the order of the
    // fields, then "keptByService": true for a kept live session only (so an entry reads the
    // same to versions that do not know the key).
    QByteArray toJson() const;

    // The file name an upload announces: the name with ".wav", which the service takes as the
    // title in the library. A slash or backslash (the service keeps what follows the last one, as
    // of a path) becomes a dash; a name that is blank gives the file's own name.
    QString uploadFileName() const;

    // "0:07", "12:34", "1:02:05".
    QString durationLabel() const { return durationLabelOf(durationSeconds); }
    // "—" below one byte, "{k} KB" (rounded) below a mebibyte, "{x.x} MB" from there, with the
    // decimal sign of `locale` ("5,0 MB" in Italian). The units are the same in every UI language
    // (the Unicode CLDR writes them so in Serbian Cyrillic too).
    QString sizeLabel(const QLocale &locale = QLocale::c()) const { return sizeLabelOf(sizeBytes, locale); }
    static QString durationLabelOf(qint64 seconds);
    static QString sizeLabelOf(qint64 bytes, const QLocale &locale = QLocale::c());
    // The name the recorder gives a recording started at `start`: "Recording 2025-03-01 09:05".
    static QString recorderName(const QDateTime &start);
    // The local date-time as the index writes it: "2025-03-01T09:05:00.000", followed by three
    // more digits when there are microseconds.
    QString createdAtText() const;
    // The start time of a recording from microseconds since the epoch.
    void setCreatedAtMicros(qint64 microsSinceEpoch);

    bool operator==(const LocalRecording &) const = default;
};

} // namespace parlonix
