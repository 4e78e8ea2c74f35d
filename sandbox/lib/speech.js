'use strict';
// Real offline speech recognition with Debian's pocketsphinx (`pocketsphinx_continuous` and
// the `pocketsphinx-en-us` model), for uploads and live streams. Every recognition runs in
// child processes (ffmpeg decodes, the recogniser reads 16 kHz mono PCM on its standard
// input), so the sandbox's event loop never waits for it. The recogniser prints one block per
// utterance it finds between pauses: the hypothesis, then with `-time yes` one line per word
// "word start end posterior", start and end in seconds from the start of the input.

const { spawn } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

const DECODER = 'pocketsphinx_continuous';
const MODEL_DIR = '/usr/share/pocketsphinx/model/en-us';
const SAMPLE_RATE = 16000;

function findProgram(name) {
  for (const dir of String(process.env.PATH || '').split(path.delimiter)) {
    if (!dir) continue;
    const p = path.join(dir, name);
    try {
      fs.accessSync(p, fs.constants.X_OK);
      if (fs.statSync(p).isFile()) return p;
    } catch { /* not here */ }
  }
  return null;
}

// What the recogniser needs on this machine; `missing` says what is not there.
function detect(modelDir = MODEL_DIR) {
  const model = {
    hmm: path.join(modelDir, 'en-us'),
    lm: path.join(modelDir, 'en-us.lm.bin'),
    dict: path.join(modelDir, 'cmudict-en-us.dict'),
  };
  const decoder = findProgram(DECODER);
  const ffmpeg = findProgram('ffmpeg');
  const missing = [];
  if (!decoder) missing.push(`${DECODER} (Debian package pocketsphinx)`);
  if (!fs.existsSync(path.join(model.hmm, 'mdef')) || !fs.existsSync(model.lm) || !fs.existsSync(model.dict)) {
    missing.push(`the model in ${modelDir} (Debian package pocketsphinx-en-us)`);
  }
  if (!ffmpeg) missing.push('ffmpeg');
  return { decoder, ffmpeg, model, missing };
}

// Entries of the recogniser's output that are not words: sentence start and end, silence,
// and its noise and filler models ([NOISE], ++BREATH++ ...).
const isFiller = (w) => /^<.*>$/.test(w) || /^\[.*\]$/.test(w) || /^\+\+.*\+\+$/.test(w);

// Parses the recogniser's output into utterances of words. Alternate pronunciations come as
// "word(2)"; the suffix is dropped. `offsetMs` is added to every time.
function parseOutput(text, offsetMs = 0) {
  const utterances = [];
  let cur = null;
  for (const line of String(text).split('\n')) {
    const m = /^(\S+) (\d+(?:\.\d+)?) (\d+(?:\.\d+)?) (\d+(?:\.\d+)?(?:e[-+]?\d+)?)$/.exec(line.trim());
    if (!m) continue;
    const [, raw, s, e, p] = m;
    if (raw === '<s>' || !cur) {
      cur = { words: [] };
      utterances.push(cur);
    }
    if (raw === '</s>') { cur = null; continue; }
    const word = raw.replace(/\(\d+\)$/, '');
    if (!word || isFiller(word)) continue;
    const conf = Math.max(0, Math.min(1, Number(p)));
    cur.words.push({
      word,
      start_ms: offsetMs + Math.round(Number(s) * 1000),
      // The recogniser gives the last frame of the word; the word ends a frame later.
      end_ms: offsetMs + Math.round(Number(e) * 1000) + 10,
      confidence: Math.round(conf * 1000) / 1000,
    });
  }
  return utterances.filter((u) => u.words.length);
}

