'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { startSandbox, signIn, client, admin, openLive, tone, postJson, CLIENT_ID } = require('./helpers');

test('plan limits and fault injection', async (t) => {
  const sb = await startSandbox();
  t.after(() => sb.stop());
  const tokens = await signIn(sb, 'grace@parlonix.test');
  const grace = client(sb, tokens.access_token);
  const ctl = admin(sb);

  await t.test('an exhausted allowance gives 402 everywhere, the WebSocket upgrade included', async () => {
    const set = await ctl.post('/__sandbox/usage', { email: 'grace@parlonix.test', exhausted: true });
    assert.equal(set.json.exhausted, true);
    const endpoints = [
      ['GET', '/api/desktop/transcripts'],
      ['GET', '/api/desktop/organizations/usage'],
      ['POST', '/api/desktop/vocabulary', { words: [] }],
      ['POST', '/api/desktop/gpt/ask', { question: 'why?', text: 'because' }],
    ];
    for (const [method, path, body] of endpoints) {
      const r = await grace.call(method, path, body);
      assert.equal(r.status, 402, `${method} ${path}`);
    }
    const up = await fetch(`${sb.service}/api/desktop/transcripts/upload`, {
      method: 'POST', headers: { authorization: grace.auth }, body: (() => { const f = new FormData(); f.append('duration', '5'); f.append('file', new Blob([Buffer.alloc(4096)]), 'a.mp3'); return f; })(),
    });
    assert.equal(up.status, 402);
    const live = openLive(sb, tokens.access_token);
    assert.equal(await live.opened, false);
    assert.equal(live.upgradeStatus, 402);

    // The pool is the organisation's: Ada, in the same organisation, is out of minutes too.
    const ada = client(sb, (await signIn(sb, 'ada@parlonix.test')).access_token);
    assert.equal((await ada.get('/api/desktop/tags')).status, 402);

    await ctl.post('/__sandbox/usage', { email: 'grace@parlonix.test', usedSeconds: 0 });
    await ctl.post('/__sandbox/usage', { email: 'ada@parlonix.test', usedSeconds: 0 });
    await ctl.post('/__sandbox/usage', { email: 'alan@parlonix.test', usedSeconds: 0 });
    assert.equal((await grace.get('/api/desktop/transcripts')).status, 200);
  });

  await t.test('HTTP faults answer the next requests to a path, then stop', async () => {
    const rows = [
      { fault: { path: '/api/desktop/transcripts', status: 500, body: '<html>boom</html>', contentType: 'text/html' }, expect: (r) => r.status === 500 && r.text === '<html>boom</html>' },
      { fault: { path: '/api/desktop/tags', body: '{"res": [1, 2' }, expect: (r) => r.status === 200 && r.json === null && r.text === '{"res": [1, 2' },
      { fault: { path: '/api/desktop/vocabulary', status: 200, body: '{"IsError":true,"Error":"Service busy"}' }, expect: (r) => r.json.Error === 'Service busy' },
      { fault: { path: '/api/desktop/folders', delayMs: 50 }, expect: (r) => r.status === 200 && Array.isArray(r.json.res) },
      { fault: { path: '/api/desktop/organizations/*', status: 503 }, path: '/api/desktop/organizations/status', expect: (r) => r.status === 503 },
    ];
    for (const row of rows) {
      const added = await ctl.post('/__sandbox/faults', row.fault);
      assert.equal(added.status, 200, added.text);
      const path = row.path || row.fault.path;
      const first = await grace.get(path);
      assert.ok(row.expect(first), `${JSON.stringify(row.fault)} gave ${first.status} ${first.text.slice(0, 200)}`);
      const second = await grace.get(path);
      assert.equal(second.status, 200, `the fault on ${path} was used up`);
      assert.ok(second.json, 'and the normal answer is back');
    }
    assert.deepEqual((await ctl.get('/__sandbox/faults')).json.faults, []);
  });

  await t.test('made answers: a large list of numbered records, a padded object', async () => {
    const item = '{"recordID":"big-{i}","fileName":"Big {i}"}';
    await ctl.post('/__sandbox/faults', { path: '/api/desktop/transcripts', resItem: item, resBytes: 2 * 1024 * 1024 });
    const big = await grace.get('/api/desktop/transcripts');
    assert.equal(big.status, 200);
    assert.ok(big.text.length >= 2 * 1024 * 1024);
    assert.equal(big.json.res[0].recordID, 'big-0');
    assert.equal(big.json.res[41].fileName, 'Big 41');
    assert.equal(big.json.hasMore, false);

    await ctl.post('/__sandbox/faults', { path: '/api/desktop/organizations/usage', body: '{"planName":"Team"}', padBytes: 1000 });
    const padded = await grace.get('/api/desktop/organizations/usage');
    assert.equal(padded.json.planName, 'Team');
    assert.equal(padded.json._pad.length, 1000);

    const bad = await ctl.post('/__sandbox/faults', { path: '/x', resItem: '{}' });
    assert.equal(bad.status, 400, 'resItem needs resBytes');
  });

  await t.test('access tokens: expired on demand, and a shorter lifetime for new ones', async () => {
    const before = await signIn(sb, 'grace@parlonix.test');
    const old = client(sb, before.access_token);
    assert.equal((await old.get('/api/desktop/tags')).status, 200);
    assert.equal((await ctl.post('/__sandbox/tokens/expire', {})).status, 200);
    const refused = await old.get('/api/desktop/tags');
    assert.equal(refused.status, 401);
    assert.match(refused.json.Error, /expired/);
    // A renewal right after gives a token that works, even within the same second.
    const renewed = await postJson(`${sb.identity}/oauth/token`, { grant_type: 'refresh_token', client_id: CLIENT_ID, refresh_token: before.refresh_token });
    assert.equal(renewed.status, 200);
    assert.equal((await client(sb, renewed.json.access_token).get('/api/desktop/tags')).status, 200);

    assert.equal((await ctl.post('/__sandbox/tokens/ttl', { seconds: 1 })).status, 200);
    const brief = await signIn(sb, 'grace@parlonix.test');
    assert.equal(brief.expires_in, 1);
    await new Promise((r) => setTimeout(r, 1100));
    assert.equal((await client(sb, brief.access_token).get('/api/desktop/tags')).status, 401);
    assert.equal((await ctl.post('/__sandbox/tokens/ttl', { seconds: 0 })).status, 400);
    await ctl.post('/__sandbox/tokens/ttl', { seconds: 86400 });
  });

  await t.test('faults count and apply to the identity provider too', async () => {
    await ctl.post('/__sandbox/faults', { path: '/oauth/token', status: 403, body: '{"error":"access_denied"}', count: 2 });
    const refresh = () => postJson(`${sb.identity}/oauth/token`, { grant_type: 'refresh_token', client_id: CLIENT_ID, refresh_token: tokens.refresh_token });
    assert.equal((await refresh()).status, 403);
    assert.equal((await refresh()).status, 403);
    assert.equal((await refresh()).status, 200, 'after two uses the real endpoint answers');
  });

  await t.test('WebSocket faults: dropped mid-session, engine error, refused upgrade', async () => {
    const { access_token: at } = await signIn(sb, 'grace@parlonix.test');
    await ctl.post('/__sandbox/faults', { path: '/api/desktop/stt/stream', ws: 'drop', afterBytes: 32000 });
    const dropped = openLive(sb, at);
    assert.equal(await dropped.opened, true);
    dropped.config();
    await dropped.next((m) => m._qx === 'session');
    dropped.sendAudio(tone(3000));
    const closed = await dropped.waitClosed();
    assert.equal(closed.code, 1006, 'no close frame: the connection was cut');
    assert.ok(!dropped.messages.some((m) => m.finished));

    await ctl.post('/__sandbox/faults', { path: '/api/desktop/stt/stream', ws: 'engine-error', body: 'Engine overloaded', status: 503 });
    const failed = openLive(sb, at);
    await failed.opened;
    failed.config();
    failed.sendAudio(tone(300));
    const err = await failed.next((m) => m.error_code !== undefined);
    assert.equal(err.error_code, 503);
    assert.equal(err.error_message, 'Engine overloaded');
    await failed.waitClosed();

    await ctl.post('/__sandbox/faults', { path: '/api/desktop/stt/streammulti', status: 500 });
    const refused = openLive(sb, at, { multi: true, query: { targets: 'de,fr' } });
    assert.equal(await refused.opened, false);
    assert.equal(refused.upgradeStatus, 500);
  });

  await t.test('malformed fault rules are refused', async () => {
    for (const bad of [{}, { path: 'no-slash', status: 500 }, { path: '/x' }, { path: '/x', status: 99 }, { path: '/x', ws: 'explode' }, { path: '/x', status: 500, count: 0 }]) {
      const r = await ctl.post('/__sandbox/faults', bad);
      assert.equal(r.status, 400, JSON.stringify(bad));
      assert.ok(r.json.Error);
    }
  });
});
