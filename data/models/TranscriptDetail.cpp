/*
 * Reads a recording and its transcriptions from the service's JSON, either from a Qt JSON tree or
 * from a simdjson parse, through shared templates so both paths fill the same fields from the same
 * keys. fromResponseBytes reads through simdjson and turns to Qt's reader only when the parse is
 * refused. recordsFromJson leaves out the large result and edit texts, so a caller can read only
 * the chosen transcription's texts. pickTranscription chooses the transcription an export uses,
 * and chooseEditDoc or chooseEditDocUtf8 then picks its document from the saved edit or the
 * recognition result.
 */
#include "data/models/TranscriptDetail.h"

#include "core/JsonFields.h"
#include "data/models/EditDocReader.h"
#include "data/models/JsonDom.h"
#include "data/models/JsonDomObject.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>

namespace parlonix {

namespace {

// The records read over either Qt's JSON tree or simdjson's.
enum class Texts { Read, Skip };

// Templated over the object type so the QJsonObject and JsonDomObject readers share one key list;
// Texts::Skip leaves transcriptResult and editJson absent but still reads ids, counts and status.
template <typename Obj> TranscriptionItem readItem(const Obj &json, Texts texts = Texts::Read) {
    TranscriptionItem item;
    item.isTranslation = readBool(json, {"IsTranslation", "isTranslation"});
    item.recordId = readString(json, {"RecordID", "recordID"}).value_or(QString());
    item.targetLanguage = readString(json, {"TranslationTargetLanguage", "translationTargetLanguage"});
    // isTranslation is read first because it decides which keys the word count and result come
    // from.
    if (item.isTranslation) {
        // A translation tries the translated keys before the plain ones, for the word count here
        // and for the result below.
        item.wordCount = readInt(json, {"TranslatedWordCount", "translatedWordCount", "WordCount"});
        if (texts == Texts::Read)
            item.transcriptResult =
                readString(json, {"TranslatedResult", "translatedResult", "TranscriptResult"});
    } else {
        item.wordCount = readInt(json, {"WordCount", "wordCount"});
        if (texts == Texts::Read)
            item.transcriptResult = readString(json, {"TranscriptResult", "transcriptResult"});
    }
    // The edit text is read from the same keys for translations and originals.
    if (texts == Texts::Read) item.editJson = readString(json, {"EditJson", "editJson"});
    item.status = readString(json, {"Status", "status"});
    return item;
}

// Each object visited under Transcriptions is appended in visiting order; the file name default is
// used only when neither key gives a text.
template <typename Obj> TranscriptDetail readRecording(const Obj &recording, Texts texts = Texts::Read) {
    TranscriptDetail d;
    d.recordId = readString(recording, {"RecordID", "recordID"}).value_or(QString());
    // literal-text-ok: the English table text, for the exporter (tableText)
    d.fileName = readString(recording, {"FileName", "fileName"}).value_or(tableText("untitled", "Untitled"));
    d.audioLength = readInt(recording, {"AudioLength", "audioLength"});
    d.isLive = readBool(recording, {"IsLive", "isLive"});
    d.fileLocation = readString(recording, {"FileLocation", "fileLocation"});
    forEachObjectIn(recording, {"Transcriptions", "transcriptions"},
                    [&](const auto &o) { d.transcriptions.append(readItem(o, texts)); });
    return d;
}

} // namespace

TranscriptionItem TranscriptionItem::fromJson(const QJsonObject &json) { return readItem(json); }
TranscriptionItem TranscriptionItem::fromJson(const JsonDomObject &json) { return readItem(json); }

bool TranscriptDetail::hasAudio() const {
    // A location such as ".../$root/" or ".../$root" gives false, while ".../$root/a.mp3" gives
    // true.
    if (!fileLocation || fileLocation->isEmpty()) return false;
    return !fileLocation->endsWith(QLatin1String("/$root/")) &&
           !fileLocation->endsWith(QLatin1String("/$root"));
}

bool TranscriptionItem::inProgress() const {
    if (!status) return false;
    // The check ignores case and surrounding spaces, so " Completed " counts as finished; a status
    // that is blank after trimming counts as not in progress.
    const QString s = status->trimmed().toLower();
    if (s.isEmpty() || s == QLatin1String("completed") || s == QLatin1String("failed") ||
        s == QLatin1String("error"))
        return false;
    // Even with an unfinished status, an item whose result or edit text holds more than spaces
    // counts as done, since it has something to show.
    const auto blank = [](const std::optional<QString> &text) { return !text || text->trimmed().isEmpty(); };
    return blank(transcriptResult) && blank(editJson);
}

// Checks only the transcription picked with no id (the first that is not a translation), while
// anyInProgress checks every one.
bool TranscriptDetail::inProgress() const {
    const TranscriptionItem *item = pickTranscription();
    return item && item->inProgress();
}

bool TranscriptDetail::anyInProgress() const {
    return std::any_of(transcriptions.cbegin(), transcriptions.cend(),
                       [](const TranscriptionItem &t) { return t.inProgress(); });
}

TranscriptDetail TranscriptDetail::fromJson(const QJsonObject &recording) { return readRecording(recording); }
TranscriptDetail TranscriptDetail::fromJson(const JsonDomObject &recording) {
    return readRecording(recording);
}

// Texts::Skip keeps the transcription records but leaves their result and edit texts absent.
TranscriptDetail TranscriptDetail::recordsFromJson(const QJsonObject &recording) {
    return readRecording(recording, Texts::Skip);
}
TranscriptDetail TranscriptDetail::recordsFromJson(const JsonDomObject &recording) {
    return readRecording(recording, Texts::Skip);
}

// Both the response and its "res" member must be objects; anything else gives no detail.
std::optional<TranscriptDetail> TranscriptDetail::fromResponse(const QJsonValue &response) {
    if (!response.isObject()) return std::nullopt;
    const QJsonValue res = response.toObject().value(QLatin1String("res"));
    if (!res.isObject()) return std::nullopt;
    return fromJson(res.toObject());
}

// Object reads "res" through simdjson, and a missing or non-object "res" gives none; NotObject
// gives none at once; Refused leaves the switch for Qt's reader below.
std::optional<TranscriptDetail> TranscriptDetail::fromResponseBytes(const QByteArray &json) {
    const JsonDom dom(json);
    switch (dom.status()) {
    case JsonDom::Status::Object: {
        simdjson::dom::object res;
        const auto v = JsonDomObject(dom.root()).value("res");
        if (!v || v->get_object().get(res) != simdjson::SUCCESS) return std::nullopt;
        return fromJson(JsonDomObject(res));
    }
    case JsonDom::Status::NotObject:
        return std::nullopt;
    case JsonDom::Status::Refused:
        break;
    }
    // A parse error gives none; a document that is not an object gives an empty QJsonObject, which
    // fromResponse rejects for lacking "res".
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError) return std::nullopt;
    return fromResponse(doc.object());
}

