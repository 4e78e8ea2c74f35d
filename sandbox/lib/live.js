'use strict';
// Live transcription over WebSocket. The protocol follows the recognition engine the
// service forwards to: the client opens the socket with its token and cloud switches in the
// query, sends one configuration message, then raw PCM frames, and an empty binary frame at
// the end. We answer with a session message, then token messages: final tokens once,
// followed by the current interim tokens, which grow word by word and turn final after a
// short lag or at a pause. Everything is paced by the audio actually received, measured in
// 100 ms windows; silent windows produce no words. The words come from the real recogniser
// (speechlive.js) when the machine has it, else from the generator below, which does not
// listen to the audio.

const fs = require('node:fs');
const path = require('node:path');
const crypto = require('node:crypto');
const { STATUS_CODES } = require('node:http');
const { WebSocketServer } = require('ws');

const { parseUrl } = require('./http');
const M = require('./model');
const { makeSentence, sentenceWords, wordPieces, translatePieces, countWords, resultText } = require('./recognizer');
const { wavHeader, rng } = require('./wav');
const { SpeechEngine } = require('./speechlive');

const WINDOW_MS = 100;
const VOICE_RMS = 0.01; // about -40 dBFS
const FINAL_LAG_MS = 900; // words older than this turn final while speech goes on
const ENDPOINT_SILENCE_MS = 400; // a pause this long finalises everything
const LANG_RE = /^[A-Za-z]{2,3}([-_][A-Za-z0-9]{2,8})*$/;

class ConfigError extends Error {}

// Checks the configuration message; returns the settings or throws ConfigError with a
// message that says what is wrong.
function parseConfig(text, { multi, targets }) {
  let c;
  try { c = JSON.parse(text); } catch (e) { throw new ConfigError(`The configuration message is not valid JSON: ${e.message}`); }
  if (!c || typeof c !== 'object' || Array.isArray(c)) throw new ConfigError('The configuration message must be a JSON object.');
  if (typeof c.model !== 'string' || !c.model) throw new ConfigError('"model" is required.');
  if (!/^stt-rt-/.test(c.model)) throw new ConfigError(`Unknown model "${c.model}"; real-time models are named stt-rt-*.`);
  if (c.audio_format !== 'pcm_s16le') throw new ConfigError(`Unsupported audio_format ${JSON.stringify(c.audio_format)}; only "pcm_s16le" is accepted.`);
  if (!Number.isInteger(c.sample_rate) || c.sample_rate < 8000 || c.sample_rate > 48000) throw new ConfigError('"sample_rate" must be an integer from 8000 to 48000.');
  if (!Number.isInteger(c.num_channels) || c.num_channels < 1 || c.num_channels > 2) throw new ConfigError('"num_channels" must be 1 or 2.');
  for (const k of ['enable_language_identification', 'enable_speaker_diarization']) {
    if (c[k] !== undefined && typeof c[k] !== 'boolean') throw new ConfigError(`"${k}" must be a boolean.`);
  }
  let hints = [];
  if (c.language_hints !== undefined) {
    if (!Array.isArray(c.language_hints) || c.language_hints.some((h) => typeof h !== 'string' || !LANG_RE.test(h))) throw new ConfigError('"language_hints" must be an array of language codes.');
    hints = c.language_hints;
  }
  let terms = [];
  if (c.context !== undefined) {
    if (!c.context || typeof c.context !== 'object' || Array.isArray(c.context)) throw new ConfigError('"context" must be an object.');
    if (c.context.terms !== undefined && (!Array.isArray(c.context.terms) || c.context.terms.some((t) => typeof t !== 'string'))) throw new ConfigError('"context.terms" must be an array of texts.');
    terms = c.context.terms || [];
  }
  let langs = [];
  if (c.translation !== undefined) {
    const t = c.translation;
    if (multi) throw new ConfigError('"translation" is not accepted on the multi-target endpoint; targets come from the query.');
    if (!t || typeof t !== 'object' || t.type !== 'one_way' || typeof t.target_language !== 'string' || !LANG_RE.test(t.target_language)) {
      throw new ConfigError('"translation" must be {"type":"one_way","target_language":"<code>"}.');
    }
    langs = [t.target_language];
  }
  if (multi) langs = targets;
  return {
    model: c.model,
    sampleRate: c.sample_rate,
    channels: c.num_channels,
    diarize: !!c.enable_speaker_diarization,
    identify: !!c.enable_language_identification,
    language: hints[0] || 'en',
    terms,
    targets: langs,
  };
}

