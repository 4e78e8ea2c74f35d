#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <optional>

namespace simdjson::dom {
class object;
} // namespace simdjson::dom

namespace parlonix {

// One JSON text parsed by simdjson for the transcript readers, which read it through
// JsonDomObject. The readers have always given the answers of Qt's JSON reader (QJsonDocument),
// and they still must; so simdjson's parse is taken only where Qt would read the same values.
// Where the two could differ the text is `Refused`, and the caller reads it through Qt's reader:
// - text that simdjson does not take but Qt does: a leading byte-order mark, raw control
//   characters, unknown escapes ("\a") and lone surrogates ("\ud800") inside strings, numbers
//   such as "1." or ".5", integers beyond 64 bits, objects nested close to 1024 deep;
// - text that may hold a number too small for a double: Qt refuses "1e-400", simdjson reads 0
//   (looked for only when the parse holds a floating-point zero).
// Invalid UTF-8 and numbers too large for a double are refused by both. Duplicated keys are read
// alike: JsonDomObject takes the last of them, as Qt does.
class JsonDom {
public:
    enum class Status {
        Object,    // a JSON object: root() holds it
        NotObject, // JSON that both readers take, but not an object (an array, a number, ...)
        Refused,   // for Qt's reader to decide
    };

    // How many bytes after a text the parser may read (it never uses them).
    static constexpr qsizetype kReadAhead = 64;
    enum class Room {
        Unknown, // parsed in place only when the array's own allocation has room after its bytes
        Kept,    // the owner keeps kReadAhead bytes after the text readable (a file mapped with
                 // room after it, or a string of another parse that has roomAfter it)
    };

    // Parses in place when there is room for the parser's read-ahead after the bytes (as
    // QString::toUtf8() leaves), else from a padded copy. Keeps no reference to the bytes once
    // the text has parsed (the parse holds copies of its strings).
    explicit JsonDom(const QByteArray &json, Room room = Room::Unknown);
    ~JsonDom();
    JsonDom(const JsonDom &) = delete;
    JsonDom &operator=(const JsonDom &) = delete;

    Status status() const { return m_status; }
    // The object, for Status::Object (JsonDomObject reads it).
    simdjson::dom::object root() const;

    // Whether kReadAhead bytes after a string of this parse are readable, so that the string
    // (a JSON text inside this one, such as a recognition result) can be parsed where it lies
    // (Room::Kept) while this parse lives.
    bool roomAfter(const char *string, qsizetype size) const;

    // Nesting deeper than this is left to Qt's reader (its own limit is 1024).
    static constexpr size_t kMaxDepth = 512;

    // The named members of the top-level object of the text, as Qt's tree holds them (a JSON text
    // that is no object has none); nothing when the text is for Qt's reader to decide. For a look
    // at a few keys of a long text without a Qt tree of all of it.
    static std::optional<QJsonObject> topLevelMembers(const QByteArray &json,
                                                      std::initializer_list<const char *> keys);

    // True when the text may hold a number that Qt's reader refuses as too small for a double
    // (an exponent of -100 or below, or a run of 200 zeros): a cheap scan of the raw bytes that
    // errs on the safe side.
    static bool mayHoldTinyNumber(const char *text, size_t size);

private:
    // simdjson's parser is kept out of this header: its layout depends on how simdjson is
    // configured, which only the document library's own files agree on.
    struct Parsed;
    std::unique_ptr<Parsed> m_parsed;
    Status m_status = Status::Refused;
};

} // namespace parlonix
