#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace parlonix {

// The audio location of a recording, unless the text names only the storage root ("…/$root" or
// "…/$root/"), which the service writes when a recording has no audio of its own. Empty or absent
// texts give none too. Rows, the preview player and the single-record lookup share this rule.
std::optional<QString> usableAudioUrl(const std::optional<QString> &fileLocation);

// "{m}m {s}s": whole minutes (no hour part) and the remaining seconds, neither padded.
QString durationLabelFor(qint64 seconds);

// A creation time as the library lists it: local time, "yyyy-MM-dd HH:mm"; "—" without one.
QString libraryDateText(const std::optional<QDateTime> &createdAt);

// One recording as the library lists it. Immutable.
struct TranscriptListItem {
    QString recordId;
    QString fileName = qtTrId("untitled");
    std::optional<QDateTime> createdAt;
    // The microseconds within createdAt's millisecond (0 to 999): QDateTime stops at
    // milliseconds, but the page cursor must carry the time back exactly or the next page
    // would skip recordings created within the same millisecond.
    int createdAtMicros = 0;
    qint64 audioLength = 0; // seconds
    std::optional<QString> folderId;
    std::optional<QString> folderName;
    std::optional<QString> fileLocation;
    QStringList tagIds;
    // The service's word on the recording ("processing", "completed", ...), when it sends one.
    std::optional<QString> status;

    QString durationLabel() const { return durationLabelFor(audioLength); }
    bool inFolder() const;
    std::optional<QString> audioUrl() const { return usableAudioUrl(fileLocation); }
    // Still being transcribed: a status that is neither completed nor failed.
    bool processing() const;

    static TranscriptListItem fromJson(const QJsonObject &json);
    bool operator==(const TranscriptListItem &) const = default;
};

// The ISO 8601 text that asks the service for the recordings older than `createdAt`:
// "yyyy-MM-ddTHH:mm:ss.zzz", three more digits when `micros` is not zero, and "Z" when the time
// carried a zone (it is then in UTC).
QString libraryCursorText(const QDateTime &createdAt, int micros = 0);

} // namespace parlonix
