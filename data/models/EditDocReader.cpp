// Reading recognition results and saved edit documents into an EditDoc. Malformed input of any
// kind yields no document; nothing here throws.
#include "data/models/EditDocReader.h"

#include "core/JsonFields.h"
#include "data/models/DocText.h"
#include "data/models/JsonDom.h"
#include "data/models/JsonDomObject.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

namespace parlonix {

namespace {

std::optional<QJsonObject> parseObject(const QByteArray &json) {
    if (json.isEmpty()) return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) return std::nullopt;
    return doc.object();
}

// Field access over either Qt's JSON tree (the reference) or simdjson's: the document rules
// below are written once, over both.
template <typename Obj> QString readText(const Obj &o, const char *key, const char *twin) {
    return readString(o, {key, twin}).value_or(QString());
}

// Seconds by the number rule: each key in turn may give a finite JSON number or a text that
// parses as one; anything else moves on to the next key; nothing usable is 0.
double readSeconds(const QJsonObject &o, const char *key, const char *twin) {
    for (const char *k : {key, twin}) {
        const QJsonValue v = o.value(QLatin1String(k));
        if (v.isDouble()) {
            const double d = v.toDouble();
            if (std::isfinite(d)) return d;
        } else if (v.isString()) {
            if (const auto d = parseDocDouble(v.toString())) return *d;
        }
    }
    return 0;
}

double readSeconds(const JsonDomObject &o, const char *key, const char *twin) {
    for (const char *k : {key, twin}) {
        const auto v = o.value(k);
        if (!v) continue;
        if (const auto d = jsonDomNumber(*v)) {
            if (std::isfinite(*d)) return *d;
        } else if (v->is_string()) {
            if (const auto d = parseDocDouble(jsonDomText(*v))) return *d;
        }
    }
    return 0;
}

// One recognised piece of a word, before pieces are joined into words.
struct RawTok {
    QString text;
    QString speaker;
    QString language;
    double start = 0;
    double end = 0;
};

constexpr bool isWordLike(char16_t c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c > 127;
}

constexpr bool isCurrencySign(char16_t c) { return c == u'$' || c == u'\u20AC'; }

// Word pieces become words. Two shapes arrive: pieces that begin a word carry a leading space
// (' Hel', 'lo', ','), or every piece is a whole word or punctuation mark without spacing. A
// currency sign always begins a word so that '$' '5' stays apart in the plain shape but a
// spaced ' $' '5' becomes '$5'.
std::vector<RawTok> asWordTokens(std::vector<RawTok> &pieces) {
    bool spacing = false;
    for (const RawTok &p : pieces)
        if (beginsWithSpace(p.text)) {
            spacing = true;
            break;
        }

    std::vector<RawTok> words;
    words.reserve(pieces.size());
    bool pending = false;
    RawTok word;
    for (RawTok &p : pieces) {
        const QStringView piece = spacing ? trimDocStartView(p.text) : trimDocView(p.text);
        if (piece.isEmpty()) continue;
        const char16_t c = piece.front().unicode();
        const bool startsWord =
            spacing ? (!pending || isCurrencySign(c) || (beginsWithSpace(p.text) && isWordLike(c)))
                    : (!pending || isWordLike(c) || isCurrencySign(c));
        if (startsWord) {
            if (pending) words.push_back(std::move(word));
            word.text = piece.size() == p.text.size() ? std::move(p.text) : piece.toString();
            word.speaker = std::move(p.speaker);
            word.language = std::move(p.language);
            word.start = p.start;
            word.end = p.end;
            pending = true;
        } else {
            word.text += piece;
            word.end = p.end;
        }
    }
    if (pending) words.push_back(std::move(word));
    return words;
}

EditDoc groupBySpeaker(std::vector<RawTok> &words) {
    EditDoc doc;
    EditSegment *seg = nullptr;
    for (RawTok &w : words) {
        if (!seg || w.speaker != seg->speaker) {
            EditSegment next;
            next.id = QStringLiteral("seg-") + QString::number(doc.segments.size());
            next.speaker = std::move(w.speaker);
            next.language = std::move(w.language);
            next.start = w.start;
            next.end = w.end;
            doc.segments.push_back(std::move(next));
            seg = &doc.segments.back();
        }
        EditToken tok;
        tok.idx = qint64(seg->tokens.size());
        tok.id = seg->id + QLatin1Char('-') + QString::number(tok.idx);
        tok.t = std::move(w.text);
        tok.s = w.start;
        tok.e = w.end;
        seg->end = w.end;
        seg->tokens.push_back(std::move(tok));
    }
    return doc;
}

// How many elements the array under the keys has (for reserving room).
qsizetype arraySize(const QJsonObject &o, JsonKeys keys) {
    const auto v = firstJsonValue(o, keys);
    return v && v->isArray() ? v->toArray().size() : 0;
}
qsizetype arraySize(const JsonDomObject &o, JsonKeys keys) {
    const auto v = o.first(keys);
    simdjson::dom::array array;
    return v && v->get_array().get(array) == simdjson::SUCCESS ? qsizetype(array.size()) : 0;
}

template <typename Obj> std::optional<EditDoc> docFromResult(const Obj &root) {
    std::vector<RawTok> pieces;
    pieces.reserve(size_t(arraySize(root, {"tokens", "Tokens"})));
    const bool hasTokens = forEachObjectIn(root, {"tokens", "Tokens"}, [&](const auto &o) {
        RawTok raw;
        raw.text = readText(o, "text", "Text");
        if (raw.text.isEmpty()) return;
        raw.start = double(readInt(o, {"start_ms", "StartMs"})) / 1000.0;
        raw.end = double(readInt(o, {"end_ms", "EndMs"})) / 1000.0;
        raw.speaker = readText(o, "speaker", "Speaker");
        raw.language = readText(o, "language", "Language");
        // Consecutive pieces nearly always share their labels: keep one shared copy.
        if (!pieces.empty()) {
            const RawTok &prev = pieces.back();
            if (raw.speaker == prev.speaker) raw.speaker = prev.speaker;
            if (raw.language == prev.language) raw.language = prev.language;
        }
        pieces.push_back(std::move(raw));
    });
    if (!hasTokens || pieces.empty()) return std::nullopt;

    std::vector<RawTok> words = asWordTokens(pieces);
    if (words.empty()) return std::nullopt; // every piece was blank
    return groupBySpeaker(words);
}

template <typename Obj> EditSegment readSegment(const Obj &o) {
    EditSegment seg;
    seg.id = readText(o, "id", "Id");
    seg.speaker = readText(o, "speaker", "Speaker");
    seg.language = readText(o, "language", "Language");
    seg.start = readSeconds(o, "start", "Start");
    seg.end = readSeconds(o, "end", "End");
    seg.text = readText(o, "text", "Text");
    forEachObjectIn(o, {"tokens", "Tokens"}, [&](const auto &t) {
        EditToken tok;
        tok.id = readText(t, "id", "Id");
        tok.idx = readInt(t, {"idx", "Idx"});
        tok.t = readText(t, "t", "T");
        tok.s = readSeconds(t, "s", "S");
        tok.e = readSeconds(t, "e", "E");
        seg.tokens.push_back(std::move(tok));
    });
    return seg;
}

template <typename Obj> std::optional<EditDoc> docFromEdit(const Obj &root) {
    EditDoc doc;
    if (forEachObjectIn(root, {"segments", "Segments"},
                        [&](const auto &s) { doc.segments.push_back(readSegment(s)); })) {
        if (doc.segments.empty()) return std::nullopt;
        return doc;
    }
    if (forEachObjectIn(root, {"tokens", "Tokens"}, [](const auto &) {})) {
        // The older shape: the object itself is the only segment.
        EditSegment seg = readSegment(root);
        if (seg.tokens.empty()) return std::nullopt;
        doc.segments.push_back(std::move(seg));
        return doc;
    }
    return std::nullopt;
}

// Reads through simdjson, or through Qt's JSON tree where simdjson's answer could differ from
// it (see JsonDom); the answers are the tree's either way.
template <typename Build> std::optional<EditDoc> readJson(const QByteArray &json, Build build) {
    if (json.isEmpty()) return std::nullopt;
    const JsonDom dom(json);
    switch (dom.status()) {
    case JsonDom::Status::Object:
        return build(JsonDomObject(dom.root()));
    case JsonDom::Status::NotObject:
        return std::nullopt;
    case JsonDom::Status::Refused:
        break;
    }
    const auto root = parseObject(json);
    if (!root) return std::nullopt;
    return build(*root);
}

std::optional<QByteArray> utf8Text(const QString &text) {
    if (text.isNull() || trimDocView(text).isEmpty()) return std::nullopt;
    return text.toUtf8();
}

} // namespace

