'use strict';
// Real recognition: uploads and live streams of speech, silence, a tone and a broken file
// against the sandbox running pocketsphinx (`--recognizer pocketsphinx`: the start fails
// rather than falling back to generated words when the recogniser is missing). The speech is
// espeak-ng's. The recogniser is modest on synthetic speech, so the word error rate is
// printed, not asserted; what is asserted is that words come only from where somebody speaks.

const test = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const { startSandbox, signIn, client, openLive, tone, silence, wavFile } = require('./helpers');
const { parseOutput, utterancesToTokens } = require('../lib/speech');
const { toMono16k } = require('../lib/speechlive');

const SENTENCE = 'We need to review the budget before Friday and ship the release next week';
const LEAD_MS = 1500;
const TAIL_MS = 1500;
const WAIT_MS = 120000; // an upper bound for a busy machine, not a measure

// 16 kHz mono s16le speech of `text`, from espeak-ng through ffmpeg.
function speech(text) {
  const wav = execFileSync('espeak-ng', ['-v', 'en-us', '--stdout', text]);
  return execFileSync('ffmpeg', ['-v', 'error', '-i', 'pipe:0', '-ac', '1', '-ar', '16000', '-f', 's16le', 'pipe:1'], { input: wav, maxBuffer: 64 << 20 });
}

// Where the samples are louder than -40 dBFS: the spoken part, in milliseconds.
function soundSpan(pcm, offsetMs) {
  let first = -1;
  let last = -1;
  for (let i = 0; i < pcm.length / 2; i++) {
    if (Math.abs(pcm.readInt16LE(i * 2)) > 328) { if (first < 0) first = i; last = i; }
  }
  return { startMs: offsetMs + (first * 1000) / 16000, endMs: offsetMs + (last * 1000) / 16000 };
}