// The stand-in engine of one session: turns windows of audio into tokens.
class Engine {
  constructor(cfg, seed) {
    this.cfg = cfg;
    this.rand = rng(seed);
    this.queue = [];
    this.cur = null; // word being spoken: { word, punct, start, target, elapsed }
    this.interim = []; // spoken words not yet final: { word, punct, start, end }
    this.silence = 0;
    this.speaker = 1;
    this.sentencesLeft = 1;
    this.sentence = []; // final original pieces of the sentence under way, for translation
    this.termIndex = 0;
    this.lastVoiceEnd = 0;
  }

  nextWord() {
    if (!this.queue.length) {
      if (--this.sentencesLeft <= 0) {
        this.speaker = this.speaker % 2 + 1;
        this.sentencesLeft = 1 + Math.floor(this.rand() * 3);
      }
      let s = makeSentence(this.rand);
      // Now and then the speaker says one of the context terms, as vocabulary intends.
      if (this.cfg.terms.length && this.rand() < 0.3) {
        s = s.replace(/[.?!]$/, (p) => ` with ${this.cfg.terms[this.termIndex++ % this.cfg.terms.length]}${p}`);
      }
      this.queue = sentenceWords(s).map((w) => ({ ...w, speaker: this.speaker }));
    }
    return this.queue.shift();
  }

  label(tok, speaker) {
    if (this.cfg.diarize) tok.speaker = String(speaker);
    if (this.cfg.identify) tok.language = this.cfg.language;
    if (this.cfg.targets.length) tok.translation_status = 'original';
    return tok;
  }

  // Pieces of a finished word, as final tokens.
  finalPieces(w) {
    const out = [];
    const pieces = wordPieces(this.rand, w.word);
    const span = Math.max(1, w.end - w.start);
    pieces.forEach((text, i) => {
      const s = w.start + Math.floor((span * i) / pieces.length);
      const e = w.start + Math.floor((span * (i + 1)) / pieces.length);
      out.push(this.label({ text, start_ms: s, end_ms: e, confidence: Math.round((0.7 + this.rand() * 0.3) * 1000) / 1000, is_final: true }, w.speaker));
    });
    for (const p of w.punct) out.push(this.label({ text: p, start_ms: w.end, end_ms: w.end + 40, confidence: 0.99, is_final: true }, w.speaker));
    return out;
  }

  // Feeds one window; returns the tokens that turned final in it.
  window(atMs, voiced) {
    const finals = [];
    const finalize = (words) => {
      for (const w of words) {
        const pieces = this.finalPieces(w);
        finals.push(...pieces);
        this.sentence.push(...pieces);
        if (w.punct.some((p) => '.?!'.includes(p))) finals.push(...this.flushTranslation());
      }
    };
    if (voiced) {
      this.silence = 0;
      this.lastVoiceEnd = atMs + WINDOW_MS;
      if (!this.cur) {
        const w = this.nextWord();
        this.cur = { ...w, start: atMs, target: 200 + Math.floor(this.rand() * 300), elapsed: 0 };
      }
      this.cur.elapsed += WINDOW_MS;
      if (this.cur.elapsed >= this.cur.target) {
        this.interim.push({ ...this.cur, end: atMs + WINDOW_MS });
        this.cur = null;
      }
      const ripe = this.interim.filter((w) => w.end < atMs - FINAL_LAG_MS);
      if (ripe.length) {
        this.interim = this.interim.slice(ripe.length);
        finalize(ripe);
      }
    } else {
      this.silence += WINDOW_MS;
      if (this.silence >= ENDPOINT_SILENCE_MS && (this.cur || this.interim.length)) {
        finalize(this.flushAll(atMs));
        finals.push(...this.flushTranslation());
        // The engine marks the end of an utterance with a marker token.
        finals.push({ text: '<end>', is_final: true });
      }
    }
    return finals;
  }

