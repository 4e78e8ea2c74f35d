/*
 * Renders a transcript document as plain text, HTML, CSV, SubRip, WebVTT, JSON or a Word file.
 * renderLocalExport picks a renderer by the lower-cased format and pairs its bytes with a name
 * from _safeFileName. writeLocalExport follows the same path, except that JSON is written by the
 * document itself. SubRip and WebVTT share _cues, which cuts each segment's tokens into timed
 * cues, and formatStamp, which prints the times. The Word file is three XML parts packed by
 * _zipStored; its fields are written by u16 and u32 and checked with a CRC-32 table built at
 * compile time.
 */
#include "data/export/LocalExport.h"

#include "core/TableText.h"

#include "data/models/DocText.h"

#include <QtEndian>
#include <array>
#include <charconv>
#include <cmath>
#include <span>
#include <stdexcept>

namespace parlonix {

namespace {

// literal-text-ok: the English table's texts, for the command-line exporter (tableText)
constexpr auto kTooLargeForZip = "The export is too large for a ZIP package.";
constexpr auto kUnknownFormat = "Unknown format: {format}"; // literal-text-ok: as above

// The line of a segment as every text format shows it: "Speaker 2: words" or just the words.
QString labelledLine(const EditSegment &seg, const QString &joined) {
    const QString name = seg.displayName();
    return name.isEmpty() ? joined : name + QStringLiteral(": ") + joined;
}

// Seconds to whole milliseconds, halves away from zero.
double roundedMs(double seconds) {
    // Example: -0.0004 s gives -0.4 ms, which rounds to -0.0; that compares equal to 0, so plain
    // 0.0 is returned.
    const double ms = std::round(seconds * 1000.0);
    return ms == 0 ? 0.0 : ms; // no "-0"
}

// Writes an already whole double as fixed digits, so 1e20 prints all twenty-one digits, not
// "1e+20". NaN and infinities become 0 so to_chars never spells them as words.
void appendWholeNumber(QString &out, double value) {
    if (!std::isfinite(value)) value = 0;
    // Exact digits of an integral double; 400 characters hold the largest one.
    char buf[400];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 0);
    out += QLatin1String(buf, res.ptr - buf);
}

// Every field is quoted, and inner quotes are doubled: the text say "hi" becomes "say ""hi""".
void appendCsvQuoted(QString &out, const QString &field) {
    out += QLatin1Char('"');
    if (field.contains(QLatin1Char('"'))) {
        QString doubled = field;
        doubled.replace(QLatin1Char('"'), QLatin1String("\"\""));
        out += doubled;
    } else {
        out += field;
    }
    out += QLatin1Char('"');
}

// Example: 3725.5 s is 3725500 ms, so h = 1, m = 62 % 60 = 2, s = 3725 % 60 = 5 and milli = 500,
// giving 01:02:05,500 for SubRip. Negative times and NaN print as 00:00:00.
QString formatStamp(double seconds, char separator) {
    constexpr double kMaxMs = 2147483648.0;
    double ms = std::round(seconds * 1000.0);
    if (!(ms > 0)) ms = 0; // also NaN
    // Capping at 2^31 ms keeps the hours at most 596, so the text always fits the 32-character
    // buffer.
    if (ms > kMaxMs) ms = kMaxMs;
    const qint64 total = qint64(ms);
    const qint64 h = total / 3600000;
    const qint64 m = total / 60000 % 60;
    const qint64 s = total / 1000 % 60;
    const qint64 milli = total % 1000;
    char buf[32];
    const int n = std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld%c%03lld", static_cast<long long>(h),
                                static_cast<long long>(m), static_cast<long long>(s), separator,
                                static_cast<long long>(milli));
    return QString::fromLatin1(buf, n);
}

