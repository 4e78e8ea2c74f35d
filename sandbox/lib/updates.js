'use strict';
// The update feed the desktop host's updater reads: an appcast (RSS 2.0 with the Sparkle
// namespace), one item per release, newest first. Its newest stable release is far above any
// version the desktop app has been built with, so a check always finds an update; a pre-release
// above it is only for pre-release builds.

const SPARKLE_NS = 'http://www.andymatuschak.org/xml-namespaces/sparkle';

const RELEASES = [
  {
    version: '99.1.0-beta.1', build: '9911', date: 'Mon, 14 Dec 2026 09:00:00 +0000',
    notes: '<p>Beta of the next release.</p>',
  },
  {
    version: '99.0.0', build: '9900', date: 'Tue, 01 Dec 2026 09:00:00 +0000',
    notes: '<h2>What is new</h2><ul><li>Live transcripts keep up during three-hour meetings.</li>'
      + '<li>Vocabulary terms &amp; acronyms steer recognition.</li></ul><p>Fixes for the settings screen.</p>',
  },
  {
    version: '0.1.0', build: '1', date: 'Mon, 02 Nov 2026 09:00:00 +0000',
    notes: '<p>First release.</p>',
  },
];

const esc = (s) => String(s).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');

function appcast(origin) {
  const items = RELEASES.map((r) => `    <item>
      <title>Parlonix ${esc(r.version)}</title>
      <pubDate>${esc(r.date)}</pubDate>
      <sparkle:version>${esc(r.build)}</sparkle:version>
      <sparkle:shortVersionString>${esc(r.version)}</sparkle:shortVersionString>
      <description><![CDATA[${r.notes}]]></description>
      <enclosure url="${esc(`${origin}/updates/Parlonix-${r.version}.tar.gz`)}" sparkle:version="${esc(r.build)}" sparkle:shortVersionString="${esc(r.version)}" length="0" type="application/octet-stream"/>
    </item>`).join('\n');
  return `<?xml version="1.0" encoding="utf-8"?>
<rss version="2.0" xmlns:sparkle="${SPARKLE_NS}">
  <channel>
    <title>Parlonix updates</title>
    <link>${esc(origin)}/updates/appcast.xml</link>
    <description>Releases of the Parlonix desktop app</description>
    <language>en</language>
${items}
  </channel>
</rss>
`;
}

module.exports = { appcast, RELEASES };
