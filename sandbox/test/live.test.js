'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { startSandbox, signIn, client, openLive, tone, silence } = require('./helpers');

const isTokens = (m) => Array.isArray(m.tokens) && !m.finished;
const text = (toks) => toks.map((t) => t.text).join('');

test('live session', async (t) => {
  // The protocol's pacing, labels and sound-aligned words are checked with a tone, which the
  // real recogniser rightly hears as no speech: these cases run with the generated words.
  const sb = await startSandbox({ args: ['--recognizer', 'generator'] });
  t.after(() => sb.stop());
  const { access_token: token } = await signIn(sb);

  await t.test('session message, growing interim tokens, final tokens, finished after the end-of-audio frame', async () => {
    const live = openLive(sb, token);
    assert.equal(await live.opened, true);
    live.config();
    const session = await live.next();
    assert.equal(session._qx, 'session');
    assert.match(session.token, /^[0-9a-f-]{36}$/);

    // 4 s of "speech" in 100 ms frames, then a pause long enough to end the utterance.
    live.sendAudio(tone(4000));
    live.sendAudio(silence(1000));
    const interimSeen = [];
    const finals = [];
    await live.next((m) => {
      if (!isTokens(m)) return false;
      interimSeen.push(text(m.tokens.filter((x) => !x.is_final)));
      finals.push(...m.tokens.filter((x) => x.is_final));
      return m.tokens.some((x) => x.text === '<end>');
    });
    // An interim word grows over successive messages (one is a strict prefix of a later one).
    assert.ok(interimSeen.some((a, i) => a && interimSeen.slice(i + 1).some((b) => b.length > a.length && b.startsWith(a))),
      `interim text never grew: ${JSON.stringify(interimSeen.slice(0, 20))}`);
    const words = finals.filter((x) => x.text !== '<end>');
    assert.ok(words.length >= 4, 'a few seconds of speech give several final tokens');
    assert.match(words[0].text, /^ \S/, 'a word starts with a leading space');
    for (const w of words) {
      assert.equal(typeof w.start_ms, 'number');
      assert.ok(w.end_ms >= w.start_ms);
      assert.ok(w.end_ms <= 4200, `final token ${JSON.stringify(w)} lies within the speech`);
      assert.match(w.speaker, /^\d$/);
      assert.equal(w.language, 'en');
    }

    live.ws.send(Buffer.alloc(0));
    const fin = await live.next((m) => m.finished === true);
    assert.deepEqual(fin.tokens, []);
    await live.waitClosed();
  });

  await t.test('silence produces no tokens at all', async () => {
    const live = openLive(sb, token);
    await live.opened;
    live.config();
    await live.next((m) => m._qx === 'session');
    live.sendAudio(silence(3000));
    live.ws.send(Buffer.alloc(0));
    await live.next((m) => m.finished === true);
    assert.equal(live.messages.filter(isTokens).length, 0);
  });

  await t.test('labels only when asked for; translation tokens for each target', async () => {
    const single = openLive(sb, token);
    await single.opened;
    single.config({ enable_speaker_diarization: false, enable_language_identification: false, translation: { type: 'one_way', target_language: 'de' } });
    await single.next((m) => m._qx === 'session');
    single.sendAudio(Buffer.concat([tone(3000), silence(800)]));
    single.ws.send(Buffer.alloc(0));
    await single.next((m) => m.finished === true);
    const toks = single.messages.filter(isTokens).flatMap((m) => m.tokens).filter((x) => x.is_final && x.text !== '<end>');
    const original = toks.filter((x) => x.translation_status !== 'translation');
    const translated = toks.filter((x) => x.translation_status === 'translation');
    assert.ok(original.length > 0 && translated.length > 0);
    assert.ok(original.every((x) => x.speaker === undefined && x.language === undefined));
    assert.ok(translated.every((x) => x.language === 'de'));

    const multi = openLive(sb, token, { multi: true, query: { targets: 'de,fr' } });
    await multi.opened;
    multi.config();
    await multi.next((m) => m._qx === 'session');
    multi.sendAudio(Buffer.concat([tone(3000), silence(800)]));
    multi.ws.send(Buffer.alloc(0));
    await multi.next((m) => m.finished === true);
    const langs = new Set(multi.messages.filter(isTokens).flatMap((m) => m.tokens)
      .filter((x) => x.translation_status === 'translation').map((x) => x.language));
    assert.deepEqual([...langs].sort(), ['de', 'fr']);
  });

  await t.test('a kept session becomes a live recording in the library', async () => {
    const api = client(sb, token);
    const before = (await api.get('/api/desktop/transcripts')).json.res.length;
    const live = openLive(sb, token, { query: { transcriptToCloud: 'true', audioToCloud: 'true' } });
    await live.opened;
    live.config();
    const { token: sessionToken } = await live.next((m) => m._qx === 'session');
    live.sendAudio(Buffer.concat([tone(2500), silence(600)]));
    live.ws.send(Buffer.alloc(0));
    live.ws.close();
    // Bounded poll: the recording is written when the socket closes.
    let list;
    for (let i = 0; i < 50; i++) {
      list = (await api.get('/api/desktop/transcripts')).json.res;
      if (list.length > before) break;
      await new Promise((r) => setTimeout(r, 100));
    }
    const rec = list.find((r) => r.liveTokenID === sessionToken);
    assert.ok(rec, 'the session was kept');
    assert.ok(!rec.fileLocation.endsWith('/$root'), 'with its audio');
    const detail = (await api.get(`/api/desktop/transcripts/single?recordID=${rec.recordID}`)).json.res;
    assert.equal(detail.IsLive, true);
    assert.ok(JSON.parse(detail.Transcriptions[0].TranscriptResult).tokens.length > 0);
  });

  await t.test('refused or failed sessions', async (tt) => {
    const cases = [
      { name: 'malformed configuration JSON', send: (l) => l.ws.send('{"model":'), error: /not valid JSON/ },
      { name: 'wrong audio format', send: (l) => l.config({ audio_format: 'mp3' }), error: /audio_format/ },
      { name: 'audio before the configuration', send: (l) => l.ws.send(tone(100)), error: /first message/ },
      { name: 'bad language hints', send: (l) => l.config({ language_hints: [5] }), error: /language_hints/ },
      { name: 'missing model', send: (l) => l.config({ model: undefined }), error: /"model" is required/ },
      { name: 'wrong sample rate type', send: (l) => l.config({ sample_rate: '16000' }), error: /sample_rate/ },
    ];
    for (const c of cases) {
      await tt.test(c.name, async () => {
        const live = openLive(sb, token);
        await live.opened;
        c.send(live);
        const m = await live.next();
        assert.ok(m.error_code !== undefined && m.error_code !== null, JSON.stringify(m));
        assert.match(m.error_message, c.error);
        await live.waitClosed();
      });
    }
    await tt.test('upgrade refusals carry HTTP statuses', async () => {
      const upgrades = [
        { opts: { multi: true }, status: 400 }, // multi without targets
        { token: 'not-a-token', status: 401 },
        { opts: { query: { transcriptToCloud: 'maybe' } }, status: 400 },
      ];
      for (const u of upgrades) {
        const live = openLive(sb, u.token || token, u.opts || {});
        assert.equal(await live.opened, false);
        assert.equal(live.upgradeStatus, u.status);
      }
    });
  });

  await t.test('switches under /__sandbox/ make each ending happen on demand', async (tt) => {
    const admin = client(sb);
    const fault = (rule) => admin.post('/__sandbox/faults', rule);
    const run = async (rule) => {
      await admin.call('DELETE', '/__sandbox/faults');
      if (rule) assert.equal((await fault(rule)).status, 200);
      const live = openLive(sb, token);
      await live.opened;
      live.config();
      await live.next((m) => m._qx === 'session');
      live.sendAudio(tone(2000));
      return live;
    };

    await tt.test('engine error, then a close', async () => {
      const live = await run({ path: '/api/desktop/stt/stream', ws: 'engine-error', status: 503, body: 'Engine overloaded', afterBytes: 8000 });
      const err = await live.next((m) => m.error_code !== undefined);
      assert.deepEqual([err.error_code, err.error_message], [503, 'Engine overloaded']);
      const closed = await live.waitClosed();
      assert.equal(closed.code, 1011);
    });

    await tt.test('a close with a reason and one without', async () => {
      let live = await run({ path: '/api/desktop/stt/stream', ws: 'close', status: 4000, body: 'Session limit reached', afterBytes: 8000 });
      assert.deepEqual(await live.waitClosed(), { code: 4000, reason: 'Session limit reached' });
      assert.ok(!live.messages.some((m) => m.error_code !== undefined), 'no engine error before the close');
      live = await run({ path: '/api/desktop/stt/stream', ws: 'close', afterBytes: 8000 });
      assert.deepEqual(await live.waitClosed(), { code: 1000, reason: '' });
    });

    await tt.test('a drop mid-stream ends the connection without a close frame', async () => {
      const live = await run({ path: '/api/desktop/stt/stream', ws: 'drop', afterBytes: 16000 });
      const closed = await live.waitClosed();
      assert.equal(closed.code, 1006);
    });

    await tt.test('402 at connect, by switch and by an exhausted allowance', async () => {
      await admin.call('DELETE', '/__sandbox/faults');
      await fault({ path: '/api/desktop/stt/stream', status: 402, body: '{"Error":"Out of minutes"}' });
      let live = openLive(sb, token);
      assert.equal(await live.opened, false);
      assert.equal(live.upgradeStatus, 402);
      await admin.post('/__sandbox/usage', { email: 'ada@parlonix.test', usedSeconds: 10 ** 9 });
      live = openLive(sb, token);
      assert.equal(await live.opened, false);
      assert.equal(live.upgradeStatus, 402);
      await admin.post('/__sandbox/usage', { email: 'ada@parlonix.test', usedSeconds: 0 });
    });

    await tt.test('bad switches are refused', async () => {
      assert.equal((await fault({ path: '/api/desktop/stt/stream', ws: 'close', status: 1006 })).status, 400);
      assert.equal((await fault({ path: '/api/desktop/stt/stream', ws: 'close', body: 'x'.repeat(124) })).status, 400);
      assert.equal((await fault({ path: '/api/desktop/stt/stream', ws: 'explode' })).status, 400);
    });
  });

  await t.test('the state tells what the client sent, without its token', async () => {
    const live = openLive(sb, token, { multi: true, query: { targets: 'de,fr' } });
    await live.opened;
    live.config({ language_hints: ['en'] });
    await live.next((m) => m._qx === 'session');
    const a = Buffer.alloc(3200); a.writeInt16LE(111, 0);
    const b = Buffer.alloc(1600); b.writeInt16LE(-222, 0);
    live.ws.send(a);
    live.ws.send(b);
    live.ws.send(Buffer.alloc(0));
    await live.next((m) => m.finished === true);
    const state = (await client(sb).get('/__sandbox/state')).json;
    const last = state.liveRecent[state.liveRecent.length - 1];
    assert.equal(last.endpoint, '/api/desktop/stt/streammulti');
    assert.deepEqual(last.queryKeys, ['token', 'transcriptToCloud', 'audioToCloud', 'targets']);
    assert.equal(last.query.token, undefined);
    assert.equal(JSON.stringify(state).includes(token), false, 'the access token is nowhere in the state');
    assert.equal(last.configKeys[0], 'model');
    assert.ok(last.configKeys.includes('language_hints'));
    assert.deepEqual(last.frames, [{ size: 3200, head: 111 }, { size: 1600, head: -222 }]);
    assert.equal(last.audioBytes, 4800);
    assert.equal(last.endOfAudio, true);
  });
});