// Word error rate: word-level edit distance over the reference's length.
function wordErrorRate(reference, hypothesis) {
  const norm = (s) => s.toLowerCase().replace(/[^a-z' ]/g, ' ').split(/\s+/).filter(Boolean);
  const r = norm(reference);
  const h = norm(hypothesis);
  let prev = Array.from({ length: h.length + 1 }, (_, j) => j);
  for (let i = 1; i <= r.length; i++) {
    const cur = [i];
    for (let j = 1; j <= h.length; j++) cur[j] = Math.min(prev[j] + 1, cur[j - 1] + 1, prev[j - 1] + (r[i - 1] === h[j - 1] ? 0 : 1));
    prev = cur;
  }
  return r.length ? prev[h.length] / r.length : 0;
}

const words = (tokens) => tokens.filter((t) => /^ \S/.test(t.text));
const textOf = (tokens) => words(tokens).map((t) => t.text).join('').trim();

// A speaking span with a tolerance of two frames either side (the recogniser's 10 ms frames
// and its word boundaries inside the first and last phone).
function assertInside(tokens, span, what) {
  for (const w of words(tokens)) {
    assert.ok(w.start_ms >= span.startMs - 20 && w.end_ms <= span.endMs + 20,
      `${what}: ${JSON.stringify(w)} lies outside the speech from ${Math.round(span.startMs)} to ${Math.round(span.endMs)} ms`);
  }
}

test('recogniser output: fillers and alternates are dropped, speakers alternate at long pauses', () => {
  const out = [
    'really when you look',
    '<s> 0.880 1.040 0.999700',
    'really(2) 1.050 1.340 0.135575',
    '<sil> 1.350 1.580 0.999400',
    '[NOISE] 1.590 1.700 0.500000',
    '++BREATH++ 1.710 1.750 0.500000',
    'you 1.760 1.990 0.922185',
    '</s> 2.000 2.200 1.000000',
    'fine',
    '<s> 2.300 2.400 1.000000',
    'fine 2.500 2.800 0.5',
    '</s> 2.810 3.000 1.000000',
    '<s> 6.000 6.100 1.000000',
    "i'm 6.200 6.500 0.25",
    '</s> 6.510 7.000 1.000000',
    '<s> 0.000 0.100 1.000000',
    '</s> 0.110 0.630 1.000000',
  ].join('\n');
  const utterances = parseOutput(out, 1000);
  assert.deepEqual(utterances.map((u) => u.words.map((w) => w.word)), [['really', 'you'], ['fine'], ["i'm"]],
    'fillers, alternates\' suffixes and empty utterances are gone');
  assert.deepEqual(utterances[0].words[0], { word: 'really', start_ms: 2050, end_ms: 2350, confidence: 0.136 });

  const cases = [
    { name: 'speakers asked for', speakers: true, expect: [[' Really', '1'], [' you', '1'], ['.', '1'], [' Fine', '1'], ['.', '1'], [" I'm", '2'], ['.', '2']] },
    { name: 'no speakers', speakers: false, expect: [[' Really', undefined], [' you', undefined], ['.', undefined], [' Fine', undefined], ['.', undefined], [" I'm", undefined], ['.', undefined]] },
  ];
  for (const c of cases) {
    const tokens = utterancesToTokens(utterances, { speakers: c.speakers, speakerPauseMs: 1500 });
    assert.deepEqual(tokens.map((t) => [t.text, t.speaker]), c.expect, c.name);
  }
});

test('live audio of any rate and channel count reaches the recogniser as 16 kHz mono', () => {
  // One second of a 440 Hz sine (amplitude 0.5) in the left channel; the right one holds the
  // same sine or silence.
  const cases = [
    { rate: 16000, channels: 1, right: 'none' },
    { rate: 8000, channels: 1, right: 'none' },
    { rate: 22050, channels: 2, right: 'same' },
    { rate: 44100, channels: 1, right: 'none' },
    { rate: 48000, channels: 2, right: 'silent' },
  ];
  for (const c of cases) {
    const buf = Buffer.alloc(c.rate * c.channels * 2);
    for (let i = 0; i < c.rate; i++) {
      const v = Math.round(0.5 * 32767 * Math.sin((2 * Math.PI * 440 * i) / c.rate));
      buf.writeInt16LE(v, i * c.channels * 2);
      if (c.channels === 2) buf.writeInt16LE(c.right === 'same' ? v : 0, (i * 2 + 1) * 2);
    }
    const out = toMono16k(buf, c.rate, c.channels);
    const name = `${c.rate} Hz, ${c.channels} channel(s), right ${c.right}`;
    assert.ok(Math.abs(out.length / 2 - 16000) <= 1, `${name}: ${out.length / 2} samples`);
    let rising = 0;
    let acc = 0;
    for (let i = 0; i < out.length / 2; i++) {
      const v = out.readInt16LE(i * 2) / 32768;
      acc += v * v;
      if (i > 0 && out.readInt16LE((i - 1) * 2) < 0 && v >= 0) rising++;
    }
    assert.ok(Math.abs(rising - 440) <= 2, `${name}: ${rising} periods`);
    const expected = (c.right === 'silent' ? 0.25 : 0.5) / Math.SQRT2;
    assert.ok(Math.abs(Math.sqrt(acc / (out.length / 2)) - expected) < 0.02, `${name}: level`);
  }
});

test('without the recogniser: generated words when left to choose, a refused start when asked for it', async (t) => {
  // A PATH without the recogniser and ffmpeg (the sandbox itself runs from node's own path).
  const env = { ...process.env, PATH: '/nonexistent' };
  const auto = await startSandbox({ env });
  t.after(() => auto.stop());
  assert.equal((await client(auto, null).get('/__sandbox/state')).json.config.recognizer, 'generator');
  await assert.rejects(startSandbox({ env, args: ['--recognizer', 'pocketsphinx'] }), /The recogniser cannot run: missing pocketsphinx_continuous/);
});

test('real recognition', async (t) => {
  const sb = await startSandbox({ args: ['--recognizer', 'pocketsphinx'] });
  t.after(() => sb.stop());
  const { access_token: token } = await signIn(sb);
  const api = client(sb, token);
  assert.equal((await client(sb, null).get('/__sandbox/state')).json.config.recognizer, 'pocketsphinx');

  const spoken = speech(SENTENCE);
  const spokenSpan = soundSpan(spoken, LEAD_MS);
  const withPauses = Buffer.concat([silence(LEAD_MS), spoken, silence(TAIL_MS)]);

  async function upload(fileName, bytes) {
    const form = new FormData();
    form.append('duration', '0');
    form.append('file', new Blob([bytes]), fileName);
    const r = await fetch(`${sb.service}/api/desktop/transcripts/upload`, { method: 'POST', headers: { authorization: `Bearer ${token}` }, body: form });
    assert.equal(r.status, 200, await r.clone().text());
    const id = (await r.json()).RecordID;
    for (let waited = 0; waited < WAIT_MS; waited += 200) {
      const d = (await api.get(`/api/desktop/transcripts/single?recordID=${id}`)).json.res;
      if (d.Transcriptions[0].Status === 'completed') return { detail: d, tokens: JSON.parse(d.Transcriptions[0].TranscriptResult).tokens };
      await new Promise((r2) => setTimeout(r2, 200));
    }
    throw new Error(`${fileName} was not transcribed`);
  }

  await t.test('uploads: words only where somebody speaks', async (tt) => {
    const mp3 = execFileSync('ffmpeg', ['-v', 'error', '-f', 's16le', '-ar', '16000', '-ac', '1', '-i', 'pipe:0', '-f', 'mp3', 'pipe:1'], { input: withPauses, maxBuffer: 64 << 20 });
    const cases = [
      { name: 'silence', file: 'silence.wav', bytes: wavFile(silence(4000)), seconds: 4, speech: false },
      { name: '440 Hz tone', file: 'tone.wav', bytes: wavFile(tone(4000, 0.3, 440)), seconds: 4, speech: false },
      { name: 'speech as WAV', file: 'speech.wav', bytes: wavFile(withPauses), seconds: Math.round(withPauses.length / 32000), speech: true },
      // Not WAV: ffmpeg decodes it, and the decoded length replaces the size estimate.
      { name: 'speech as MP3', file: 'speech.mp3', bytes: mp3, seconds: Math.round(withPauses.length / 32000), speech: true },
    ];
    for (const c of cases) {
      await tt.test(c.name, async () => {
        const { detail, tokens } = await upload(c.file, c.bytes);
        assert.equal(detail.AudioLength, c.seconds);
        if (!c.speech) {
          assert.deepEqual(tokens, [], 'no words');
          return;
        }
        assert.ok(words(tokens).length > 0, 'speech gives words');
        // The MP3 encoder puts a frame of delay in front of the audio.
        const span = c.file.endsWith('.mp3') ? { startMs: spokenSpan.startMs, endMs: spokenSpan.endMs + 60 } : spokenSpan;
        assertInside(tokens, span, c.name);
        for (const w of words(tokens)) {
          assert.ok(w.confidence >= 0 && w.confidence <= 1);
          assert.equal(w.speaker, '1', 'one stretch of speech, one speaker');
          assert.equal(w.language, 'en');
        }
        tt.diagnostic(`${c.name}: "${textOf(tokens)}", word error rate ${(wordErrorRate(SENTENCE, textOf(tokens)) * 100).toFixed(0)} %`);
      });
    }
  });

  await t.test('an upload ffmpeg cannot read completes with no words, and the sandbox goes on', async () => {
    const { tokens } = await upload('notes.mp3', Buffer.from('this is not audio at all\n'.repeat(100)));
    assert.deepEqual(tokens, []);
    assert.equal((await api.get('/api/desktop/transcripts')).status, 200);
  });

  await t.test('live: interim words while the speech goes on, final words and their translation after the pause', async () => {
    const live = openLive(sb, token, { query: { transcriptToCloud: 'true' } });
    assert.equal(await live.opened, true);
    live.config({ enable_speaker_diarization: true, translation: { type: 'one_way', target_language: 'de' } });
    const { token: sessionToken } = await live.next((m) => m._qx === 'session');
    const isTokens = (m) => Array.isArray(m.tokens) && !m.finished;

    // The first 2.5 s of the sentence, then the stream waits: the utterance is still open, so
    // only interim words can come.
    const split = (LEAD_MS + 2500) * 32;
    live.sendAudio(withPauses.subarray(0, split));
    const interim = await live.next((m) => isTokens(m) && m.tokens.some((x) => !x.is_final && /^ \S/.test(x.text)), WAIT_MS);
    assert.ok(interim.tokens.every((x) => !x.is_final), 'nothing is final before the pause');
    assertInside(interim.tokens, { startMs: spokenSpan.startMs, endMs: LEAD_MS + 2500 }, 'interim');

    // The rest and the pause: the words turn final, then the end-of-utterance marker.
    live.sendAudio(withPauses.subarray(split));
    const finals = [];
    await live.next((m) => {
      if (!isTokens(m)) return false;
      finals.push(...m.tokens.filter((x) => x.is_final));
      return m.tokens.some((x) => x.text === '<end>');
    }, WAIT_MS);
    const original = finals.filter((x) => x.translation_status === 'original');
    const translated = finals.filter((x) => x.translation_status === 'translation');
    assert.ok(words(original).length > 0);
    assert.equal(original.length + translated.length + 1, finals.length, 'words, their translation and the marker');
    assertInside(original, spokenSpan, 'final');
    assert.ok(words(original).every((x) => x.speaker === '1' && x.language === 'en' && x.confidence >= 0 && x.confidence <= 1));
    assert.ok(translated.length > 0 && translated.every((x) => x.language === 'de'));
    t.diagnostic(`live: "${textOf(original)}", word error rate ${(wordErrorRate(SENTENCE, textOf(original)) * 100).toFixed(0)} %`);

    live.ws.send(Buffer.alloc(0));
    const fin = await live.next((m) => m.finished === true, WAIT_MS);
    assert.deepEqual(fin.tokens, []);
    await live.waitClosed();
    // The kept recording holds the final words.
    let rec = null;
    for (let waited = 0; waited < WAIT_MS && !rec; waited += 100) {
      rec = (await api.get('/api/desktop/transcripts')).json.res.find((r) => r.liveTokenID === sessionToken);
      if (!rec) await new Promise((r) => setTimeout(r, 100));
    }
    assert.ok(rec, 'the session was kept');
    const kept = JSON.parse((await api.get(`/api/desktop/transcripts/single?recordID=${rec.recordID}`)).json.res.Transcriptions[0].TranscriptResult).tokens;
    assert.equal(textOf(kept), textOf(original));
  });

  await t.test('live: silence and a tone give no tokens at all', async (tt) => {
    const cases = [
      { name: 'silence', audio: silence(4000) },
      { name: '440 Hz tone', audio: Buffer.concat([tone(3000, 0.3, 440), silence(1000)]) },
    ];
    for (const c of cases) {
      await tt.test(c.name, async () => {
        const live = openLive(sb, token);
        await live.opened;
        live.config();
        await live.next((m) => m._qx === 'session');
        live.sendAudio(c.audio);
        live.ws.send(Buffer.alloc(0));
        await live.next((m) => m.finished === true, WAIT_MS);
        assert.deepEqual(live.messages.filter((m) => Array.isArray(m.tokens) && !m.finished).flatMap((m) => m.tokens), []);
      });
    }
  });
});