// Builds the 256-entry lookup table for the reflected CRC-32 that ZIP uses. Each entry is its byte
// value after eight shift-and-xor steps.
constexpr std::array<quint32, 256> makeCrcTable() {
    std::array<quint32, 256> table{};
    for (quint32 i = 0; i < 256; ++i) {
        quint32 c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}
constexpr auto kCrcTable = makeCrcTable();

// ZIP fields are little-endian. A value above 0xFFFF throws std::length_error rather than being
// cut to its low bits.
void u16(QByteArray &out, quint64 v) {
    if (v > 0xFFFF) throw std::length_error(tableText("exportTooLargeForZip", kTooLargeForZip).toStdString());
    char b[2];
    qToLittleEndian(quint16(v), b);
    out.append(b, 2);
}

// The four-byte form, used for signatures, CRCs, sizes and offsets, with the same error above
// 0xFFFFFFFF.
void u32(QByteArray &out, quint64 v) {
    if (v > 0xFFFFFFFFu)
        throw std::length_error(tableText("exportTooLargeForZip", kTooLargeForZip).toStdString());
    char b[4];
    qToLittleEndian(quint32(v), b);
    out.append(b, 4);
}

const char kXmlDeclaration[] = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";

// XML 1.0 has no way to write most C0 controls, U+FFFE, U+FFFF or an unpaired surrogate, not
// even as a character reference, and a single one makes the whole Word document unreadable.
// They carry nothing a reader would see, so they are left out.
QString xmlChars(const QString &text) {
    // Tab, line feed and carriage return are the only controls below U+0020 that XML 1.0 accepts.
    const auto allowed = [](char16_t c) {
        return c >= 0x20 ? (c != 0xFFFE && c != 0xFFFF) : (c == 0x09 || c == 0x0A || c == 0x0D);
    };
    QString out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        // A high surrogate followed by a low one is a valid pair: both halves are kept and i skips
        // the low half. Any other surrogate is dropped.
        if (c.isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate()) {
            out += c;
            out += text.at(++i);
        } else if (!c.isSurrogate() && allowed(c.unicode())) {
            out += c;
        }
    }
    return out;
}

// A cue's text is one block of lines ended by a blank line, and "-->" marks a timing line: a line
// break or an arrow inside a word would tear the cue apart, so they become a space and "->".
QString cueText(const QString &text) {
    QString out;
    out.reserve(text.size());
    // Set by a line break and held until the next character that is not a space or tab. A run of
    // breaks and blanks therefore becomes a single space, and leading or trailing breaks leave
    // nothing.
    bool pendingBreak = false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool lineBreak =
            u == '\n' || u == '\r' || u == 0x0B || u == 0x0C || u == 0x85 || u == 0x2028 || u == 0x2029;
        if (lineBreak) {
            // The break and the spaces around it become a single space.
            while (out.endsWith(QLatin1Char(' ')) || out.endsWith(QLatin1Char('\t')))
                out.chop(1);
            pendingBreak = true;
            continue;
        }
        if (pendingBreak) {
            if (u == ' ' || u == '\t') continue;
            if (!out.isEmpty()) out += QLatin1Char(' ');
            pendingBreak = false;
        }
        out += c;
    }
    // Repeated because one pass can create a new arrow. "--->" holds "-->" at its second
    // character, and replacing it yields "-->" again; the next pass gives "->".
    while (out.contains(QLatin1String("-->")))
        out.replace(QLatin1String("-->"), QLatin1String("->"));
    return out;
}

// A Word paragraph of a single run, bold when asked. Characters XML cannot hold are removed before
// escaping, and xml:space="preserve" keeps leading and trailing spaces.
QString wPara(const QString &text, bool bold) {
    QString p = QStringLiteral("<w:p><w:r>");
    if (bold) p += QStringLiteral("<w:rPr><w:b/></w:rPr>");
    p += QStringLiteral("<w:t xml:space=\"preserve\">");
    p += _esc(xmlChars(text));
    p += QStringLiteral("</w:t></w:r></w:p>");
    return p;
}

} // namespace

// After trimDoc, an empty title becomes "transcript". Each reserved or path-separator character
// becomes an underscore, so "Q&A: 1/2?" gives "Q&A_ 1_2_".
QString _safeFileName(const QString &title) {
    QString name = trimDoc(title);
    if (name.isEmpty()) return QStringLiteral("transcript");
    for (QChar &c : name) {
        switch (c.unicode()) {
        case '<':
        case '>':
        case ':':
        case '"':
        case '/':
        case '\\':
        case '|':
        case '?':
        case '*':
            c = QLatin1Char('_');
            break;
        default:
            break;
        }
    }
    return name;
}

