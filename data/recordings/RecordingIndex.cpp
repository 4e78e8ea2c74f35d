/*
 * Reads and writes the recordings index as a JSON array. parse returns nothing for anything but a
 * well-formed array and skips elements that are not objects. serialize puts one entry on each
 * line.
 */
#include "data/recordings/RecordingIndex.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

namespace parlonix {

std::optional<QList<LocalRecording>> RecordingIndex::parse(const QByteArray &bytes) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray()) return std::nullopt;
    const QJsonArray array = doc.array();
    QList<LocalRecording> out;
    out.reserve(array.size());
    for (const QJsonValue &element : array)
        if (element.isObject()) out.append(LocalRecording::fromJson(element.toObject()));
    return out;
}

QByteArray RecordingIndex::serialize(const QList<LocalRecording> &recordings) {
    if (recordings.isEmpty()) return QByteArrayLiteral("[]\n");
    QByteArray out("[\n");
    for (qsizetype i = 0; i < recordings.size(); ++i) {
        out += "  " + recordings[i].toJson();
        // Every entry except the last ends with a comma. For example, two entries give "[", two
        // indented lines and "]".
        out += i + 1 < recordings.size() ? ",\n" : "\n";
    }
    out += "]\n";
    return out;
}

} // namespace parlonix
