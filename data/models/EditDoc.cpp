#include "data/models/EditDoc.h"

#include "data/models/DocText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace parlonix {

QString EditSegment::displayName() const {
    if (speaker.isEmpty()) return {};
    // Written into export files, which read the same whatever the window's language.
    if (isWholeDecimal(speaker))
        return QStringLiteral("Speaker ") + speaker; // literal-text-ok: export file content
    return speaker;
}

bool EditDoc::isEmpty() const {
    for (const EditSegment &seg : segments)
        if (!seg.tokens.empty()) return false;
    return true;
}

namespace {

// Joining works on views so that a segment's words are not copied before they are joined.
template <typename Range, typename Get> QString joinTexts(const Range &items, Get text) {
    bool any = false;
    bool ownSpacing = false;
    qsizetype total = 0;
    for (const auto &item : items) {
        const QStringView t = text(item);
        if (t.isEmpty()) continue;
        any = true;
        total += t.size() + 1;
        if (beginsWithSpace(t)) ownSpacing = true;
    }
    if (!any) return {};
    QString out;
    out.reserve(total);
    if (ownSpacing) {
        for (const auto &item : items)
            out += text(item);
        const QStringView trimmed = trimDocView(out);
        return trimmed.size() == out.size() ? out : trimmed.toString();
    }
    bool first = true;
    for (const auto &item : items) {
        const QStringView t = trimDocView(text(item));
        if (t.isEmpty()) continue;
        if (!first) out += QLatin1Char(' ');
        out += t;
        first = false;
    }
    return out;
}

} // namespace

QString joinTokenStrings(const QStringList &texts) {
    return joinTexts(texts, [](const QString &s) { return QStringView(s); });
}

QString joinTokenTexts(std::span<const EditToken> tokens) {
    return joinTexts(tokens, [](const EditToken &tok) { return QStringView(tok.t); });
}

bool tokensCarryOwnSpacing(std::span<const EditToken> tokens) {
    for (const EditToken &tok : tokens)
        if (beginsWithSpace(tok.t)) return true;
    return false;
}

bool editDocLooksGlued(const EditDoc &doc) {
    for (const EditSegment &seg : doc.segments)
        for (const EditToken &tok : seg.tokens)
            if (tok.t.size() >= 40 && !containsDocWhitespace(tok.t)) return true;
    return false;
}

// --- Writing -------------------------------------------------------------------------------------

namespace {

void appendJsonString(QByteArray &out, QStringView s) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    qsizetype i = 0;
    while (i < s.size()) {
        // Most of a transcript is plain ASCII that needs no escape: copy such a run in one go.
        qsizetype run = i;
        while (run < s.size()) {
            const char16_t r = s[run].unicode();
            if (r < 0x20 || r >= 0x80 || r == '"' || r == '\\') break;
            ++run;
        }
        if (run > i) {
            const qsizetype at = out.size();
            out.resize(at + (run - i));
            char *dst = out.data() + at;
            for (qsizetype k = i; k < run; ++k)
                *dst++ = static_cast<char>(s[k].unicode());
            i = run;
            continue;
        }
        const char16_t c = s[i].unicode();
        if (c >= 0x80) {
            // A run of non-ASCII code units goes through the UTF-8 encoder whole, so surrogate
            // pairs stay together.
            qsizetype j = i + 1;
            while (j < s.size() && s[j].unicode() >= 0x80)
                ++j;
            out += s.sliced(i, j - i).toUtf8();
            i = j;
            continue;
        }
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        default:
            if (c < 0x20) {
                const char esc[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
                out.append(esc, sizeof esc);
            } else {
                out += static_cast<char>(c);
            }
        }
        ++i;
    }
    out += '"';
}

// Seconds as a JSON number in its shortest exact form that always shows it is a floating-point
// value: 2 is written "2.0". A value that is not finite (only an editor bug could make one) is
// written as 0.0 so the document stays valid JSON.
void appendSeconds(QByteArray &out, double d) {
    if (!std::isfinite(d)) d = 0;
    char buf[40];
    const auto res = std::to_chars(buf, buf + sizeof buf, d);
    const qsizetype n = res.ptr - buf;
    out.append(buf, n);
    bool fractional = false;
    for (qsizetype i = 0; i < n; ++i)
        if (buf[i] == '.' || buf[i] == 'e') fractional = true;
    if (!fractional) out += ".0";
}

