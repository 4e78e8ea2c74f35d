/*
 * Reads library list rows from the service's JSON and formats their durations, dates and page
 * cursors. fromJson keeps createdAt at QDateTime's millisecond precision and stores the next three
 * fraction digits apart in createdAtMicros. libraryCursorText writes them back, so the cursor text
 * carries the service's time to the microsecond.
 */
#include "data/models/TranscriptListItem.h"

#include "core/Json.h"

#include <QJsonArray>
#include <QRegularExpression>

namespace parlonix {

std::optional<QString> usableAudioUrl(const std::optional<QString> &fileLocation) {
    if (!fileLocation || fileLocation->isEmpty()) return std::nullopt;
    if (fileLocation->endsWith(QLatin1String("/$root/")) || fileLocation->endsWith(QLatin1String("/$root")))
        return std::nullopt;
    return fileLocation;
}

QString durationLabelFor(qint64 seconds) {
    // Seconds are never negative on the wire; a negative value would read "-1m -5s", so it
    // counts as none.
    const qint64 s = seconds < 0 ? 0 : seconds;
    // For example 125 seconds gives "2m 5s" and 3600 gives "60m 0s".
    return QStringLiteral("%1m %2s").arg(s / 60).arg(s % 60);
}

QString libraryDateText(const std::optional<QDateTime> &createdAt) {
    if (!createdAt || !createdAt->isValid()) return QStringLiteral("—");
    return createdAt->toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

bool TranscriptListItem::inFolder() const { return !isBlankGuid(folderId); }

namespace {
// The digits after the first three of a time's fraction of seconds, as microseconds.
int microsOf(const QJsonObject &json) {
    const auto v = firstJsonValue(json, {"createdAt", "CreatedAt"});
    if (!v) return 0;
    // Matches the seconds, a dot or comma, three millisecond digits, then one to three more
    // digits; the pattern is compiled once.
    static const QRegularExpression fraction(QStringLiteral(R"(:\d{2}[.,]\d{3}(\d{1,3}))"));
    const auto m = fraction.match(jsonValueText(*v));
    if (!m.hasMatch()) return 0;
    // Pads the extra digits on the right to three: ":00.1234" captures "4" and gives 400
    // microseconds; ":00.123456" gives 456.
    return (m.captured(1) + QStringLiteral("00")).left(3).toInt();
}
} // namespace

TranscriptListItem TranscriptListItem::fromJson(const QJsonObject &json) {
    TranscriptListItem item;
    item.recordId = readString(json, {"recordID", "RecordID"}).value_or(QString());
    item.fileName = readString(json, {"fileName", "FileName"}).value_or(qtTrId("untitled"));
    item.createdAt = readDate(json, {"createdAt", "CreatedAt"});
    // Microseconds are read only when the date itself parsed, so an item without a date keeps 0.
    if (item.createdAt) item.createdAtMicros = microsOf(json);
    item.audioLength = readInt(json, {"audioLength", "AudioLength"});
    item.folderId = readString(json, {"folderID", "FolderID"});
    item.folderName = readString(json, {"folderName", "FolderName"});
    item.fileLocation = readString(json, {"fileLocation", "FileLocation"});
    item.tagIds = readStringList(json, {"tagIDs", "TagIDs", "tagIds"});
    item.status = readString(json, {"status", "Status"});
    return item;
}

bool TranscriptListItem::processing() const {
    if (!status) return false;
    const QString s = status->trimmed().toLower();
    // Unlike TranscriptionItem::inProgress, any unfinished status counts here, whatever texts
    // exist.
    return !s.isEmpty() && s != QLatin1String("completed") && s != QLatin1String("failed") &&
           s != QLatin1String("error");
}

QString libraryCursorText(const QDateTime &createdAt, int micros) {
    // A time whose spec is not local time is written in UTC and ends in "Z"; a local time is
    // written as it stands, without a zone.
    const bool zoned = createdAt.timeSpec() != Qt::LocalTime;
    const QDateTime t = zoned ? createdAt.toUTC() : createdAt;
    QString text = t.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    // Zero adds no digits, so a millisecond-exact time ends at ".zzz"; micros 7 adds "007".
    if (micros > 0) text += QStringLiteral("%1").arg(micros % 1000, 3, 10, QLatin1Char('0'));
    if (zoned) text += QLatin1Char('Z');
    return text;
}

} // namespace parlonix
