/*
 * Reads and writes one entry of the local recordings index and formats its labels. fromJson
 * accepts loose input (numeric text, missing keys, fractions finer than milliseconds), and toJson
 * builds the entry by hand in a fixed key order. The start time is kept as a QDateTime in whole
 * milliseconds plus a separate 0..999 microsecond remainder; setCreatedAtMicros splits a
 * microsecond count that way and createdAtText joins the two parts again for the index.
 */
#include "data/recordings/LocalRecording.h"

#include "core/AppLocalizations.h"

#include "core/Json.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace parlonix {

namespace {

// A missing key and an explicit null are treated alike, so callers fall back to their default in
// both cases.
std::optional<QJsonValue> presentValue(const QJsonObject &json, const char *key) {
    const QJsonValue v = json.value(QLatin1String(key));
    if (v.isUndefined() || v.isNull()) return std::nullopt;
    return v;
}

// A number truncated to an integer (numeric text too); 0 when absent, null or not a number.
// Counts are never negative.
qint64 wholeNumber(const QJsonObject &json, const char *key) {
    const auto v = presentValue(json, key);
    if (!v) return 0;
    double d = 0;
    if (v->isDouble()) {
        d = v->toDouble();
    } else if (v->isString()) {
        bool ok = false;
        d = v->toString().trimmed().toDouble(&ok);
        if (!ok) return 0;
    } else {
        return 0;
    }
    // Example: " 12.9 " reads 12, while "-3", "abc", NaN and infinity all read 0.
    if (!std::isfinite(d) || d <= 0) return 0;
    // Past 2^62 the value is nonsense anyway; keep it representable.
    constexpr double kMax = 4611686018427387904.0;
    return static_cast<qint64>(std::trunc(std::min(d, kMax)));
}

// A JSON text literal with its quotes and escapes.
QByteArray jsonString(const QString &text) {
    // Serialising a one-element array and cutting off the brackets leaves the quoted, escaped
    // string: ["a\"b"] gives "a\"b" with its quotes.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

} // namespace

LocalRecording LocalRecording::fromJson(const QJsonObject &json) {
    LocalRecording r;
    const QJsonValue id = json.value(QLatin1String("id"));
    // Only a missing id becomes the text null; a present null is passed to jsonValueText like any
    // other value.
    r.id = id.isUndefined() ? QStringLiteral("null") : jsonValueText(id);
    const auto name = presentValue(json, "name");
    r.name = name ? jsonValueText(*name) : qtTrId("recordingFallbackName");
    const auto path = presentValue(json, "filePath");
    r.filePath = path ? jsonValueText(*path) : QString();
    r.durationSeconds = wholeNumber(json, "durationSeconds");
    r.sizeBytes = wholeNumber(json, "sizeBytes");
    std::optional<QDateTime> created;
    if (const auto v = presentValue(json, "createdAt")) {
        const QString text = jsonValueText(*v);
        created = parseIsoDateTime(text);
        // The date-time keeps milliseconds; the digits after them are kept on their own.
        static const QRegularExpression fraction(QStringLiteral(R"(:\d{2}[.,]\d{3}(\d{1,3}))"));
        // Example: a time ending ":00.123456" captures "456"; one ending ":00.1234" captures "4",
        // padded to "400", so createdAtMicros is 400. Without a parsed date the extra digits are
        // ignored.
        if (const auto m = fraction.match(text); created && m.hasMatch())
            r.createdAtMicros = (m.captured(1) + QStringLiteral("00")).left(3).toInt();
    }
    r.createdAt = created ? created->toLocalTime() : QDateTime::currentDateTime();
    // Only the boolean true matches; the string "true" or the number 1 read as false.
    r.uploaded = json.value(QLatin1String("uploaded")) == QJsonValue(true);
    if (const auto v = presentValue(json, "uploadedRecordId")) r.uploadedRecordId = jsonValueText(*v);
    r.keptByService = json.value(QLatin1String("keptByService")) == QJsonValue(true);
    return r;
}

QString LocalRecording::recorderName(const QDateTime &start) {
    // The date stays in the sortable form in every language: the name is kept and uploaded as it is.
    const QString stamp = start.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    return AppLocalizations::substitute(qtTrId("recordingDefaultName"), u"{date}", stamp);
}

QString LocalRecording::createdAtText() const {
    QString text = createdAt.toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    if (createdAtMicros > 0)
        text += QStringLiteral("%1").arg(createdAtMicros % 1000, 3, 10, QLatin1Char('0'));
    return text;
}

void LocalRecording::setCreatedAtMicros(qint64 microsSinceEpoch) {
    // Integer division splits the count: 1234567 microseconds gives createdAt 1234 ms after the
    // epoch and createdAtMicros 567.
    createdAt = QDateTime::fromMSecsSinceEpoch(microsSinceEpoch / 1000);
    createdAtMicros = int(microsSinceEpoch % 1000);
}

QByteArray LocalRecording::toJson() const {
    QByteArray out;
    // The reserve covers the fixed keys and numbers; escaping can still make the buffer grow.
    out.reserve(256 + filePath.size() + name.size());
    out += "{\"id\":" + jsonString(id);
    out += ",\"name\":" + jsonString(name);
    out += ",\"filePath\":" + jsonString(filePath);
    out += ",\"durationSeconds\":" + QByteArray::number(durationSeconds);
    out += ",\"sizeBytes\":" + QByteArray::number(sizeBytes);
    out += ",\"createdAt\":" + jsonString(createdAtText());
    out += ",\"uploaded\":" + QByteArray(uploaded ? "true" : "false");
    // A missing record id is written as JSON null, so the key is present in every entry.
    out += ",\"uploadedRecordId\":" + (uploadedRecordId ? jsonString(*uploadedRecordId) : QByteArray("null"));
    if (keptByService) out += ",\"keptByService\":true";
    out += '}';
    return out;
}

QString LocalRecording::uploadFileName() const {
    QString title = name.trimmed();
    // A blank name gives the file's own name, which keeps its own extension instead of gaining
    // ".wav".
    if (title.isEmpty()) return QFileInfo(filePath).fileName();
    // Example: "Team/Q1\notes" becomes "Team-Q1-notes.wav".
    title.replace(QLatin1Char('/'), QLatin1Char('-')).replace(QLatin1Char('\\'), QLatin1Char('-'));
    return title + QStringLiteral(".wav");
}

QString LocalRecording::durationLabelOf(qint64 seconds) {
    // Negative input is clamped to 0, giving "0:00".
    seconds = std::max<qint64>(0, seconds);
    const qint64 h = seconds / 3600;
    const qint64 m = (seconds % 3600) / 60;
    const qint64 s = seconds % 60;
    const auto two = [](qint64 n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    // Minutes are not padded when there are no hours: 754 s gives "12:34", 3725 s gives "1:02:05".
    if (h == 0) return QStringLiteral("%1:%2").arg(m).arg(two(s));
    return QStringLiteral("%1:%2:%3").arg(h).arg(two(m), two(s));
}

QString LocalRecording::sizeLabelOf(qint64 bytes, const QLocale &locale) {
    if (bytes < 1) return QStringLiteral("—");
    QLocale numbers = locale;
    // Grouping is switched off so a large size reads "2048.0 MB" rather than "2,048.0 MB".
    numbers.setNumberOptions(QLocale::OmitGroupSeparator);
    // Example: 5242880 bytes gives "5.0 MB"; 1048575 bytes stays in KB and rounds to "1024 KB".
    if (bytes >= 1048576) return numbers.toString(double(bytes) / 1048576.0, 'f', 1) + QStringLiteral(" MB");
    return numbers.toString(std::llround(double(bytes) / 1024.0)) + QStringLiteral(" KB");
}

} // namespace parlonix