void appendInt(QByteArray &out, qint64 v) {
    char buf[24];
    const auto res = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, res.ptr - buf);
}

// Writes objects and arrays either compactly or with two spaces per level, like the usual
// indented JSON writers: empty arrays stay "[]".
class Writer {
public:
    Writer(QByteArray &out, bool indented) : m_out(out), m_indented(indented) {}

    void open(char bracket) {
        m_out += bracket;
        ++m_level;
        m_first = true;
    }
    void close(char bracket) {
        --m_level;
        if (!m_first) newline();
        m_out += bracket;
        m_first = false;
    }
    void key(const char *name) {
        item();
        m_out += '"';
        m_out += name;
        m_out += m_indented ? "\": " : "\":";
    }
    // Before an array element.
    void item() {
        if (!m_first) m_out += ',';
        newline();
        m_first = false;
    }
    // After a value that is not an open bracket.
    void valueDone() { m_first = false; }

private:
    void newline() {
        if (!m_indented) return;
        // A line break and two spaces per level, appended at once (documents nest 5 deep).
        static constexpr char kIndent[] = "\n                                ";
        constexpr int kMaxLevel = (sizeof kIndent - 2) / 2;
        m_out.append(kIndent, 1 + 2 * std::min(m_level, kMaxLevel));
        for (int i = kMaxLevel; i < m_level; ++i)
            m_out += "  ";
    }

    QByteArray &m_out;
    bool m_indented;
    int m_level = 0;
    bool m_first = true;
};

// Writes the edit JSON into out; after each token, hands what is written so far to flush, which
// may empty out (and returns false to stop the writing).
template <typename Flush>
bool writeEditJson(const EditDoc &doc, QByteArray &out, EditDoc::JsonStyle style, Flush flush) {
    Writer w(out, style == EditDoc::JsonStyle::Indented);
    w.open('{');
    w.key("segments");
    w.open('[');
    for (const EditSegment &seg : doc.segments) {
        w.item();
        w.open('{');
        w.key("id");
        appendJsonString(out, seg.id);
        w.key("speaker");
        appendJsonString(out, seg.speaker);
        w.key("language");
        appendJsonString(out, seg.language);
        w.key("start");
        appendSeconds(out, seg.start);
        w.key("end");
        appendSeconds(out, seg.end);
        w.key("text");
        appendJsonString(out, seg.text);
        w.key("tokens");
        w.open('[');
        for (const EditToken &tok : seg.tokens) {
            w.item();
            w.open('{');
            w.key("id");
            appendJsonString(out, tok.id);
            w.key("idx");
            appendInt(out, tok.idx);
            w.key("t");
            appendJsonString(out, tok.t);
            w.key("s");
            appendSeconds(out, tok.s);
            w.key("e");
            appendSeconds(out, tok.e);
            w.close('}');
            if (!flush()) return false;
        }
        w.close(']');
        w.close('}');
    }
    w.close(']');
    w.close('}');
    return true;
}

} // namespace

QByteArray EditDoc::toJson(JsonStyle style) const {
    QByteArray out;
    qsizetype tokenCount = 0;
    for (const EditSegment &seg : segments)
        tokenCount += qsizetype(seg.tokens.size());
    out.reserve(qsizetype(segments.size()) * 120 + tokenCount * (style == JsonStyle::Indented ? 140 : 60));
    writeEditJson(*this, out, style, [] { return true; });
    return out;
}

bool EditDoc::writeJson(QIODevice &device, JsonStyle style) const {
    // Pieces of about 64 KiB: one buffer, reused, instead of megabytes of fresh memory.
    constexpr qsizetype kPiece = 64 * 1024;
    QByteArray out;
    out.reserve(kPiece + 4096);
    const auto write = [&] {
        const bool ok = device.write(out) == out.size();
        out.resize(0); // keeps the buffer
        return ok;
    };
    return writeEditJson(*this, out, style, [&] { return out.size() < kPiece || write(); }) && write();
}

QString EditDoc::toJsonString() const { return QString::fromUtf8(toJson(JsonStyle::Compact)); }

} // namespace parlonix
