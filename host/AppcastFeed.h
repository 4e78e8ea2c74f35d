#pragma once

#include "host/DottedVersion.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QUrl>
#include <optional>

namespace parlonix::host {

// One release in an update feed.
struct AppcastItem {
    DottedVersion version;
    QString title;
    QDateTime published;  // invalid when the feed gives no readable date
    QString releaseNotes; // plain text (markup in the feed is reduced to text)
    QUrl downloadUrl;     // http or https only; empty when the item names none
};

// An update feed in the appcast format: an RSS 2.0 document whose channel lists one item per
// release. An item's version is its sparkle:shortVersionString, else its sparkle:version (as an
// element or an attribute of its enclosure); its download is the enclosure's url, else its link;
// its notes are its description; its date its pubDate (RFC 2822).
class AppcastFeed {
public:
    // Reads a feed. Fails (error() set, no items) on text that is not well-formed XML, on a
    // document that is not an RSS channel, and on a feed whose items all lack a readable version;
    // single items without one are left out. A channel without items is a feed with no releases.
    static AppcastFeed parse(const QByteArray &xml);

    bool ok() const { return !m_error.has_value(); }
    // Why the feed could not be read (English; for the console and the message's detail).
    const std::optional<QString> &error() const { return m_error; }
    const QList<AppcastItem> &items() const { return m_items; }

    // The newest release above `running`. Pre-releases are offered only to a running
    // pre-release, so a stable installation stays on stable versions.
    std::optional<AppcastItem> newerThan(const DottedVersion &running) const;

    // Feeds larger than this are refused unread.
    static constexpr qint64 kMaxBytes = 2 * 1024 * 1024;

private:
    std::optional<QString> m_error;
    QList<AppcastItem> m_items;
};

// Release notes written as HTML, as plain text: tags removed, paragraphs, line breaks and list
// entries kept as lines, the common entities decoded.
QString notesAsText(const QString &html);

} // namespace parlonix::host
