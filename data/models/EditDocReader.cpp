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
#include <charconv>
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

// Word pieces become words, and words segments of one speaker, piece by piece as they are read
// (a three-hour recording has tens of thousands of pieces: they are never all held at once).
//
// Two shapes of pieces arrive: pieces that begin a word carry a leading space (' Hel', 'lo',
// ','), or every piece is a whole word or punctuation mark without spacing; `spacing` says which
// (any piece beginning with a space). A currency sign always begins a word so that '$' '5' stays
// apart in the plain shape but a spaced ' $' '5' becomes '$5'.
class WordBuilder {
public:
    explicit WordBuilder(bool spacing) : m_spacing(spacing) {}

    void add(RawTok &p) {
        const QStringView piece = m_spacing ? trimDocStartView(p.text) : trimDocView(p.text);
        if (piece.isEmpty()) return;
        const char16_t c = piece.front().unicode();
        const bool startsWord =
            m_spacing ? (!m_pending || isCurrencySign(c) || (beginsWithSpace(p.text) && isWordLike(c)))
                      : (!m_pending || isWordLike(c) || isCurrencySign(c));
        if (startsWord) {
            if (m_pending) flushWord();
            // The piece's own text, trimmed where it is (no second copy of it).
            const qsizetype from = piece.data() - p.text.constData();
            p.text.truncate(from + piece.size());
            p.text.remove(0, from);
            m_word.text = std::move(p.text);
            m_word.speaker = std::move(p.speaker);
            m_word.language = std::move(p.language);
            m_word.start = p.start;
            m_word.end = p.end;
            m_pending = true;
        } else {
            m_word.text += piece;
            m_word.end = p.end;
        }
    }

    // The document, or none when every piece was blank.
    std::optional<EditDoc> finish() {
        if (m_pending) flushWord();
        if (m_doc.segments.empty()) return std::nullopt;
        return std::move(m_doc);
    }

private:
    // A new segment at the first word and whenever the speaker changes (exact text comparison).
    void flushWord() {
        RawTok &w = m_word;
        if (!m_segment || w.speaker != m_segment->speaker) {
            EditSegment next;
            next.id = QStringLiteral("seg-") + QString::number(m_doc.segments.size());
            next.speaker = std::move(w.speaker);
            next.language = std::move(w.language);
            next.start = w.start;
            next.end = w.end;
            m_doc.segments.push_back(std::move(next));
            m_segment = &m_doc.segments.back();
        }
        EditToken tok;
        tok.idx = qint64(m_segment->tokens.size());
        // "{segment id}-{idx}", built in one allocation.
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, tok.idx).ptr;
        tok.id.reserve(m_segment->id.size() + 1 + (end - digits));
        tok.id += m_segment->id;
        tok.id += QLatin1Char('-');
        tok.id += QLatin1StringView(digits, end - digits);
        tok.t = std::move(w.text);
        tok.s = w.start;
        tok.e = w.end;
        m_segment->end = w.end;
        m_segment->tokens.push_back(std::move(tok));
    }

    bool m_spacing;
    bool m_pending = false;
    RawTok m_word;
    EditDoc m_doc;
    EditSegment *m_segment = nullptr;
};

// Whether a piece's text begins with a space, without building it: only a text value can (the
// text forms of numbers, lists and objects begin otherwise), and its first UTF-16 code unit is
// 32 or less exactly when its first UTF-8 byte is.
bool textBeginsWithSpace(const QJsonObject &o) { return beginsWithSpace(readText(o, "text", "Text")); }
bool textBeginsWithSpace(const JsonDomObject &o) {
    const auto v = o.first({"text", "Text"});
    std::string_view s;
    return v && v->get_string().get(s) == simdjson::SUCCESS && !s.empty() &&
           static_cast<unsigned char>(s[0]) <= 32;
}

// A label (speaker, language) that consecutive pieces nearly always share: the previous piece's
// text is kept (one shared copy) when it is the same.
QString readLabel(const QJsonObject &o, const char *key, const char *twin, const QString &previous) {
    const QString text = readText(o, key, twin);
    return text == previous ? previous : text;
}
QString readLabel(const JsonDomObject &o, const char *key, const char *twin, const QString &previous) {
    const auto v = o.first({key, twin});
    if (!v) return QString();
    std::string_view s;
    if (v->get_string().get(s) == simdjson::SUCCESS && qsizetype(s.size()) == previous.size()) {
        // The common case: the same short ASCII label as before.
        bool same = true;
        for (qsizetype i = 0; same && i < previous.size(); ++i)
            same = static_cast<unsigned char>(s[size_t(i)]) == previous[i].unicode();
        if (same) return previous;
    }
    const QString text = jsonDomText(*v);
    return text == previous ? previous : text;
}

template <typename Obj> std::optional<EditDoc> docFromResult(const Obj &root) {
    bool spacing = false;
    const bool hasTokens = forEachObjectIn(root, {"tokens", "Tokens"}, [&](const auto &o) {
        if (!spacing && textBeginsWithSpace(o)) spacing = true;
    });
    if (!hasTokens) return std::nullopt;

    WordBuilder words(spacing);
    bool anyPiece = false;
    QString speaker;
    QString language;
    forEachObjectIn(root, {"tokens", "Tokens"}, [&](const auto &o) {
        RawTok raw;
        raw.text = readText(o, "text", "Text");
        if (raw.text.isEmpty()) return;
        anyPiece = true;
        raw.start = double(readInt(o, {"start_ms", "StartMs"})) / 1000.0;
        raw.end = double(readInt(o, {"end_ms", "EndMs"})) / 1000.0;
        raw.speaker = speaker = readLabel(o, "speaker", "Speaker", speaker);
        raw.language = language = readLabel(o, "language", "Language", language);
        words.add(raw);
    });
    if (!anyPiece) return std::nullopt;
    return words.finish(); // none when every piece was blank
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
template <typename Build>
std::optional<EditDoc> readJson(QByteArray json, JsonDom::Room room, std::shared_ptr<const void> keeper,
                                Build build) {
    if (json.isEmpty()) return std::nullopt;
    const JsonDom dom(json, room);
    switch (dom.status()) {
    case JsonDom::Status::Object:
        // The document's strings can take the text's memory.
        json = QByteArray();
        keeper.reset();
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

std::optional<EditDoc> EditDocReader::resultText(QByteArray json, JsonDom::Room room,
                                                 std::shared_ptr<const void> keeper) {
    return readJson(std::move(json), room, std::move(keeper),
                    [](const auto &root) { return docFromResult(root); });
}

std::optional<EditDoc> EditDocReader::editText(QByteArray json, JsonDom::Room room) {
    return readJson(std::move(json), room, nullptr, [](const auto &root) { return docFromEdit(root); });
}

std::optional<EditDoc> EditDoc::fromTranscriptResultUtf8(QByteArray json) {
    return EditDocReader::resultText(std::move(json), JsonDom::Room::Unknown);
}

std::optional<EditDoc> EditDoc::fromEditJson(const QString &text) {
    const auto json = utf8Text(text);
    return json ? fromEditJsonUtf8(*json) : std::nullopt;
}

std::optional<EditDoc> EditDoc::fromEditJsonUtf8(QByteArray json) {
    return EditDocReader::editText(std::move(json), JsonDom::Room::Unknown);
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
