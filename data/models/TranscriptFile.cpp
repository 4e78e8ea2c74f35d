#include "data/models/TranscriptFile.h"

#include "data/models/EditDocReader.h"
#include "data/models/JsonDom.h"
#include "data/models/JsonDomObject.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace parlonix {

namespace {

bool isObject(const QJsonValue &v) { return v.isObject(); }
bool isArray(const QJsonValue &v) { return v.isArray(); }
bool isObject(const std::optional<simdjson::dom::element> &v) { return v && v->is_object(); }
bool isArray(const std::optional<simdjson::dom::element> &v) { return v && v->is_array(); }

QJsonValue valueOf(const QJsonObject &o, const char *key) { return o.value(QLatin1String(key)); }
std::optional<simdjson::dom::element> valueOf(const JsonDomObject &o, const char *key) {
    return o.value(key);
}

bool hasAny(const QJsonObject &o, JsonKeys keys) {
    for (const char *k : keys)
        if (o.contains(QLatin1String(k))) return true;
    return false;
}
bool hasAny(const JsonDomObject &o, JsonKeys keys) {
    for (const char *k : keys)
        if (o.contains(k)) return true;
    return false;
}

// Calls fn with each object element of the array v until fn returns true.
template <typename Fn> void forEachObject(const QJsonValue &v, Fn fn) {
    const QJsonArray array = v.toArray();
    for (const QJsonValue &e : array)
        if (e.isObject() && fn(e.toObject())) return;
}
template <typename Fn> void forEachObject(const std::optional<simdjson::dom::element> &v, Fn fn) {
    JsonDomObject item;
    for (const simdjson::dom::element e : simdjson::dom::array(*v)) {
        simdjson::dom::object object;
        if (e.get_object().get(object) != simdjson::SUCCESS) continue;
        item.reset(object);
        if (fn(std::as_const(item))) return;
    }
}

JsonDomObject objectOf(const std::optional<simdjson::dom::element> &v) {
    return JsonDomObject(simdjson::dom::object(*v));
}
QJsonObject objectOf(const QJsonValue &v) { return v.toObject(); }

// Of the keys the object has (the last of duplicated keys counting, as everywhere): a "res"
// object is a detail response; a "segments" list an edit document; a "tokens" list a
// recognition result, unless its first token that says carries an edit document's "t", "s" or
// "idx" rather than a result's "text" and millisecond times.
template <typename Obj> std::optional<TranscriptFile::Kind> kindOf(const Obj &root) {
    using Kind = TranscriptFile::Kind;
    if (isObject(valueOf(root, "res"))) return Kind::Detail;
    for (const char *k : {"segments", "Segments"})
        if (isArray(valueOf(root, k))) return Kind::Edit;
    for (const char *k : {"tokens", "Tokens"}) {
        const auto tokens = valueOf(root, k);
        if (!isArray(tokens)) continue;
        Kind kind = Kind::Result;
        forEachObject(tokens, [&](const auto &t) {
            if (hasAny(t, {"text", "Text", "start_ms", "StartMs", "end_ms", "EndMs"})) return true;
            if (hasAny(t, {"t", "T", "s", "S", "idx", "Idx"})) {
                kind = Kind::Edit;
                return true;
            }
            return false;
        });
        return kind;
    }
    return std::nullopt;
}

// A text member as UTF-8 (the text form of any other value). Of Qt's tree, a copy with room after
// it for the JSON parser's read-ahead; of a simdjson parse, a view of the parse's string, which
// TranscriptFile::read copies only when it lacks that room.
std::optional<QByteArray> textUtf8(const QJsonObject &o, JsonKeys keys) {
    const auto text = readString(o, keys);
    return text ? std::optional<QByteArray>(text->toUtf8()) : std::nullopt;
}
std::optional<QByteArray> textUtf8(const JsonDomObject &o, JsonKeys keys) {
    const auto v = o.first(keys);
    if (!v) return std::nullopt;
    std::string_view s;
    if (v->get_string().get(s) != simdjson::SUCCESS) return jsonDomText(*v).toUtf8();
    return QByteArray::fromRawData(s.data(), qsizetype(s.size()));
}

// A text without room for the parser's read-ahead after it (neither in its own allocation nor
// as a string of the parse) is copied into an array that has it.
void ensureRoomAfter(std::optional<QByteArray> &text, const JsonDom &dom) {
    if (!text || text->data_ptr().freeSpaceAtEnd() >= JsonDom::kReadAhead ||
        dom.roomAfter(text->constData(), text->size()))
        return;
    QByteArray bytes;
    bytes.reserve(text->size() + JsonDom::kReadAhead);
    bytes.append(text->constData(), text->size());
    *text = std::move(bytes);
}

// The two texts of a transcription, under the keys TranscriptionItem::fromJson reads them from.
struct Texts {
    std::optional<QByteArray> editJson;
    std::optional<QByteArray> transcriptResult;
};

template <typename Obj> Texts textsOf(const Obj &item, bool isTranslation) {
    Texts texts;
    texts.editJson = textUtf8(item, {"EditJson", "editJson"});
    texts.transcriptResult =
        isTranslation ? textUtf8(item, {"TranslatedResult", "translatedResult", "TranscriptResult"})
                      : textUtf8(item, {"TranscriptResult", "transcriptResult"});
    return texts;
}

template <typename Obj>
TranscriptFile fromRoot(const Obj &root, const QString &transcriptionId, Texts &chosenTexts) {
    TranscriptFile file;
    const auto kind = kindOf(root);
    if (!kind) {
        file.failure = TranscriptFile::Failure::Unknown;
        return file;
    }
    file.kind = *kind;
    switch (*kind) {
    case TranscriptFile::Kind::Result:
        file.document = EditDocReader::result(root).value_or(EditDoc{});
        break;
    case TranscriptFile::Kind::Edit:
        file.document = EditDocReader::edit(root).value_or(EditDoc{});
        break;
    case TranscriptFile::Kind::Detail: {
        const auto recording = objectOf(valueOf(root, "res"));
        file.detail = TranscriptDetail::recordsFromJson(recording);
        const TranscriptionItem *chosen = file.detail->pickTranscription(transcriptionId);
        if (!chosen) break;
        file.picked = chosen - file.detail->transcriptions.constData();
        qsizetype at = 0;
        forEachObjectIn(recording, {"Transcriptions", "transcriptions"}, [&](const auto &item) {
            if (at++ == file.picked) chosenTexts = textsOf(item, chosen->isTranslation);
        });
        break;
    }
    }
    return file;
}

void readChosenDocument(TranscriptFile &file, Texts texts, JsonDom::Room room = JsonDom::Room::Unknown,
                        std::shared_ptr<const void> keeper = {}) {
    if (file.failure == TranscriptFile::Failure::None && file.kind == TranscriptFile::Kind::Detail &&
        file.picked >= 0)
        file.document = chooseEditDocUtf8(std::move(texts.editJson), std::move(texts.transcriptResult), room,
                                          std::move(keeper));
}

} // namespace

