'use strict';
// Persistence: one JSON document for the small records (users, recordings, folders, ...)
// and one file per large payload (recognition results, audio). The document is rewritten
// atomically (temporary file + rename) after each change, so a crash never leaves a
// half-written state and a restart finds exactly what the last answered request left.

const fs = require('node:fs');
const path = require('node:path');
const crypto = require('node:crypto');

const STATE_VERSION = 1;

function newId() {
  return crypto.randomUUID();
}

class Store {
  constructor(dir) {
    this.dir = path.resolve(dir);
    this.file = path.join(this.dir, 'state.json');
    this.state = null;
    this.saveTimer = null;
  }

  get resultsDir() { return path.join(this.dir, 'results'); }
  get audioDir() { return path.join(this.dir, 'audio'); }
  get tmpDir() { return path.join(this.dir, 'tmp'); }

  ensureDirs() {
    for (const d of [this.dir, this.resultsDir, this.audioDir, this.tmpDir]) fs.mkdirSync(d, { recursive: true });
  }

  exists() {
    return fs.existsSync(this.file);
  }

  // Loads the saved state; returns false when there is none or it cannot be read, so the
  // caller seeds fresh demo data instead of failing.
  load() {
    this.ensureDirs();
    try {
      const s = JSON.parse(fs.readFileSync(this.file, 'utf8'));
      if (!s || s.version !== STATE_VERSION) return false;
      this.state = s;
      return true;
    } catch {
      return false;
    }
  }

  // Empties the payload folders (results, audio, partial uploads) before a reseed.
  wipe() {
    for (const d of [this.resultsDir, this.audioDir, this.tmpDir]) fs.rmSync(d, { recursive: true, force: true });
    this.ensureDirs();
  }

  replace(state) {
    this.state = { version: STATE_VERSION, ...state };
    this.saveNow();
  }

  saveNow() {
    if (this.saveTimer) { clearTimeout(this.saveTimer); this.saveTimer = null; }
    const tmp = `${this.file}.${process.pid}.tmp`;
    fs.writeFileSync(tmp, JSON.stringify(this.state));
    fs.renameSync(tmp, this.file);
  }

  // Called after every change. The write happens at once: the state is small (large
  // payloads live in their own files) and tests restart the process right after a request.
  save() {
    this.saveNow();
  }

  // Temp files of interrupted uploads are useless after a restart.
  cleanTmp() {
    fs.rmSync(this.tmpDir, { recursive: true, force: true });
    fs.mkdirSync(this.tmpDir, { recursive: true });
  }

  // --- large payloads ---------------------------------------------------------------

  resultPath(id) { return path.join(this.resultsDir, `${id}.json`); }

  writeResult(id, resultObject) {
    const text = typeof resultObject === 'string' ? resultObject : JSON.stringify(resultObject);
    fs.writeFileSync(this.resultPath(id), text);
    return `${id}.json`;
  }

  readResultText(id) {
    try { return fs.readFileSync(this.resultPath(id), 'utf8'); } catch { return null; }
  }

  removeResult(id) {
    fs.rmSync(this.resultPath(id), { force: true });
  }

  audioPath(name) { return path.join(this.audioDir, path.basename(name)); }

  removeAudio(name) {
    if (name) fs.rmSync(this.audioPath(name), { force: true });
  }
}

module.exports = { Store, newId, STATE_VERSION };
