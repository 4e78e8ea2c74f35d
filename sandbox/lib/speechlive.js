'use strict';
// The live engine with real recognition. The audio of a session is cut into utterances at
// pauses (by its level, in the session's 100 ms windows); while somebody speaks, the utterance
// heard so far is recognised again about every second and its words go out as interim tokens;
// at the pause that ends it the whole utterance is recognised once more and its words turn
// final, followed by the engine's end-of-utterance marker. Recognition runs in child processes
// one job at a time per session, so a slow machine delays the words but never the socket.

const { translatePieces } = require('./recognizer');
const { utterancesToTokens, SAMPLE_RATE } = require('./speech');

const PREROLL_MS = 300; // audio kept from before the first voiced window: soft word starts
const ENDPOINT_SILENCE_MS = 600; // a pause this long ends the utterance
const INTERIM_EVERY_MS = 1000; // new interim words after this much more speech
const MAX_UTTERANCE_MS = 15000; // a longer stretch without a pause is cut here
const SPEAKER_PAUSE_MS = 1500; // with diarisation, a longer pause passes the turn

// 16-bit PCM at any rate and channel count to 16 kHz mono: channels averaged, then each output
// sample the mean of the input samples it covers (a box low-pass before decimation) or, when
// the input is slower, linearly interpolated.
function toMono16k(buf, rate, channels) {
  const frames = Math.floor(buf.length / (2 * channels));
  const mono = new Float32Array(frames);
  for (let i = 0; i < frames; i++) {
    let acc = 0;
    for (let c = 0; c < channels; c++) acc += buf.readInt16LE((i * channels + c) * 2);
    mono[i] = acc / channels;
  }
  if (rate === SAMPLE_RATE && channels === 1) return Buffer.from(buf.subarray(0, frames * 2));
  const outLen = Math.floor((frames * SAMPLE_RATE) / rate);
  const out = Buffer.alloc(outLen * 2);
  const step = rate / SAMPLE_RATE;
  for (let j = 0; j < outLen; j++) {
    const pos = j * step;
    let v;
    if (step > 1) {
      const a = Math.floor(pos);
      const b = Math.min(frames, Math.max(a + 1, Math.floor(pos + step)));
      let acc = 0;
      for (let k = a; k < b; k++) acc += mono[k];
      v = acc / (b - a);
    } else {
      const a = Math.floor(pos);
      const f = pos - a;
      v = mono[a] * (1 - f) + (a + 1 < frames ? mono[a + 1] : mono[a]) * f;
    }
    out.writeInt16LE(Math.max(-32768, Math.min(32767, Math.round(v))), j * 2);
  }
  return out;
}

class SpeechEngine {
  // `onTokens(finals)`: new final tokens and/or new interim tokens are ready (the interim ones
  // via interimTokens()). `onError(message)`: the recogniser failed.
  constructor(cfg, recognizer, { onTokens, onError, windowMs }) {
    this.cfg = cfg;
    this.recognizer = recognizer;
    this.onTokens = onTokens;
    this.onError = onError;
    this.windowMs = windowMs;
    this.preroll = []; // [{ atMs, pcm }] of the last silent windows
    this.utt = null; // { startMs, chunks, voicedMs, silentMs, lastInterimAtMs, closed }
    this.interim = [];
    this.chain = Promise.resolve();
    this.speakerState = { speaker: 1, lastEndMs: null };
    this.aborted = false;
  }

  label(tok, isFinal) {
    const out = { ...tok, is_final: isFinal };
    if (!this.cfg.diarize) delete out.speaker;
    // The recogniser knows only English: that is the language it heard, whatever the hints said.
    if (this.cfg.identify) out.language = 'en';
    if (this.cfg.targets.length) out.translation_status = 'original';
    return out;
  }

  enqueue(job) {
    this.chain = this.chain.then(() => (this.aborted ? undefined : job())).catch((e) => {
      if (!this.aborted) this.onError(`Speech recognition failed: ${e && e.message ? e.message : e}`);
    });
    return this.chain;
  }

