#include "TranscriptDetail.h"

#include "core/Json.h"

#include <QJsonArray>

namespace parlonix {

TranscriptionItem TranscriptionItem::fromJson(const QJsonObject &json) {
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

bool TranscriptDetail::hasAudio() const {
    if (!fileLocation || fileLocation->isEmpty()) return false;
    return !fileLocation->endsWith(QLatin1String("/$root/")) &&
           !fileLocation->endsWith(QLatin1String("/$root"));
}

TranscriptDetail TranscriptDetail::fromJson(const QJsonObject &recording) {
    TranscriptDetail d;
    d.recordId = readString(recording, {"RecordID", "recordID"}).value_or(QString());
    d.fileName = readString(recording, {"FileName", "fileName"}).value_or(QStringLiteral("Untitled"));
    d.audioLength = readInt(recording, {"AudioLength", "audioLength"});
    d.isLive = readBool(recording, {"IsLive", "isLive"});
    d.fileLocation = readString(recording, {"FileLocation", "fileLocation"});
    const auto list = firstJsonValue(recording, {"Transcriptions", "transcriptions"});
    if (list && list->isArray()) {
        const QJsonArray array = list->toArray();
        d.transcriptions.reserve(array.size());
        for (const QJsonValue &v : array)
            if (v.isObject()) d.transcriptions.append(TranscriptionItem::fromJson(v.toObject()));
    }
    return d;
}

std::optional<TranscriptDetail> TranscriptDetail::fromResponse(const QJsonValue &response) {
    if (!response.isObject()) return std::nullopt;
    const QJsonValue res = response.toObject().value(QLatin1String("res"));
    if (!res.isObject()) return std::nullopt;
    return fromJson(res.toObject());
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
