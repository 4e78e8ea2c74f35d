#include "data/models/TranscriptDetail.h"

#include "core/JsonFields.h"
#include "data/models/JsonScanObject.h"
#include "data/models/JsonScanSession.h"

#include <QJsonDocument>
#include <type_traits>

#include <QJsonArray>

namespace parlonix {

namespace {

// The records read over either Qt's JSON tree or the fast scanner's objects.
template <typename Obj> TranscriptionItem readItem(const Obj &json) {
    TranscriptionItem item;
    item.isTranslation = readBool(json, {"IsTranslation", "isTranslation"});
    item.recordId = readString(json, {"RecordID", "recordID"}).value_or(QString());
    item.targetLanguage = readString(json, {"TranslationTargetLanguage", "translationTargetLanguage"});
    if (item.isTranslation) {
        item.wordCount = readInt(json, {"TranslatedWordCount", "translatedWordCount", "WordCount"});
        item.transcriptResult =
            readString(json, {"TranslatedResult", "translatedResult", "TranscriptResult"});
    } else {
        item.wordCount = readInt(json, {"WordCount", "wordCount"});
        item.transcriptResult = readString(json, {"TranscriptResult", "transcriptResult"});
    }
    item.editJson = readString(json, {"EditJson", "editJson"});
    return item;
}

template <typename Obj> TranscriptDetail readRecording(const Obj &recording) {
    TranscriptDetail d;
    d.recordId = readString(recording, {"RecordID", "recordID"}).value_or(QString());
    d.fileName = readString(recording, {"FileName", "fileName"}).value_or(QStringLiteral("Untitled"));
    d.audioLength = readInt(recording, {"AudioLength", "audioLength"});
    d.isLive = readBool(recording, {"IsLive", "isLive"});
    d.fileLocation = readString(recording, {"FileLocation", "fileLocation"});
    if constexpr (std::is_same_v<Obj, QJsonObject>) {
        const auto list = firstJsonValue(recording, {"Transcriptions", "transcriptions"});
        if (list && list->isArray()) {
            const QJsonArray array = list->toArray();
            d.transcriptions.reserve(array.size());
            for (const QJsonValue &v : array)
                if (v.isObject()) d.transcriptions.append(readItem(v.toObject()));
        }
    } else {
        const JsonSpan list = recording.first({"Transcriptions", "transcriptions"});
        if (list.kind == JsonSpan::Kind::Array)
            forEachScanObject(list, [&](const JsonScanObject &o) { d.transcriptions.append(readItem(o)); });
    }
    return d;
}

} // namespace

TranscriptionItem TranscriptionItem::fromJson(const QJsonObject &json) { return readItem(json); }

bool TranscriptDetail::hasAudio() const {
    if (!fileLocation || fileLocation->isEmpty()) return false;
    return !fileLocation->endsWith(QLatin1String("/$root/")) &&
           !fileLocation->endsWith(QLatin1String("/$root"));
}

TranscriptDetail TranscriptDetail::fromJson(const QJsonObject &recording) { return readRecording(recording); }

std::optional<TranscriptDetail> TranscriptDetail::fromResponse(const QJsonValue &response) {
    if (!response.isObject()) return std::nullopt;
    const QJsonValue res = response.toObject().value(QLatin1String("res"));
    if (!res.isObject()) return std::nullopt;
    return fromJson(res.toObject());
}

std::optional<TranscriptDetail> TranscriptDetail::fromResponseBytes(const QByteArray &json) {
    JsonScanSession session;
    try {
        JsonScanner scanner(json.constData(), json.constData() + json.size());
        if (scanner.peekKind() != JsonSpan::Kind::Object) throw JsonScanBail{};
        JsonScanObject root;
        root.read(scanner);
        if (!scanner.atEnd()) throw JsonScanBail{};
        const JsonSpan res = root.first({"res"});
        if (res.kind != JsonSpan::Kind::Object) return std::nullopt;
        JsonScanner inner(res.begin, res.end, true);
        JsonScanObject recording;
        recording.read(inner);
        return readRecording(recording);
    } catch (const JsonScanBail &) {
        QJsonParseError error{};
        const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
        if (error.error != QJsonParseError::NoError) return std::nullopt;
        return fromResponse(doc.object());
    }
}

const TranscriptionItem *TranscriptDetail::pickTranscription(const QString &transcriptionId) const {
    if (transcriptions.isEmpty()) return nullptr;
    if (!transcriptionId.isEmpty())
        for (const TranscriptionItem &item : transcriptions)
            if (item.recordId == transcriptionId) return &item;
    for (const TranscriptionItem &item : transcriptions)
        if (!item.isTranslation) return &item;
    return &transcriptions.front();
}

EditDoc chooseEditDoc(const TranscriptionItem &item) {
    std::optional<EditDoc> edited = item.editJson ? EditDoc::fromEditJson(*item.editJson) : std::nullopt;
    const bool glued = edited && editDocLooksGlued(*edited);
    if (edited && !glued) return std::move(*edited);
    // The recognition result is only parsed when the saved edit cannot be used as it is.
    std::optional<EditDoc> recognised =
        item.transcriptResult ? EditDoc::fromTranscriptResult(*item.transcriptResult) : std::nullopt;
    if (recognised) return std::move(*recognised);
    if (edited) return std::move(*edited);
    return EditDoc{};
}

} // namespace parlonix