  recognize(utt) {
    return this.recognizer.recognizePcm(toMono16k(Buffer.concat(utt.chunks), this.cfg.sampleRate, this.cfg.channels), utt.startMs);
  }

  // Recognises the utterance as heard when the job starts. When more audio came meanwhile, the
  // next job follows at once: on a busy machine the interim words lag, but they keep coming.
  interimJob(utt) {
    utt.interimQueued = true;
    this.enqueue(async () => {
      utt.interimQueued = false;
      if (utt.closed) return; // its final words are on the way
      const heard = utt.chunks.length;
      const utterances = await this.recognize(utt);
      if (utt.closed || this.aborted) return;
      if (utt.chunks.length > heard && !utt.interimQueued) this.interimJob(utt);
      // A copy of the speaker state: interim words must not move the turn.
      const tokens = utterancesToTokens(utterances, { speakers: true, speakerPauseMs: SPEAKER_PAUSE_MS, state: { ...this.speakerState } })
        .filter((t) => t.text !== '.');
      this.interim = tokens.map((t) => this.label(t, false));
      this.onTokens([]);
    });
  }

  closeUtterance() {
    const utt = this.utt;
    this.utt = null;
    if (!utt) return this.chain;
    utt.closed = true;
    return this.enqueue(async () => {
      const utterances = await this.recognize(utt);
      if (this.aborted) return;
      const words = utterancesToTokens(utterances, { speakers: true, speakerPauseMs: SPEAKER_PAUSE_MS, state: this.speakerState });
      const finals = words.map((t) => this.label(t, true));
      for (const lang of this.cfg.targets) {
        for (const t of translatePieces(words, lang)) {
          const tok = { text: t.text, start_ms: t.start_ms, end_ms: t.end_ms, is_final: true, language: lang, translation_status: 'translation' };
          if (this.cfg.diarize && t.speaker) tok.speaker = t.speaker;
          finals.push(tok);
        }
      }
      this.interim = [];
      if (finals.length) finals.push({ text: '<end>', is_final: true });
      this.onTokens(finals);
    });
  }

  // Feeds one window of the session's audio (in its own format). Final tokens arrive later
  // through onTokens; nothing is returned now.
  window(atMs, voiced, pcm) {
    const chunk = Buffer.from(pcm);
    if (!this.utt) {
      if (!voiced) {
        this.preroll.push({ atMs, pcm: chunk });
        while (this.preroll.length * this.windowMs > PREROLL_MS) this.preroll.shift();
        return [];
      }
      const startMs = this.preroll.length ? this.preroll[0].atMs : atMs;
      this.utt = { startMs, chunks: this.preroll.map((p) => p.pcm), voicedMs: 0, silentMs: 0, lastInterimAtMs: 0, closed: false, interimQueued: false };
      this.preroll = [];
    }
    const utt = this.utt;
    utt.chunks.push(chunk);
    if (voiced) {
      utt.voicedMs += this.windowMs;
      utt.silentMs = 0;
    } else {
      utt.silentMs += this.windowMs;
    }
    const lengthMs = atMs + this.windowMs - utt.startMs;
    if (utt.silentMs >= ENDPOINT_SILENCE_MS || lengthMs >= MAX_UTTERANCE_MS) {
      this.closeUtterance();
    } else if (voiced && utt.voicedMs - utt.lastInterimAtMs >= INTERIM_EVERY_MS && !utt.interimQueued) {
      utt.lastInterimAtMs = utt.voicedMs;
      this.interimJob(utt);
    }
    return [];
  }

  interimTokens() {
    return this.interim;
  }

  // Ends the utterance under way (end of audio, or the client's finalize request); resolves
  // once every final token has gone out through onTokens. The session may go on afterwards.
  async finish() {
    await this.closeUtterance();
    return [];
  }

  abort() {
    this.aborted = true;
  }
}

module.exports = { SpeechEngine, toMono16k, ENDPOINT_SILENCE_MS, SPEAKER_PAUSE_MS };