// The spoken form of a recognised word: the recogniser's dictionary is lower case; "I" and its
// contractions are capitalised, as are the starts of utterances (done by the caller).
function displayWord(word) {
  return /^i('.*)?$/.test(word) ? `I${word.slice(1)}` : word;
}

// Tokens as the service sends them, from utterances: a word starts with a space, each
// utterance starts with a capital letter and ends with a full stop. With `speakers`, a pause
// longer than `speakerPauseMs` between utterances passes the turn to the other speaker: a
// stand-in that alternates two speakers, not a real diarisation.
function utterancesToTokens(utterances, { speakers = false, speakerPauseMs = 1500, state = { speaker: 1, lastEndMs: null } } = {}) {
  const tokens = [];
  for (const u of utterances) {
    if (!u.words.length) continue;
    if (state.lastEndMs !== null && u.words[0].start_ms - state.lastEndMs > speakerPauseMs) state.speaker = state.speaker % 2 + 1;
    u.words.forEach((w, i) => {
      let text = displayWord(w.word);
      if (i === 0) text = text[0].toUpperCase() + text.slice(1);
      const tok = { text: ` ${text}`, start_ms: w.start_ms, end_ms: w.end_ms, confidence: w.confidence };
      if (speakers) tok.speaker = String(state.speaker);
      tokens.push(tok);
    });
    const last = u.words[u.words.length - 1];
    const stop = { text: '.', start_ms: last.end_ms, end_ms: last.end_ms, confidence: 1 };
    if (speakers) stop.speaker = String(state.speaker);
    tokens.push(stop);
    state.lastEndMs = last.end_ms;
  }
  return tokens;
}

class Recognizer {
  // `extraArgs`: more recogniser options (a language model, a keyword list ...).
  constructor({ decoder, ffmpeg, model, extraArgs = [], log = () => {} }) {
    this.decoder = decoder;
    this.ffmpeg = ffmpeg;
    this.model = model;
    this.extraArgs = extraArgs;
    this.log = log;
    this.children = new Set();
    this.closed = false;
  }

  describe() {
    return `${DECODER} with the US English model in ${path.dirname(this.model.hmm)}`;
  }

  spawnChild(program, args) {
    if (this.closed) throw new Error('The recogniser is shut down.');
    const child = spawn(program, args, { stdio: ['pipe', 'pipe', 'pipe'] });
    this.children.add(child);
    child.on('exit', () => this.children.delete(child));
    child.on('error', () => this.children.delete(child));
    // Recognition is background work: the sandbox's answers and the other programs on the
    // machine come first.
    try { if (child.pid) os.setPriority(child.pid, 10); } catch { /* not allowed: keep the default */ }
    child.stdin.on('error', () => {}); // the child may exit before it has read everything
    return child;
  }

  decoderArgs() {
    return ['-hmm', this.model.hmm, '-lm', this.model.lm, '-dict', this.model.dict, ...this.extraArgs,
      '-infile', '/dev/stdin', '-time', 'yes', '-logfn', '/dev/null'];
  }

  // Runs the recogniser over 16 kHz mono s16le PCM coming from `feed(stdin)`; resolves with
  // the utterances (times plus `offsetMs`).
  run(feed, offsetMs = 0) {
    return new Promise((resolve, reject) => {
      // The recogniser fopen()s its input by name, and /dev/stdin of a child of Node.js is a
      // socket, which cannot be opened that way: `cat` in between gives it a real pipe. The
      // arguments go through "$@", never through the shell's parser.
      let child;
      try {
        child = this.spawnChild('/bin/sh', ['-c', 'cat | exec "$0" "$@"', this.decoder, ...this.decoderArgs()]);
      } catch (e) { reject(e); return; }
      let out = '';
      let err = '';
      child.stdout.setEncoding('utf8');
      child.stdout.on('data', (d) => { out += d; });
      child.stderr.on('data', (d) => { if (err.length < 4000) err += d; });
      child.on('error', (e) => reject(new Error(`${DECODER} could not start: ${e.message}`)));
      child.on('close', (code, signal) => {
        if (code === 0) resolve(parseOutput(out, offsetMs));
        else reject(new Error(`${DECODER} ended with ${signal || `exit code ${code}`}${err ? `: ${err.trim().split('\n').pop()}` : ''}`));
      });
      feed(child.stdin);
    });
  }

  // Recognises PCM already in memory (16 kHz mono s16le).
  recognizePcm(pcm, offsetMs = 0) {
    return this.run((stdin) => stdin.end(pcm), offsetMs);
  }

  // Decodes a media file of any format ffmpeg reads and recognises it. Resolves with
  // { utterances, seconds } (the decoded duration); rejects when the file holds no audio
  // ffmpeg can read.
  recognizeFile(file) {
    let child;
    try {
      child = this.spawnChild(this.ffmpeg, ['-nostdin', '-v', 'error', '-i', file, '-vn', '-ac', '1', '-ar', String(SAMPLE_RATE), '-f', 's16le', 'pipe:1']);
    } catch (e) { return Promise.reject(e); }
    let bytes = 0;
    let err = '';
    child.stderr.on('data', (d) => { if (err.length < 4000) err += d; });
    const decoded = new Promise((resolve, reject) => {
      child.on('error', (e) => reject(new Error(`ffmpeg could not start: ${e.message}`)));
      child.on('close', (code, signal) => {
        if (code === 0) resolve();
        else reject(new Error(`ffmpeg could not read the audio (${signal || `exit code ${code}`}): ${err.trim().split('\n').pop() || 'no details'}`));
      });
    });
    const recognized = this.run((stdin) => {
      child.stdout.on('data', (d) => { bytes += d.length; });
      child.stdout.pipe(stdin);
    });
    return Promise.allSettled([decoded, recognized]).then(([d, r]) => {
      if (d.status === 'rejected') throw d.reason;
      if (r.status === 'rejected') throw r.reason;
      return { utterances: r.value, seconds: bytes / 2 / SAMPLE_RATE };
    });
  }

  close() {
    this.closed = true;
    for (const c of this.children) { try { c.kill('SIGKILL'); } catch { /* gone */ } }
    this.children.clear();
  }
}

// The recogniser to use for `choice` ("auto", "pocketsphinx" or "generator"): an object with
// `recognizer` (null for the generator) and `description` for the start-up output.
function chooseRecognizer(choice, { log = () => {}, extraArgs = [] } = {}) {
  if (choice === 'generator') return { recognizer: null, description: 'generated sentences (--recognizer generator); the audio is not listened to' };
  const found = detect();
  if (found.missing.length) {
    const why = `missing ${found.missing.join(', ')}`;
    if (choice === 'pocketsphinx') throw new Error(`The recogniser cannot run: ${why}. Run ./dev.sh install.`);
    return { recognizer: null, description: `generated sentences, not real recognition (${why}; ./dev.sh install brings it)` };
  }
  const recognizer = new Recognizer({ ...found, extraArgs, log });
  return { recognizer, description: recognizer.describe() };
}

module.exports = { Recognizer, chooseRecognizer, detect, parseOutput, utterancesToTokens, displayWord, SAMPLE_RATE };