  flushAll(atMs) {
    const words = this.interim.slice();
    // A word cut short ends where the voice stopped, not where the pause was noticed.
    void atMs;
    if (this.cur) words.push({ ...this.cur, end: Math.max(this.cur.start + WINDOW_MS, this.lastVoiceEnd) });
    this.cur = null;
    this.interim = [];
    return words;
  }

  // Translation tokens of the sentence spoken so far, one run per target language.
  flushTranslation() {
    const out = [];
    if (!this.cfg.targets.length || !this.sentence.length) { this.sentence = []; return out; }
    for (const lang of this.cfg.targets) {
      for (const t of translatePieces(this.sentence, lang)) {
        const tok = { text: t.text, start_ms: t.start_ms, end_ms: t.end_ms, is_final: true, language: lang, translation_status: 'translation' };
        if (this.cfg.diarize && t.speaker) tok.speaker = t.speaker;
        out.push(tok);
      }
    }
    this.sentence = [];
    return out;
  }

  // The interim tokens to show now: finished-but-not-final words, then the word being
  // spoken, cut to the share of it heard so far.
  interimTokens() {
    const out = this.interim.map((w) => this.label({ text: ` ${w.word}${w.punct.join('')}`, start_ms: w.start, end_ms: w.end, confidence: 0.5, is_final: false }, w.speaker));
    if (this.cur) {
      const n = Math.max(1, Math.round((this.cur.word.length * this.cur.elapsed) / this.cur.target));
      out.push(this.label({ text: ` ${this.cur.word.slice(0, n)}`, start_ms: this.cur.start, end_ms: this.cur.start + this.cur.elapsed, confidence: 0.4, is_final: false }, this.cur.speaker));
    }
    return out;
  }

  finish(atMs) {
    const finals = [];
    for (const w of this.flushAll(atMs)) {
      const pieces = this.finalPieces(w);
      finals.push(...pieces);
      this.sentence.push(...pieces);
    }
    finals.push(...this.flushTranslation());
    return finals;
  }
}

function rejectUpgrade(socket, status, message) {
  const body = JSON.stringify({ Error: message, IsError: true });
  try {
    socket.end(`HTTP/1.1 ${status} ${STATUS_CODES[status] || 'Error'}\r\nContent-Type: application/json; charset=utf-8\r\nContent-Length: ${Buffer.byteLength(body)}\r\nConnection: close\r\n\r\n${body}`);
  } catch { /* the peer is gone */ }
  setTimeout(() => socket.destroy(), 200).unref();
}

