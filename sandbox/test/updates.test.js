'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { startSandbox, admin } = require('./helpers');

test('update feed', async (t) => {
  const sb = await startSandbox();
  t.after(() => sb.stop());

  await t.test('serves an appcast whose newest stable release is far above any build', async () => {
    const res = await fetch(`${sb.service}/updates/appcast.xml`);
    assert.equal(res.status, 200);
    assert.match(res.headers.get('content-type'), /^application\/rss\+xml/);
    const xml = await res.text();
    assert.match(xml, /<rss version="2.0" xmlns:sparkle="http:\/\/www\.andymatuschak\.org\/xml-namespaces\/sparkle">/);
    const items = xml.split('<item>').slice(1);
    assert.equal(items.length, 3);
    const versions = items.map((i) => /<sparkle:shortVersionString>([^<]+)</.exec(i)[1]);
    assert.deepEqual(versions, ['99.1.0-beta.1', '99.0.0', '0.1.0']);
    // Each item carries a date, notes and a download under the sandbox's own origin.
    for (const i of items) {
      assert.match(i, /<pubDate>\w{3}, \d{2} \w{3} \d{4} \d{2}:\d{2}:\d{2} \+0000<\/pubDate>/);
      assert.match(i, /<description><!\[CDATA\[.+\]\]><\/description>/s);
      const url = /<enclosure url="([^"]+)"/.exec(i)[1];
      assert.ok(url.startsWith(`${sb.service}/updates/`), url);
    }
  });

  await t.test('the download a release names answers, without a token', async () => {
    const res = await fetch(`${sb.service}/updates/Parlonix-99.0.0.tar.gz`);
    assert.equal(res.status, 200);
    assert.match(await res.text(), /no build to download/);
  });

  await t.test('a fault rule can make the feed malformed or unreachable', async () => {
    await admin(sb).post('/__sandbox/faults', { path: '/updates/appcast.xml', body: '<rss><channel><item>' });
    const broken = await fetch(`${sb.service}/updates/appcast.xml`);
    assert.equal(await broken.text(), '<rss><channel><item>');
    await admin(sb).post('/__sandbox/faults', { path: '/updates/appcast.xml', status: 503 });
    assert.equal((await fetch(`${sb.service}/updates/appcast.xml`)).status, 503);
    assert.equal((await fetch(`${sb.service}/updates/appcast.xml`)).status, 200);
  });
});