TranscriptFile TranscriptFile::readViaTree(const QByteArray &json, const QString &transcriptionId) {
    TranscriptFile file;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError) {
        file.failure = Failure::NotJson;
        file.parseError = error.errorString();
        file.parseOffset = error.offset;
        return file;
    }
    if (!doc.isObject()) {
        file.failure = Failure::NotObject;
        return file;
    }
    Texts texts;
    file = fromRoot(doc.object(), transcriptionId, texts);
    readChosenDocument(file, texts);
    return file;
}

TranscriptFile TranscriptFile::read(QByteArray json, const QString &transcriptionId, JsonDom::Room room) {
    TranscriptFile file;
    Texts texts;
    auto dom = std::make_shared<const JsonDom>(json, room);
    // Text simdjson could read otherwise than Qt, or that is no object: Qt's reader decides
    // and names the fault (simdjson takes a bare number that Qt does not).
    if (dom->status() != JsonDom::Status::Object) return readViaTree(json, transcriptionId);
    // The response goes as soon as it has parsed (its parse holds its strings). The chosen
    // transcription's texts are read where the parse holds them, which saves copying megabytes
    // for a long recording; the parse goes as soon as the text of the document has parsed, so
    // the document is built in its memory.
    json = QByteArray();
    file = fromRoot(JsonDomObject(dom->root()), transcriptionId, texts);
    ensureRoomAfter(texts.editJson, *dom);
    ensureRoomAfter(texts.transcriptResult, *dom);
    readChosenDocument(file, std::move(texts), JsonDom::Room::Kept, std::move(dom));
    return file;
}

} // namespace parlonix