function createLive(ctx) {
  const { store, faults } = ctx;
  const S = () => store.state;
  const wss = new WebSocketServer({ noServer: true, maxPayload: 16 * 1024 * 1024 });
  const active = new Map();
  // What the last sessions' clients sent, for tests of the client: the endpoint, the query's
  // keys in order (the token's value is never kept), the configuration message as sent, and the
  // first audio frames (size and first sample, so a test can tell its chunks apart).
  const recent = [];
  const MAX_RECENT = 20;
  const MAX_FRAMES = 200;

  async function handleUpgrade(req, socket, head) {
    socket.on('error', () => {});
    const url = parseUrl(req);
    const p = url.pathname.toLowerCase();
    const multi = p === '/api/desktop/stt/streammulti';
    if (p !== '/api/desktop/stt/stream' && !multi) return rejectUpgrade(socket, 404, `No WebSocket endpoint at ${url.pathname}.`);
    const fault = faults.take('GET', url.pathname, { upgrade: true });
    if (fault && fault.delayMs) await new Promise((r) => setTimeout(r, fault.delayMs));
    if (fault && fault.status !== undefined && !fault.ws) {
      try {
        const body = fault.body || '';
        socket.end(`HTTP/1.1 ${fault.status} ${STATUS_CODES[fault.status] || 'Error'}\r\nContent-Type: ${fault.contentType || 'application/json; charset=utf-8'}\r\nContent-Length: ${Buffer.byteLength(body)}\r\nConnection: close\r\n\r\n${body}`);
      } catch { /* gone */ }
      return undefined;
    }
    let user;
    try {
      M.rollMonth(S());
      user = ctx.service.authenticate(req, url);
    } catch (e) {
      return rejectUpgrade(socket, e.status || 401, e.message);
    }
    if (M.exhausted(S(), user)) return rejectUpgrade(socket, 402, ctx.service.OUT_OF_MINUTES);
    const flag = (k) => {
      const v = url.searchParams.get(k);
      if (v === null) return { ok: true, value: false };
      if (!/^(true|false)$/i.test(v)) return { ok: false };
      return { ok: true, value: v.toLowerCase() === 'true' };
    };
    const tc = flag('transcriptToCloud');
    const ac = flag('audioToCloud');
    if (!tc.ok || !ac.ok) return rejectUpgrade(socket, 400, 'transcriptToCloud and audioToCloud must be "true" or "false".');
    let targets = [];
    if (multi) {
      targets = String(url.searchParams.get('targets') || '').split(',').map((x) => x.trim()).filter(Boolean);
      if (targets.length < 1 || targets.some((t) => !LANG_RE.test(t))) return rejectUpgrade(socket, 400, 'The multi-target endpoint needs targets=<code>,<code>.');
    }
    const record = {
      endpoint: url.pathname,
      queryKeys: [...url.searchParams.keys()],
      query: Object.fromEntries([...url.searchParams.entries()].filter(([k]) => k !== 'token')),
      config: null, configKeys: null, audioBytes: 0, frames: [], endOfAudio: false, closedBy: null,
    };
    recent.push(record);
    if (recent.length > MAX_RECENT) recent.shift();
    wss.handleUpgrade(req, socket, head, (ws) => runSession(ws, { user, multi, targets, transcriptToCloud: tc.value, audioToCloud: ac.value, fault: fault && fault.ws ? { ...fault } : null, record }));
    return undefined;
  }

  function runSession(ws, opts) {
    const { user, multi } = opts;
    const token = crypto.randomUUID();
    const startedAt = Date.now();
    const sess = {
      token, user, cfg: null, engine: null, bytes: 0, carry: Buffer.alloc(0), posMs: 0,
      finals: [], ended: false, saved: false, pcm: null, pcmPath: null, checkedAtMs: 0,
    };
    active.set(token, { token, user: user.email, startedAt: new Date(startedAt).toISOString(), multi, sess });
    const send = (obj) => { if (ws.readyState === ws.OPEN) ws.send(JSON.stringify(obj)); };
    // Who ended the connection, and when: a client that goes on its own after an engine error
    // is told from one that waits for the service to hang up.
    const closeByService = (code, reason) => {
      if (!opts.record.serviceClosingAt) opts.record.serviceClosingAt = Date.now();
      try { ws.close(code, reason); } catch { /* gone */ }
    };
    const engineError = (code, type, message, closeCode = 1011) => {
      send({ error_code: code, error_type: type, error_message: message });
      sess.ended = true;
      if (!opts.record.errorAt) opts.record.errorAt = Date.now();
      // An injected fault may hold the connection open after the error (as a slower service
      // does), so a test sees whether the client closes by itself.
      const hold = opts.fault && Number.isInteger(opts.fault.holdOpenMs) ? opts.fault.holdOpenMs : 20;
      setTimeout(() => closeByService(closeCode, message.slice(0, 120)), hold);
    };

    let faultTimer = null;
    const fireFault = () => {
      const f = opts.fault;
      if (!f || f.fired) return;
      f.fired = true;
      if (faultTimer) clearTimeout(faultTimer);
      if (f.ws === 'drop') {
        ws.terminate();
      } else if (f.ws === 'close') {
        // The service ends the session without an engine error: a close with or without reason.
        sess.ended = true;
        closeByService(f.status || 1000, f.body || '');
      } else {
        engineError(f.status || 503, 'internal_error', f.body || 'The recognition engine failed (injected fault).');
      }
    };
    if (opts.fault && opts.fault.afterMs !== null && opts.fault.afterMs !== undefined) {
      faultTimer = setTimeout(fireFault, opts.fault.afterMs);
    }
    const faultDue = () => {
      const f = opts.fault;
      if (!f || f.fired || f.ws === 'late-final' || (f.afterMs !== null && f.afterMs !== undefined)) return false;
      const after = f.afterBytes !== null && f.afterBytes !== undefined ? f.afterBytes : (f.ws === 'drop' ? 16000 : 0);
      return sess.bytes >= after;
    };

    const bytesPerWindow = () => Math.round((sess.cfg.sampleRate * 2 * sess.cfg.channels * WINDOW_MS) / 1000);

    function rmsOf(buf) {
      const n = Math.floor(buf.length / 2);
      let acc = 0;
      for (let i = 0; i < n; i++) { const v = buf.readInt16LE(i * 2) / 32768; acc += v * v; }
      return n ? Math.sqrt(acc / n) : 0;
    }

    function onAudio(chunk) {
      sess.bytes += chunk.length;
      if (sess.pcm) sess.pcm.write(chunk);
      let buf = sess.carry.length ? Buffer.concat([sess.carry, chunk]) : chunk;
      const win = bytesPerWindow();
      const finals = [];
      let windows = 0;
      while (buf.length >= win) {
        const w = buf.subarray(0, win);
        buf = buf.subarray(win);
        finals.push(...sess.engine.window(sess.posMs, rmsOf(w) > VOICE_RMS, w));
        sess.posMs += WINDOW_MS;
        windows++;
      }
      sess.carry = Buffer.from(buf);
      if (!windows) return;
      publish(finals);
      // The allowance is checked as the audio comes in (every 10 s of audio).
      if (sess.posMs - sess.checkedAtMs >= 10000) {
        sess.checkedAtMs = sess.posMs;
        const p = M.pool(S(), user);
        if (p.usedSeconds + sess.posMs / 1000 >= p.capSeconds) {
          engineError(402, 'insufficient_balance', ctx.service.OUT_OF_MINUTES, 1008);
        }
      }
    }

    let lastInterimKey = '[]';
    function publish(finals, force = false) {
      const interim = sess.engine.interimTokens();
      const key = JSON.stringify(interim);
      if (!finals.length && key === lastInterimKey && !force) return;
      lastInterimKey = key;
      sess.finals.push(...finals);
      send({ tokens: [...finals, ...interim], final_audio_proc_ms: sess.posMs, total_audio_proc_ms: sess.posMs });
    }

    // The real recogniser may still be working on the last words: they go out before the
    // finished message.
    function finish() {
      if (sess.ended) return;
      sess.ended = true;
      // An injected "late-final" fault: the engine takes `holdOpenMs` to finalise one more word
      // (the fault's body) after the end of the audio, as a slow recogniser does.
      const late = opts.fault && opts.fault.ws === 'late-final' ? opts.fault : null;
      const lateWords = late
        ? new Promise((r) => setTimeout(r, late.holdOpenMs || 0)).then(() => [{ text: late.body || ' Goodbye.', is_final: true, speaker: '1', language: 'en', start_ms: sess.posMs, end_ms: sess.posMs + 300, confidence: 0.9 }])
        : Promise.resolve([]);
      Promise.resolve(sess.engine.finish(sess.posMs)).then(async (finals) => {
        const extra = await lateWords;
        finals = finals.concat(extra);
        if (finals.length) publish(finals, true);
        send({ tokens: [], final_audio_proc_ms: sess.posMs, total_audio_proc_ms: sess.posMs, finished: true });
        setTimeout(() => closeByService(1000, 'done'), 20);
        save();
      }).catch((e) => {
        ctx.log(`live session ${token}: ${e && e.stack ? e.stack : e}`);
        engineError(500, 'internal_error', 'Internal error in the sandbox engine.');
      });
    }

    // Keeps the session on the service when the client asked for it: a live recording with
    // the final transcript (and its translations) and, when asked, the audio as WAV.
    function save() {
      if (sess.saved || !sess.cfg) return;
      sess.saved = true;
      const seconds = Math.ceil(sess.posMs / 1000);
      user.usedSeconds = (user.usedSeconds || 0) + seconds;
      const original = sess.finals.filter((t) => t.translation_status !== 'translation' && !/^<.+>$/.test(t.text));
      const text = resultText({ tokens: original }, true);
      const pcm = sess.pcm;
      sess.pcm = null;
      const finishSave = (audio) => {
        S().liveSessions[token] = { ownerId: user.id, text, createdAt: new Date().toISOString() };
        const keys = Object.keys(S().liveSessions);
        for (const k of keys.slice(0, Math.max(0, keys.length - 50))) delete S().liveSessions[k];
        if (opts.transcriptToCloud && original.length) {
          const id = M.newId();
          const d = new Date(startedAt);
          const two = (n) => String(n).padStart(2, '0');
          const strip = (t) => { const { is_final: _f, ...rest } = t; return rest; };
          const tId = M.newId();
          store.writeResult(tId, { tokens: original.map(strip) });
          const transcriptions = [{ id: tId, isTranslation: false, targetLanguage: null, wordCount: countWords({ tokens: original }), status: 'completed', editJson: null }];
          for (const lang of sess.cfg.targets) {
            const tr = sess.finals.filter((t) => t.translation_status === 'translation' && t.language === lang).map(strip);
            if (!tr.length) continue;
            const trId = M.newId();
            store.writeResult(trId, { tokens: tr });
            transcriptions.push({ id: trId, isTranslation: true, targetLanguage: lang, wordCount: countWords({ tokens: tr }), status: 'completed', editJson: null });
          }
          S().recordings[id] = {
            id, ownerId: user.id, fileName: `Live ${d.getFullYear()}-${two(d.getMonth() + 1)}-${two(d.getDate())} ${two(d.getHours())}.${two(d.getMinutes())}`,
            createdUs: M.nowMicros(), audioLength: seconds, folderId: null, tagIds: [], isLive: true, status: 'completed',
            audio, liveTokenId: token, engineId: token, transcriptions, share: null,
          };
          S().liveSessions[token].recordingId = id;
        } else if (audio) {
          store.removeAudio(audio.file);
        }
        store.save();
      };
      if (pcm) {
        pcm.end(() => {
          const dataBytes = sess.bytes;
          let audio = null;
          if (opts.transcriptToCloud && dataBytes > 0) {
            try {
              const fd = fs.openSync(sess.pcmPath, 'r+');
              fs.writeSync(fd, wavHeader(dataBytes, sess.cfg.sampleRate, sess.cfg.channels), 0, 44, 0);
              fs.closeSync(fd);
              const file = `${token}.wav`;
              fs.renameSync(sess.pcmPath, store.audioPath(file));
              audio = { file, mime: 'audio/wav', name: 'live.wav' };
            } catch (e) {
              ctx.log(`could not keep the audio of live session ${token}: ${e.message}`);
            }
          }
          fs.rmSync(sess.pcmPath, { force: true });
          finishSave(audio);
        });
      } else {
        finishSave(null);
      }
    }

    ws.on('message', (data, isBinary) => {
      const rec = opts.record;
      if (rec.config === null && !isBinary) {
        rec.config = data.toString('utf8');
        try { const c = JSON.parse(rec.config); rec.configKeys = c && typeof c === 'object' ? Object.keys(c) : null; } catch { rec.configKeys = null; }
      } else if (isBinary) {
        if (data.length === 0) rec.endOfAudio = true;
        rec.audioBytes += data.length;
        if (data.length && rec.frames.length < MAX_FRAMES) rec.frames.push({ size: data.length, head: data.length >= 2 ? data.readInt16LE(0) : null });
      }
      try {
        if (sess.ended) return;
        if (!sess.cfg) {
          if (isBinary) return engineError(400, 'invalid_request', 'The first message must be the configuration (a JSON text frame).', 1008);
          try {
            sess.cfg = parseConfig(data.toString('utf8'), { multi, targets: opts.targets });
          } catch (e) {
            if (e instanceof ConfigError) return engineError(400, 'invalid_request', e.message, 1008);
            throw e;
          }
          sess.engine = ctx.recognizer
            ? new SpeechEngine(sess.cfg, ctx.recognizer, {
              windowMs: WINDOW_MS,
              onTokens: (finals) => publish(finals),
              onError: (message) => { ctx.log(`live session ${token}: ${message}`); engineError(500, 'internal_error', message); },
            })
            : new Engine(sess.cfg, parseInt(token.slice(0, 8), 16));
          if (opts.audioToCloud) {
            sess.pcmPath = path.join(store.tmpDir, `${token}.pcm`);
            sess.pcm = fs.createWriteStream(sess.pcmPath);
            sess.pcm.write(Buffer.alloc(44)); // the WAV header goes here at the end
            sess.pcm.on('error', (e) => { ctx.log(`live audio file: ${e.message}`); sess.pcm = null; });
          }
          send({ _qx: 'session', token });
          if (faultDue()) fireFault();
          return undefined;
        }
        if (!isBinary) {
          // Keep-alive and finalize requests are the only text messages after the configuration.
          let msg = null;
          try { msg = JSON.parse(data.toString('utf8')); } catch { msg = null; }
          if (msg && msg.type === 'keepalive') return undefined;
          if (msg && msg.type === 'finalize') {
            Promise.resolve(sess.engine.finish(sess.posMs)).then((finals) => publish(finals, true)).catch((e) => ctx.log(`live session ${token}: ${e && e.stack ? e.stack : e}`));
            return undefined;
          }
          return engineError(400, 'invalid_request', 'Unexpected text message after the configuration; audio goes in binary frames.', 1008);
        }
        if (data.length === 0) return finish();
        onAudio(data);
        if (faultDue()) fireFault();
      } catch (e) {
        ctx.log(`live session ${token}: ${e && e.stack ? e.stack : e}`);
        engineError(500, 'internal_error', 'Internal error in the sandbox engine.');
      }
      return undefined;
    });

    ws.on('close', (code) => {
      if (!opts.record.closedBy) {
        const at = Date.now();
        opts.record.closedBy = { code, by: opts.record.serviceClosingAt ? 'service' : 'client', at };
        if (opts.record.errorAt) opts.record.closedBy.msAfterError = at - opts.record.errorAt;
      }
      if (faultTimer) clearTimeout(faultTimer);
      active.delete(token);
      if (sess.engine && sess.engine.abort) sess.engine.abort();
      // A dropped connection keeps what was final so far, like the real service.
      if (sess.cfg && !sess.saved) save();
    });
    ws.on('error', () => {});
  }

  return {
    handleUpgrade,
    recent: () => recent.map((r) => ({ ...r, frames: r.frames.slice() })),
    sessions: () => [...active.values()].map(({ sess, ...rest }) => ({ ...rest, audioMs: sess.posMs, finalTokens: sess.finals.length })),
    close: () => { for (const c of wss.clients) c.terminate(); wss.close(); },
  };
}

module.exports = { createLive, parseConfig, Engine };