std::optional<EditDoc> EditDocReader::result(const JsonDomObject &root) { return docFromResult(root); }
std::optional<EditDoc> EditDocReader::result(const QJsonObject &root) { return docFromResult(root); }
std::optional<EditDoc> EditDocReader::edit(const JsonDomObject &root) { return docFromEdit(root); }
std::optional<EditDoc> EditDocReader::edit(const QJsonObject &root) { return docFromEdit(root); }

std::optional<EditDoc> EditDoc::fromTranscriptResult(const QString &text) {
    const auto json = utf8Text(text);
    return json ? fromTranscriptResultUtf8(*json) : std::nullopt;
}

std::optional<EditDoc> EditDoc::fromTranscriptResultUtf8(const QByteArray &json) {
    return readJson(json, [](const auto &root) { return docFromResult(root); });
}

std::optional<EditDoc> EditDoc::fromEditJson(const QString &text) {
    const auto json = utf8Text(text);
    return json ? fromEditJsonUtf8(*json) : std::nullopt;
}

std::optional<EditDoc> EditDoc::fromEditJsonUtf8(const QByteArray &json) {
    return readJson(json, [](const auto &root) { return docFromEdit(root); });
}

namespace detail {

std::optional<EditDoc> transcriptResultViaTree(const QByteArray &json) {
    const auto root = parseObject(json);
    return root ? docFromResult(*root) : std::nullopt;
}

std::optional<EditDoc> editJsonViaTree(const QByteArray &json) {
    const auto root = parseObject(json);
    return root ? docFromEdit(*root) : std::nullopt;
}

} // namespace detail

} // namespace parlonix
