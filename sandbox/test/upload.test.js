'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const http = require('node:http');
const { Readable } = require('node:stream');
const { startSandbox, signIn, client, admin, tone, silence, wavFile } = require('./helpers');

// Posts a multipart upload whose file part is produced by `fileChunks` (a generator), so
// the test itself never holds the whole file.
function uploadStream(sb, accessToken, { fields, fileName, fileChunks }) {
  const boundary = `----sandboxtest${Date.now()}`;
  const head = Object.entries(fields).map(([k, v]) => `--${boundary}\r\nContent-Disposition: form-data; name="${k}"\r\n\r\n${v}\r\n`).join('')
    + `--${boundary}\r\nContent-Disposition: form-data; name="file"; filename="${fileName}"\r\nContent-Type: application/octet-stream\r\n\r\n`;
  const body = Readable.from((function* gen() {
    yield Buffer.from(head);
    yield* fileChunks();
    yield Buffer.from(`\r\n--${boundary}--\r\n`);
  })());
  const u = new URL(`${sb.service}/api/desktop/transcripts/upload`);
  return new Promise((resolve, reject) => {
    const req = http.request({ host: u.hostname, port: u.port, path: u.pathname, method: 'POST', headers: { authorization: `Bearer ${accessToken}`, 'content-type': `multipart/form-data; boundary=${boundary}` } }, (res) => {
      let text = '';
      res.on('data', (d) => { text += d; });
      res.on('end', () => resolve({ status: res.statusCode, json: (() => { try { return JSON.parse(text); } catch { return null; } })(), text }));
    });
    req.on('error', reject);
    body.pipe(req);
  });
}

