/*
 * Turns the bytes of an update feed into releases and picks the one to offer. parse walks the XML
 * once with a streaming reader and gathers each item's field texts into a RawItem. When the item
 * closes, toItem converts it: it picks the version and the web addresses and passes the
 * description through notesAsText. A read error or a document type declaration empties the result
 * and sets the error. newerThan then weighs the parsed items against the running version.
 */
#include "host/AppcastFeed.h"

#include <QXmlStreamReader>

namespace parlonix::host {

namespace {

// The namespace of the version elements and enclosure attributes; it is matched by its exact text.
constexpr auto kSparkleNs = "http://www.andymatuschak.org/xml-namespaces/sparkle";

bool isSparkle(QStringView ns) { return ns == QLatin1String(kSparkleNs); }

// Returns an empty URL for anything refused, so callers test isEmpty(). StrictMode leaves text
// with characters not allowed in a URL invalid, which is refused too.
QUrl webUrl(const QString &text) {
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // Only web addresses are opened from a feed: never a local file or another program's scheme.
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("https") && scheme != QLatin1String("http")))
        return {};
    return url;
}

// The raw texts of one item as read, untrimmed. The enclosure ones come from attributes, the rest
// from element text.
struct RawItem {
    QString title, pubDate, description, link, version, shortVersion, enclosureUrl, enclosureVersion,
        enclosureShortVersion;
};

std::optional<AppcastItem> toItem(const RawItem &raw) {
    std::optional<DottedVersion> version;
    // Candidates in order of preference: the short version before the build version, the element
    // before the enclosure attribute. A blank one is skipped, and one that does not parse gives
    // way to the next: with shortVersion "beta" and version "1.2.3", the item gets 1.2.3.
    for (const QString &candidate :
         {raw.shortVersion, raw.enclosureShortVersion, raw.version, raw.enclosureVersion}) {
        if (candidate.trimmed().isEmpty()) continue;
        version = DottedVersion::parse(candidate);
        if (version) break;
    }
    if (!version) return std::nullopt;
    // published and downloadUrl are filled below; a date that does not read as RFC 2822 leaves
    // published invalid.
    AppcastItem item{*version, raw.title.trimmed(), {}, notesAsText(raw.description), {}};
    item.published = QDateTime::fromString(raw.pubDate.trimmed(), Qt::RFC2822Date);
    item.downloadUrl = webUrl(raw.enclosureUrl);
    // The link serves as the download only when the enclosure url is missing or is not a web
    // address.
    if (item.downloadUrl.isEmpty()) item.downloadUrl = webUrl(raw.link);
    return item;
}

} // namespace

AppcastFeed AppcastFeed::parse(const QByteArray &xml) {
    AppcastFeed feed;
    // The size is checked before parsing, so an oversized input is never read.
    if (xml.size() > kMaxBytes) {
        feed.m_error = QStringLiteral("the feed is larger than %1 bytes").arg(kMaxBytes);
        return feed;
    }
    QXmlStreamReader reader(xml);
    bool sawRss = false, sawChannel = false;
    int itemCount = 0;
    // The item being read. Only one is open at a time, so an item starting inside another is not
    // counted as a new one.
    std::optional<RawItem> current;
    // Points at the RawItem field whose element text is read next; it is set and cleared within
    // one start element.
    QString *textTarget = nullptr;
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::DTD) {
            // Entity declarations could expand a small feed without bound; a feed has no need of them.
            feed.m_error = QStringLiteral("the feed declares a document type");
            // Items already read are dropped, so a failed feed has none.
            feed.m_items.clear();
            return feed;
        }
        if (token == QXmlStreamReader::StartElement) {
            const QStringView name = reader.name();
            const QStringView ns = reader.namespaceUri();
            // rss is matched once by its qualified name. channel counts only after rss, and item
            // only after channel, each without a namespace; elements outside an item are ignored.
            if (reader.qualifiedName() == QLatin1String("rss") && !sawRss)
                sawRss = true;
            else if (name == QLatin1String("channel") && ns.isEmpty() && sawRss)
                sawChannel = true;
            else if (name == QLatin1String("item") && ns.isEmpty() && sawChannel && !current) {
                current.emplace();
                // Counted even when the item later yields nothing, to tell a feed whose items all
                // lack a version from an empty channel.
                ++itemCount;
            } else if (current) {
                textTarget = nullptr;
                if (ns.isEmpty()) {
                    if (name == QLatin1String("title"))
                        textTarget = &current->title;
                    else if (name == QLatin1String("pubDate"))
                        textTarget = &current->pubDate;
                    else if (name == QLatin1String("description"))
                        textTarget = &current->description;
                    else if (name == QLatin1String("link"))
                        textTarget = &current->link;
                    else if (name == QLatin1String("enclosure")) {
                        // An enclosure carries its data in attributes, so no text is read for it.
                        const QXmlStreamAttributes a = reader.attributes();
                        current->enclosureUrl = a.value(QLatin1String("url")).toString();
                        current->enclosureVersion =
                            a.value(QLatin1String(kSparkleNs), QLatin1String("version")).toString();
                        current->enclosureShortVersion =
                            a.value(QLatin1String(kSparkleNs), QLatin1String("shortVersionString"))
                                .toString();
                    }
                } else if (isSparkle(ns)) {
                    if (name == QLatin1String("version"))
                        textTarget = &current->version;
                    else if (name == QLatin1String("shortVersionString"))
                        textTarget = &current->shortVersion;
                }
                // readElementText consumes everything up to the field's end tag, so that tag never
                // reaches the EndElement branch below.
                if (textTarget) {
                    // Text of nested markup (an unescaped <p> in a description) is kept as text.
                    *textTarget = reader.readElementText(QXmlStreamReader::IncludeChildElements);
                    textTarget = nullptr;
                }
            }
        } else if (token == QXmlStreamReader::EndElement) {
            // Closing the item converts it; an item without a usable version is dropped without
            // notice.
            if (reader.name() == QLatin1String("item") && reader.namespaceUri().isEmpty() && current) {
                if (auto item = toItem(*current)) feed.m_items.append(std::move(*item));
                current.reset();
            }
        }
    }
    // A read error discards everything read so far, even items already complete.
    if (reader.hasError()) {
        feed.m_error = QStringLiteral("line %1: %2").arg(reader.lineNumber()).arg(reader.errorString());
        feed.m_items.clear();
        return feed;
    }
    // This is checked only after a clean read, so a truncated document reports the XML error
    // instead.
    if (!sawRss || !sawChannel) {
        feed.m_error = QStringLiteral("the document is not an RSS channel");
        return feed;
    }
    // A channel with no items is a valid feed; items that all fail to give a version are not.
    if (itemCount > 0 && feed.m_items.isEmpty())
        feed.m_error = QStringLiteral("no item of the feed names a version");
    return feed;
}

