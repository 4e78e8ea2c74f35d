#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <optional>
#include <span>
#include <vector>

namespace parlonix {

// One word of a transcript. Times are seconds.
struct EditToken {
    QString id;     // "{segment id}-{idx}" for documents built from a recognition result
    qint64 idx = 0; // position in its segment when the document was built; never renumbered
    QString t;      // the word; may carry its own leading space in documents saved by older clients
    double s = 0;
    double e = 0;

    bool operator==(const EditToken &) const = default;
};

// A run of words of one speaker.
struct EditSegment {
    QString id;       // "seg-{n}" for documents built from a recognition result
    QString speaker;  // "" when the recogniser gave none; recognition labels are numbers as text
    QString language; // language of the first word; "" when unknown
    double start = 0;
    double end = 0;
    QString text; // carried through reading and writing, never shown
    std::vector<EditToken> tokens;

    // "" for no speaker, "Speaker 2" for a numeric label, a renamed speaker as it is.
    QString displayName() const;

    bool operator==(const EditSegment &) const = default;
};

// The editable document of one transcription: speaker segments of word tokens. A plain value;
// the editor mutates it in place and saves it with toJsonString().
struct EditDoc {
    std::vector<EditSegment> segments;

    // True when there is no segment or no segment has a token.
    bool isEmpty() const;

    // A recognition result (a JSON object with a "tokens" array of word pieces with millisecond
    // times) turned into words grouped by speaker. No document when the text is null, blank,
    // not JSON, not an object, has no token array or no token with text.
    static std::optional<EditDoc> fromTranscriptResult(const QString &text);
    // The Utf8 readers let the text go once it has parsed, before the document is built.
    static std::optional<EditDoc> fromTranscriptResultUtf8(QByteArray json);

    // A saved edit document ({"segments":[...]}, or the older one-segment {"tokens":[...]}).
    // No document when the text is null, blank, not JSON, not an object, or holds no segment.
    static std::optional<EditDoc> fromEditJson(const QString &text);
    static std::optional<EditDoc> fromEditJsonUtf8(QByteArray json);

    enum class JsonStyle { Compact, Indented };
    // The edit JSON, UTF-8: keys in a fixed order, seconds as numbers that always show a fraction
    // ("2.0"), Indented with two spaces per level.
    QByteArray toJson(JsonStyle style = JsonStyle::Compact) const;
    // The same bytes written to a device a piece at a time, so a long document's JSON is never
    // held whole in memory. False when a write fails (the device says why).
    bool writeJson(QIODevice &device, JsonStyle style = JsonStyle::Compact) const;
    QString toJsonString() const;

    bool operator==(const EditDoc &) const = default;
};

// Joins token texts into readable text: empty texts are dropped; when any text begins with a
// space the texts carry their own spacing and are concatenated and trimmed; otherwise each is
// trimmed and they are joined with single spaces.
QString joinTokenStrings(const QStringList &texts);
QString joinTokenTexts(std::span<const EditToken> tokens);

// True when some token's text begins with a space (the tokens carry their own spacing).
bool tokensCarryOwnSpacing(std::span<const EditToken> tokens);

// A document is "glued" when a token of 40 or more code units has no whitespace in it: an older
// client saved whole sentences as one token. Such a document is a poor choice for the editor.
bool editDocLooksGlued(const EditDoc &doc);

namespace detail {
// The readers through Qt's JSON tree only: the reference that the readers above agree with on
// every input (they read through simdjson, and hand to this reference what simdjson could read
// otherwise). For tests and the fuzz targets.
std::optional<EditDoc> transcriptResultViaTree(const QByteArray &json);
std::optional<EditDoc> editJsonViaTree(const QByteArray &json);
} // namespace detail

} // namespace parlonix