async function waitCompleted(api, id) {
  for (let i = 0; i < 100; i++) {
    const d = (await api.get(`/api/desktop/transcripts/single?recordID=${id}`)).json.res;
    if (d.Transcriptions[0].Status === 'completed') return d;
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error('transcription did not complete');
}

test('uploads', async (t) => {
  // The protocol's pacing, labels and sound-aligned words are checked with a tone, which the
  // real recogniser rightly hears as no speech: these cases run with the generated words.
  const sb = await startSandbox({ args: ['--recognizer', 'generator'] });
  t.after(() => sb.stop());
  const { access_token: at } = await signIn(sb, 'ada@parlonix.test');
  const api = client(sb, at);

  await t.test('a WAV upload is transcribed where there is sound, and its peaks come from the samples', async () => {
    // 4 s of sound, 4 s of silence, 4 s of sound. The client could not measure it (duration 0).
    const wav = wavFile(Buffer.concat([tone(4000), silence(4000), tone(4000)]));
    const up = await uploadStream(sb, at, { fields: { duration: '0', transcriptToCloud: 'true', audioToCloud: 'true' }, fileName: 'Zoë two bursts.wav', fileChunks: function* chunks() { yield wav; } });
    assert.equal(up.status, 200, up.text);
    const id = up.json.RecordID;
    assert.match(id, /^[0-9a-f-]{36}$/);
    const listed = (await api.get('/api/desktop/transcripts')).json.res[0];
    assert.equal(listed.recordID, id, 'the newest recording comes first');
    assert.equal(listed.fileName, 'Zoë two bursts', 'UTF-8 file names survive');

    const d = await waitCompleted(api, id);
    assert.equal(d.AudioLength, 12);
    const toks = JSON.parse(d.Transcriptions[0].TranscriptResult).tokens;
    assert.ok(toks.length >= 8);
    for (const tok of toks) {
      assert.ok(tok.start_ms < 4000 || (tok.start_ms >= 8000 && tok.start_ms < 12000), `token at ${tok.start_ms} ms starts in the silence`);
    }
    const peaks = (await api.get(`/api/desktop/transcripts/peaks?recordID=${id}&buckets=12`)).json.peaks;
    assert.equal(peaks.length, 12);
    assert.ok(peaks.slice(0, 4).every((p) => p > 0.25) && peaks.slice(8).every((p) => p > 0.25));
    assert.ok(peaks.slice(4, 8).every((p) => p === 0));

    const audio = await fetch(d.FileLocation);
    assert.equal(audio.status, 200);
    assert.equal(Number(audio.headers.get('content-length')), wav.length);
  });

  await t.test('uploads without a file part or with a bad duration are refused', async () => {
    const rows = [
      { fields: { duration: '12' }, fileName: null },
      { fields: { duration: 'twelve' }, fileName: 'a.mp3' },
    ];
    for (const row of rows) {
      const f = new FormData();
      for (const [k, v] of Object.entries(row.fields)) f.append(k, v);
      if (row.fileName) f.append('file', new Blob([Buffer.alloc(100, 1)]), row.fileName);
      const r = await fetch(`${sb.service}/api/desktop/transcripts/upload`, { method: 'POST', headers: { authorization: `Bearer ${at}` }, body: f });
      assert.equal(r.status, 400);
      assert.ok((await r.json()).Error);
    }
  });

  await t.test('a declared length over the limit is refused before the body is sent', async () => {
    // Only the head goes out: the answer must come without waiting for 5 GiB that never arrive.
    const u = new URL(`${sb.service}/api/desktop/transcripts/upload`);
    const r = await new Promise((resolve, reject) => {
      const req = http.request({ host: u.hostname, port: u.port, path: u.pathname, method: 'POST', headers: { authorization: `Bearer ${at}`, 'content-type': 'multipart/form-data; boundary=x', 'content-length': String(5 * 1024 ** 3) } }, (res) => {
        let text = '';
        res.on('data', (d) => { text += d; });
        res.on('end', () => resolve({ status: res.statusCode, text }));
      });
      req.on('error', reject);
      req.setTimeout(5000, () => reject(new Error('no answer before the body')));
      req.flushHeaders();
    });
    assert.equal(r.status, 413);
    assert.match(JSON.parse(r.text).Error, /larger than/);
  });

  await t.test('a 300 MB upload streams to disk without growing memory by its size', async () => {
    const ctl = admin(sb);
    const rss = async () => (await ctl.get('/__sandbox/state')).json.memory.rss;
    const before = await rss();
    let peak = before;
    let done = false;
    const sampler = (async () => {
      for (let i = 0; i < 3000 && !done; i++) {
        peak = Math.max(peak, await rss());
        await new Promise((r) => setTimeout(r, 50));
      }
    })();
    const chunk = Buffer.alloc(256 * 1024, 7);
    const total = 300 * 1024 * 1024;
    const up = await uploadStream(sb, at, {
      fields: { duration: '1800', transcriptToCloud: 'true', audioToCloud: 'true' },
      fileName: 'big.mp3',
      fileChunks: function* chunks() { for (let sent = 0; sent < total; sent += chunk.length) yield chunk; },
    });
    done = true;
    await sampler;
    assert.equal(up.status, 200, up.text);
    const growth = peak - before;
    assert.ok(growth < 100 * 1024 * 1024, `server memory grew by ${Math.round(growth / 1048576)} MB during a 300 MB upload`);
    const d = (await api.get(`/api/desktop/transcripts/single?recordID=${up.json.RecordID}`)).json.res;
    const head = await fetch(d.FileLocation, { method: 'HEAD' });
    assert.equal(Number(head.headers.get('content-length')), total, 'the whole file arrived');
  });
});

test('generated words and their punctuation start inside the sound, whatever the seed', () => {
  const { generateResult } = require('../lib/recognizer');
  // 4 s of sound, 4 s of silence, 4 s of sound, in 100 ms windows.
  const windows = Array.from({ length: 120 }, (_, i) => i < 40 || i >= 80);
  for (let seed = 1; seed <= 500; seed++) {
    const { tokens } = generateResult({ seconds: 12, seed: seed * 7919, voiced: { windowMs: 100, windows }, speakers: 2 });
    assert.ok(tokens.length >= 8, `seed ${seed}: only ${tokens.length} tokens`);
    for (const tok of tokens) {
      assert.ok(tok.start_ms < 4000 || (tok.start_ms >= 8000 && tok.start_ms < 12000), `seed ${seed}: token at ${tok.start_ms} ms starts in the silence`);
      assert.ok(tok.end_ms >= tok.start_ms, `seed ${seed}: token ends before it starts`);
    }
  }
});