// Escapes one character at a time, so an entity already in the text is escaped again: "&amp;"
// becomes "&amp;amp;", and the reader sees exactly what was typed.
QString _esc(const QString &text) {
    QString out;
    out.reserve(text.size() + 16);
    for (QChar c : text) {
        switch (c.unicode()) {
        case '&':
            out += QLatin1String("&amp;");
            break;
        case '<':
            out += QLatin1String("&lt;");
            break;
        case '>':
            out += QLatin1String("&gt;");
            break;
        case '"':
            out += QLatin1String("&quot;");
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Segments are separated by one blank line. A segment whose labelled line trims to nothing adds
// neither text nor separator.
QString _toPlainText(const EditDoc &doc) {
    QString out;
    for (const EditSegment &seg : doc.segments) {
        const QString line = labelledLine(seg, joinTokenTexts(seg.tokens));
        if (trimDocView(line).isEmpty()) continue;
        if (!out.isEmpty()) out += QLatin1String("\n\n");
        out += line;
    }
    return out;
}

QString _toHtml(const EditDoc &doc) {
    QString out =
        QStringLiteral("<!DOCTYPE html>\n"
                       "<html><head><meta charset=\"utf-8\"><title>Transcript</title></head><body>\n");
    for (const EditSegment &seg : doc.segments) {
        const QString joined = joinTokenTexts(seg.tokens);
        if (joined.isEmpty()) continue;
        out += QLatin1String("<p>");
        const QString name = seg.displayName();
        if (!name.isEmpty()) {
            out += QLatin1String("<strong>");
            out += _esc(name);
            out += QLatin1String("</strong>: ");
        }
        out += _esc(joined);
        out += QLatin1String("</p>\n");
    }
    out += QLatin1String("</body></html>\n");
    return out;
}

// One row per token, not per segment, with times in whole milliseconds. The speaker column takes
// the segment's raw speaker field, not displayName.
QString _toCsv(const EditDoc &doc) {
    QString out = QStringLiteral("start_ms,end_ms,speaker,text\n");
    for (const EditSegment &seg : doc.segments) {
        for (const EditToken &tok : seg.tokens) {
            appendWholeNumber(out, roundedMs(tok.s));
            out += QLatin1Char(',');
            appendWholeNumber(out, roundedMs(tok.e));
            out += QLatin1Char(',');
            appendCsvQuoted(out, seg.speaker);
            out += QLatin1Char(',');
            appendCsvQuoted(out, tok.t);
            out += QLatin1Char('\n');
        }
    }
    return out;
}

// Subtitle cues: at most 8 words, ended early by a word that ends a sentence, never across
// segments, never silent.
std::vector<ExportCue> _cues(const EditDoc &doc) {
    std::vector<ExportCue> cues;
    for (const EditSegment &seg : doc.segments) {
        const std::span<const EditToken> tokens(seg.tokens);
        size_t begin = 0;
        // Emits tokens begin..end-1 as one cue and moves begin to end. A range whose text comes
        // out empty is dropped but still consumed.
        auto flush = [&](size_t end) {
            if (end == begin) return;
            const auto buffer = tokens.subspan(begin, end - begin);
            QString text = cueText(joinTokenTexts(buffer));
            if (!text.isEmpty()) {
                ExportCue cue{buffer.front().s, buffer.back().e, std::move(text)};
                // Catches an end at or before the start, and NaN as well. Example: a word timed
                // 4.0 to 4.0 is shown from 4.0 to 5.5.
                if (!(cue.end > cue.start)) cue.end = cue.start + 1.5;
                cues.push_back(std::move(cue));
            }
            begin = end;
        };
        for (size_t i = 0; i < tokens.size(); ++i) {
            const QStringView t = trimDocEndView(tokens[i].t);
            const bool sentenceEnd =
                !t.isEmpty() && (t.back() == u'.' || t.back() == u'?' || t.back() == u'!');
            // i + 1 - begin counts the words gathered so far. Example: "Hi." "how" "are" "you"
            // gives "Hi." at i = 0, then "how are you" from the final flush. Ten words without
            // punctuation give cues of 8 and 2.
            if (i + 1 - begin == 8 || sentenceEnd) flush(i + 1);
        }
        // Takes the words left after the last cut. begin starts again at 0 in each segment, so a
        // cue never spans two segments.
        flush(tokens.size());
    }
    return cues;
}

QString _fmtSrt(double seconds) { return formatStamp(seconds, ','); }
QString _fmtVtt(double seconds) { return formatStamp(seconds, '.'); }

QString _toSrt(const EditDoc &doc) {
    QString out;
    int n = 0;
    for (const ExportCue &cue : _cues(doc)) {
        out += QString::number(++n);
        out += QLatin1Char('\n');
        out += _fmtSrt(cue.start);
        out += QLatin1String(" --> ");
        out += _fmtSrt(cue.end);
        out += QLatin1Char('\n');
        out += cue.text;
        out += QLatin1String("\n\n");
    }
    return out;
}

QString _toVtt(const EditDoc &doc) {
    // The WEBVTT line and a blank line must come first; cues here carry no number.
    QString out = QStringLiteral("WEBVTT\n\n");
    for (const ExportCue &cue : _cues(doc)) {
        out += _fmtVtt(cue.start);
        out += QLatin1String(" --> ");
        out += _fmtVtt(cue.end);
        out += QLatin1Char('\n');
        out += cue.text;
        out += QLatin1String("\n\n");
    }
    return out;
}

QByteArray _toDocx(const EditDoc &doc, const QString &baseName) {
    // The file-name base is the bold first paragraph, and each segment with words follows as a
    // labelled plain paragraph.
    QString body = wPara(baseName, true);
    for (const EditSegment &seg : doc.segments) {
        const QString joined = joinTokenTexts(seg.tokens);
        if (joined.isEmpty()) continue;
        body += wPara(labelledLine(seg, joined), false);
    }
    const QString document =
        QLatin1String(kXmlDeclaration) +
        QStringLiteral(
            "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">\n"
            "  <w:body>") +
        body + QStringLiteral("<w:sectPr/></w:body>\n</w:document>");
    const QByteArray contentTypes =
        QByteArray(kXmlDeclaration) +
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">\n"
        "  <Default Extension=\"rels\" "
        "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>\n"
        "  <Default Extension=\"xml\" ContentType=\"application/xml\"/>\n"
        "  <Override PartName=\"/word/document.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>\n"
        "</Types>";
    const QByteArray rels =
        QByteArray(kXmlDeclaration) +
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">\n"
        "  <Relationship Id=\"rId1\" "
        "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
        "Target=\"word/document.xml\"/>\n"
        "</Relationships>";
    // The content types, the root relationship naming word/document.xml as the main document, and
    // that document in UTF-8.
    return _zipStored({{QStringLiteral("[Content_Types].xml"), contentTypes},
                       {QStringLiteral("_rels/.rels"), rels},
                       {QStringLiteral("word/document.xml"), document.toUtf8()}});
}

// A ZIP archive whose entries are stored uncompressed, without data descriptors, extra fields or
// comments. Sizes beyond the 16- and 32-bit fields (there is no ZIP64 here) are refused rather
// than written wrapped around.
QByteArray _zipStored(const std::vector<std::pair<QString, QByteArray>> &entries) {
    // Headers and data collect in local and directory entries in central. The two are joined only
    // at the end, so each entry's offset is local's size before its header.
    QByteArray local;
    QByteArray central;
    for (const auto &[name, data] : entries) {
        const QByteArray fileName = name.toUtf8();
        const quint32 crc = _crc32(data);
        const quint64 offset = quint64(local.size());
        // Local header: signature, version 2.0 needed, no flags, method 0 (stored), zero time and
        // date, CRC, equal compressed and plain sizes, name length, no extra field.
        u32(local, 0x04034B50);
        u16(local, 20);
        u16(local, 0);
        u16(local, 0);
        u16(local, 0);
        u16(local, 0);
        u32(local, crc);
        u32(local, quint64(data.size()));
        u32(local, quint64(data.size()));
        u16(local, quint64(fileName.size()));
        u16(local, 0);
        local += fileName;
        local += data;

        // Central entry: the local fields again, plus zero comment length, disk number and
        // attributes, then the local header's offset.
        u32(central, 0x02014B50);
        u16(central, 20);
        u16(central, 20);
        u16(central, 0);
        u16(central, 0);
        u16(central, 0);
        u16(central, 0);
        u32(central, crc);
        u32(central, quint64(data.size()));
        u32(central, quint64(data.size()));
        u16(central, quint64(fileName.size()));
        u16(central, 0);
        u16(central, 0);
        u16(central, 0);
        u16(central, 0);
        u32(central, 0);
        u32(central, offset);
        central += fileName;
    }
    QByteArray end;
    // End record: one disk, the entry count twice, the directory's size, and its offset, which is
    // the total size of the local data.
    u32(end, 0x06054B50);
    u16(end, 0);
    u16(end, 0);
    u16(end, entries.size());
    u16(end, entries.size());
    u32(end, quint64(central.size()));
    u32(end, quint64(local.size()));
    u16(end, 0);
    return local + central + end;
}

// CRC-32 starts with all bits set, folds in one byte per step and inverts at the end. The check
// value for "123456789" is 0xCBF43926.
quint32 _crc32(const QByteArray &data) {
    quint32 c = 0xFFFFFFFFu;
    for (const char b : data)
        c = kCrcTable[(c ^ quint8(b)) & 0xFF] ^ (c >> 8);
    return ~c;
}

namespace {

[[noreturn]] void throwUnknownFormat(const QString &format) {
    throw std::invalid_argument(tableText("unknownExportFormat", kUnknownFormat)
                                    .replace(QLatin1String("{format}"), format)
                                    .toStdString());
}

} // namespace

QString localExportFileName(const QString &title, const QString &format) {
    const QString f = format.toLower();
    for (const char *known : {"txt", "html", "csv", "json", "srt", "vtt", "docx"})
        if (f == QLatin1String(known)) return _safeFileName(title) + QLatin1Char('.') + f;
    throwUnknownFormat(format);
}

bool writeLocalExport(const EditDoc &doc, const QString &title, const QString &format, QIODevice &device) {
    // JSON goes straight from the document to the device; every other format is rendered whole in
    // memory first. Success means the device accepted every byte.
    if (format.toLower() == QLatin1String("json")) return doc.writeJson(device, EditDoc::JsonStyle::Indented);
    const QByteArray bytes = renderLocalExport(doc, title, format).bytes;
    return device.write(bytes) == bytes.size();
}

// The format is matched in lower case, and the extension uses that lower-case form. An unknown
// format throws with the caller's own spelling.
LocalExportFile renderLocalExport(const EditDoc &doc, const QString &title, const QString &format) {
    const QString base = _safeFileName(title);
    const QString f = format.toLower();
    if (f == QLatin1String("txt")) return {_toPlainText(doc).toUtf8(), base + QStringLiteral(".txt")};
    if (f == QLatin1String("html")) return {_toHtml(doc).toUtf8(), base + QStringLiteral(".html")};
    if (f == QLatin1String("csv")) return {_toCsv(doc).toUtf8(), base + QStringLiteral(".csv")};
    if (f == QLatin1String("json"))
        return {doc.toJson(EditDoc::JsonStyle::Indented), base + QStringLiteral(".json")};
    if (f == QLatin1String("srt")) return {_toSrt(doc).toUtf8(), base + QStringLiteral(".srt")};
    if (f == QLatin1String("vtt")) return {_toVtt(doc).toUtf8(), base + QStringLiteral(".vtt")};
    if (f == QLatin1String("docx")) return {_toDocx(doc, base), base + QStringLiteral(".docx")};
    throwUnknownFormat(format);
}

} // namespace parlonix