// Keeps the highest version strictly above running. With running 1.2.0 and items 1.3.0, 1.4.0-beta
// and 1.2.0, the beta is skipped for a stable build, 1.2.0 is not newer, and 1.3.0 is returned.
std::optional<AppcastItem> AppcastFeed::newerThan(const DottedVersion &running) const {
    std::optional<AppcastItem> best;
    for (const AppcastItem &item : m_items) {
        if (item.version.isPreRelease() && !running.isPreRelease()) continue;
        if (!(running < item.version)) continue;
        // Among equal versions, the first one in feed order is kept.
        if (!best || best->version < item.version) best = item;
    }
    return best;
}

// Works in two passes. The first scans the characters, drops tags, turns block tags into line
// breaks and decodes entities; the second tidies the lines.
QString notesAsText(const QString &html) {
    QString out;
    out.reserve(html.size());
    qsizetype i = 0;
    const qsizetype n = html.size();
    while (i < n) {
        const QChar c = html.at(i);
        if (c == QLatin1Char('<')) {
            const qsizetype end = html.indexOf(QLatin1Char('>'), i);
            if (end < 0) break; // an unclosed tag: the rest is markup
            // The name is lowercased, cut at the first space and stripped of slashes: "<BR />"
            // gives "br", and "</P>" gives "p" with closing set.
            QString tag = html.mid(i + 1, end - i - 1).trimmed().toLower();
            const bool closing = tag.startsWith(QLatin1Char('/'));
            if (closing) tag.remove(0, 1);
            tag = tag.section(QLatin1Char(' '), 0, 0).remove(QLatin1Char('/'));
            // Opening and closing block tags both give a line break, and h followed by one digit
            // covers headings. Any other tag vanishes.
            if (tag == QLatin1String("br") || tag == QLatin1String("p") || tag == QLatin1String("div") ||
                tag == QLatin1String("ul") || tag == QLatin1String("ol") ||
                (tag.size() == 2 && tag.at(0) == QLatin1Char('h') && tag.at(1).isDigit()))
                out += QLatin1Char('\n');
            else if (tag == QLatin1String("li") && !closing)
                out += QStringLiteral("\n\u2022 ");
            i = end + 1;
        } else if (c == QLatin1Char('&')) {
            // Only these entities are decoded; any other ampersand sequence is copied as it
            // stands.
            static const std::pair<const char *, const char *> entities[] = {
                {"&amp;", "&"}, {"&lt;", "<"},   {"&gt;", ">"},  {"&quot;", "\""},
                {"&#39;", "'"}, {"&apos;", "'"}, {"&nbsp;", " "}};
            bool matched = false;
            for (const auto &[from, to] : entities) {
                const QLatin1String f(from);
                if (QStringView(html).mid(i).startsWith(f)) {
                    out += QLatin1String(to);
                    i += f.size();
                    matched = true;
                    break;
                }
            }
            if (!matched) {
                out += c;
                ++i;
            }
        } else {
            out += c;
            ++i;
        }
    }
    // One blank line at most between blocks, none at the ends; spaces inside lines collapsed.
    QStringList lines;
    bool blank = false;
    for (const QString &line : out.split(QLatin1Char('\n'))) {
        const QString t = line.simplified();
        if (t.isEmpty()) {
            // A run of empty lines is remembered as one blank, and only after some text, so
            // leading blanks vanish. A blank is written only before the next text, so none trails.
            blank = !lines.isEmpty();
            continue;
        }
        // No blank line goes before a bullet, so list entries stay together:
        // "<p>Fixes</p><ul><li>A</li></ul>" gives "Fixes", a line break, then "• A".
        if (blank && !t.startsWith(QChar(0x2022))) lines.append(QString());
        blank = false;
        lines.append(t);
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace parlonix::host