// The returned pointer points into transcriptions, so it holds only while that list is unchanged.
const TranscriptionItem *TranscriptDetail::pickTranscription(const QString &transcriptionId) const {
    if (transcriptions.isEmpty()) return nullptr;
    // An empty id skips the match, and an id that matches nothing falls back as if none were
    // given.
    if (!transcriptionId.isEmpty())
        for (const TranscriptionItem &item : transcriptions)
            if (item.recordId == transcriptionId) return &item;
    for (const TranscriptionItem &item : transcriptions)
        if (!item.isTranslation) return &item;
    // Reached only when every transcription is a translation.
    return &transcriptions.front();
}

// A glued edit is kept as a last resort rather than dropped: a glued edit with an unparsable
// result gives the glued edit, while no edit and an unparsable result give an empty document.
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

// Same order of choice as chooseEditDoc, parsed from UTF-8 bytes through EditDocReader; the byte
// arrays are moved into the readers, and keeper goes only to the result reader.
EditDoc chooseEditDocUtf8(std::optional<QByteArray> editJson, std::optional<QByteArray> transcriptResult,
                          JsonDom::Room room, std::shared_ptr<const void> keeper) {
    // Blank texts need no test of their own here: they are not JSON, so they hold no document.
    std::optional<EditDoc> edited =
        editJson ? EditDocReader::editText(std::move(*editJson), room) : std::nullopt;
    const bool glued = edited && editDocLooksGlued(*edited);
    if (edited && !glued) return std::move(*edited);
    std::optional<EditDoc> recognised =
        transcriptResult ? EditDocReader::resultText(std::move(*transcriptResult), room, std::move(keeper))
                         : std::nullopt;
    if (recognised) return std::move(*recognised);
    if (edited) return std::move(*edited);
    return EditDoc{};
}

} // namespace parlonix
