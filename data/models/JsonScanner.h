#pragma once

#include <QJsonValue>
#include <QString>
#include <optional>
#include <string_view>

namespace parlonix {

// A fast, strict, validating reader for the large JSON texts of a transcript (a recording's detail
// response carries a recognition result of several megabytes as an escaped string; building Qt's
// JSON tree for it and then for the result costs several times more than the document itself).
//
// It only ever answers when it is certain to agree with QJsonDocument: any input that it does not
// accept as strict JSON of modest depth, or that holds something it does not handle itself (a
// duplicated or escaped key, a lone surrogate, a number at the edge of the double range, ...),
// makes it give up with JsonScanBail, and the caller then reads the text through QJsonDocument.
// So its answers are the reference answers, only faster; the fuzz target checks exactly that.
struct JsonScanBail {};

// One JSON value as the scanner found it.
struct JsonSpan {
    enum class Kind : quint8 { Absent, Null, False, True, Number, String, Array, Object };
    Kind kind = Kind::Absent;
    const char *begin = nullptr; // String: between the quotes; otherwise the whole value
    const char *end = nullptr;
    bool escaped = false; // String only: holds escape sequences

    bool present() const { return kind != Kind::Absent && kind != Kind::Null; }
    std::string_view raw() const { return {begin, size_t(end - begin)}; }
};

// Walks and validates JSON text, value by value.
class JsonScanner {
public:
    // A trusted scanner walks a span that an earlier scanner already validated: it only finds
    // the ends of strings and numbers, without checking them again.
    JsonScanner(const char *begin, const char *end, bool trusted = false)
        : m_p(begin), m_end(end), m_trusted(trusted) {}

    // Reads and validates one value; containers are skipped over and returned as their raw span.
    JsonSpan value();
    // True when only whitespace is left.
    bool atEnd();

    // Object and array walking, the scanner standing before the opening bracket.
    // `first` starts true and is kept by the caller for each level.
    void enterObject();
    bool nextMember(std::string_view &key, bool &first); // false at the closing brace
    void enterArray();
    bool nextElement(bool &first); // false at the closing bracket
    JsonSpan::Kind peekKind();

private:
    void skipWs();
    JsonSpan string();
    JsonSpan trustedString();
    JsonSpan number();
    void literal(const char *word, size_t size);
    void container(char close);
    [[noreturn]] static void bail() { throw JsonScanBail{}; }

    const char *m_p;
    const char *m_end;
    bool m_trusted;
    int m_depth = 0;
};

// The text of a string span, unescaped.
QString jsonSpanString(const JsonSpan &span);
// The value as Qt's reader gives it (for the rare values the fast readers do not interpret).
QJsonValue jsonSpanQtValue(const JsonSpan &span);
// A Number span as a double.
std::optional<double> jsonSpanNumber(const JsonSpan &span);

} // namespace parlonix
