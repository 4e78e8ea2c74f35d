'use strict';
// Test helpers: start a sandbox process on ephemeral loopback ports with its own data
// folder, sign in through the real PKCE flow, call the API, and talk to the live socket.

const { spawn } = require('node:child_process');
const crypto = require('node:crypto');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const WebSocket = require('ws');

const SERVER = path.join(__dirname, '..', 'server.js');
const CLIENT_ID = 'parlonix-desktop';
const REDIRECT = 'http://127.0.0.1:3000/callback';

async function startSandbox({ args = [], dataDir, reset = true, env } = {}) {
  const dir = dataDir || fs.mkdtempSync(path.join(os.tmpdir(), 'parlonix-sandbox-test-'));
  const proc = spawn(process.execPath, [SERVER, '--port', '0', '--idp-port', '0', '--data', dir, '--quiet',
    '--transcribe-delay-ms', '100', ...(reset ? ['--reset'] : []), ...args], { stdio: ['ignore', 'pipe', 'pipe'], env: env || process.env });
  let out = '';
  let err = '';
  proc.stderr.on('data', (d) => { err += d; });
  const origins = await new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error(`sandbox did not start within 30 s:\n${out}\n${err}`)), 30000);
    proc.stdout.on('data', (d) => {
      out += d;
      const s = /^service (http:\/\/\S+)$/m.exec(out);
      const i = /^identity (http:\/\/\S+)$/m.exec(out);
      if (s && i) { clearTimeout(timer); resolve({ service: s[1], identity: i[1] }); }
    });
    proc.on('exit', (code) => { clearTimeout(timer); reject(new Error(`sandbox exited with ${code}:\n${out}\n${err}`)); });
  });
  proc.removeAllListeners('exit');
  const sb = {
    ...origins,
    proc,
    dataDir: dir,
    stderr: () => err,
    // Removes the data folder it made (uploads there can be hundreds of MB) unless asked
    // to keep it for a restart.
    async stop({ keepData = false } = {}) {
      if (proc.exitCode === null && proc.signalCode === null) {
        const exited = new Promise((r) => proc.once('exit', r));
        proc.kill('SIGTERM');
        await exited;
      }
      if (!dataDir && !keepData) fs.rmSync(dir, { recursive: true, force: true });
    },
  };
  return sb;
}

function pkce() {
  const verifier = crypto.randomBytes(48).toString('base64url');
  return { verifier, challenge: crypto.createHash('sha256').update(verifier).digest('base64url') };
}

function authorizeUrl(sb, { challenge, state = 'st-1', redirect = REDIRECT, loginHint, extra = {} }) {
  const q = new URLSearchParams({
    response_type: 'code', client_id: CLIENT_ID, redirect_uri: redirect,
    scope: 'openid profile email offline_access', audience: 'https://api.parlonix.test',
    state, code_challenge: challenge, code_challenge_method: 'S256',
    ...(loginHint ? { login_hint: loginHint } : {}), ...extra,
  });
  return `${sb.identity}/authorize?${q}`;
}

// Gets an authorisation code through the automated (login_hint) path.
async function getCode(sb, email, { redirect = REDIRECT } = {}) {
  const p = pkce();
  const r = await fetch(authorizeUrl(sb, { challenge: p.challenge, loginHint: email, redirect }), { redirect: 'manual' });
  if (r.status !== 302) throw new Error(`authorize answered ${r.status}`);
  const loc = new URL(r.headers.get('location'));
  return { ...p, code: loc.searchParams.get('code'), state: loc.searchParams.get('state'), location: loc };
}

async function postJson(url, body, headers = {}) {
  const r = await fetch(url, { method: 'POST', headers: { 'content-type': 'application/json', ...headers }, body: typeof body === 'string' ? body : JSON.stringify(body) });
  const text = await r.text();
  let json = null;
  try { json = JSON.parse(text); } catch { json = null; }
  return { status: r.status, json, text, headers: r.headers };
}

async function signIn(sb, email = 'ada@parlonix.test') {
  const c = await getCode(sb, email);
  const r = await postJson(`${sb.identity}/oauth/token`, {
    grant_type: 'authorization_code', client_id: CLIENT_ID, code: c.code, redirect_uri: REDIRECT, code_verifier: c.verifier,
  });
  if (r.status !== 200) throw new Error(`token exchange failed: ${r.status} ${r.text}`);
  return r.json;
}

function client(sb, accessToken) {
  const call = async (method, p, body) => {
    const headers = accessToken ? { authorization: `Bearer ${accessToken}` } : {};
    const init = { method, headers };
    if (body !== undefined) {
      init.headers['content-type'] = 'application/json';
      init.body = typeof body === 'string' ? body : JSON.stringify(body);
    }
    const r = await fetch(`${sb.service}${p}`, init);
    const buf = Buffer.from(await r.arrayBuffer());
    const text = buf.toString('utf8');
    let json = null;
    try { json = JSON.parse(text); } catch { json = null; }
    return { status: r.status, json, text, buf, headers: r.headers };
  };
  return { auth: accessToken ? `Bearer ${accessToken}` : '', get: (p) => call('GET', p), post: (p, b) => call('POST', p, b === undefined ? {} : b), call };
}

const admin = (sb) => client(sb, null);

// 16 kHz mono s16le audio: a voiced tone or silence.
function tone(ms, amp = 0.3, freq = 220) {
  const n = Math.round((16000 * ms) / 1000);
  const b = Buffer.alloc(n * 2);
  for (let i = 0; i < n; i++) b.writeInt16LE(Math.round(amp * 32767 * Math.sin((2 * Math.PI * freq * i) / 16000)), i * 2);
  return b;
}
const silence = (ms) => Buffer.alloc(Math.round((16000 * ms) / 1000) * 2);

function wavFile(pcm, sampleRate = 16000) {
  const h = Buffer.alloc(44);
  h.write('RIFF', 0); h.writeUInt32LE(36 + pcm.length, 4); h.write('WAVE', 8); h.write('fmt ', 12);
  h.writeUInt32LE(16, 16); h.writeUInt16LE(1, 20); h.writeUInt16LE(1, 22); h.writeUInt32LE(sampleRate, 24);
  h.writeUInt32LE(sampleRate * 2, 28); h.writeUInt16LE(2, 32); h.writeUInt16LE(16, 34); h.write('data', 36); h.writeUInt32LE(pcm.length, 40);
  return Buffer.concat([h, pcm]);
}

// Opens a live socket and collects its messages. `next(pred)` waits (bounded) for the first
// not-yet-consumed message that matches.
function openLive(sb, token, { multi = false, query = {} } = {}) {
  const wsOrigin = sb.service.replace(/^http/, 'ws');
  const q = new URLSearchParams({ token, transcriptToCloud: 'true', audioToCloud: 'false', ...query });
  const url = `${wsOrigin}/api/desktop/stt/${multi ? 'streammulti' : 'stream'}?${q}`;
  const ws = new WebSocket(url);
  const messages = [];
  const waiters = [];
  let closed = null;
  let upgradeStatus = null;
  ws.on('message', (data) => {
    const m = JSON.parse(data.toString('utf8'));
    messages.push(m);
    for (const w of waiters.slice()) w();
  });
  ws.on('close', (code, reason) => { closed = { code, reason: reason.toString() }; for (const w of waiters.slice()) w(); });
  ws.on('unexpected-response', (req, res) => { upgradeStatus = res.statusCode; res.resume(); ws.emit('close', 0, Buffer.from('')); });
  ws.on('error', () => {});
  const opened = new Promise((resolve) => {
    ws.once('open', () => resolve(true));
    ws.once('close', () => resolve(false));
  });
  let cursor = 0;
  const until = (check, timeoutMs = 10000) => new Promise((resolve, reject) => {
    const t = setTimeout(() => { remove(); reject(new Error(`timed out; messages so far: ${JSON.stringify(messages).slice(0, 2000)}`)); }, timeoutMs);
    const tryIt = () => {
      const v = check();
      if (v !== undefined) { clearTimeout(t); remove(); resolve(v); }
    };
    const remove = () => { const i = waiters.indexOf(tryIt); if (i >= 0) waiters.splice(i, 1); };
    waiters.push(tryIt);
    tryIt();
  });
  return {
    ws,
    messages,
    opened,
    get closed() { return closed; },
    get upgradeStatus() { return upgradeStatus; },
    next: (pred = () => true, timeoutMs) => until(() => {
      for (; cursor < messages.length; cursor++) {
        if (pred(messages[cursor])) return messages[cursor++];
      }
      return undefined;
    }, timeoutMs),
    waitClosed: (timeoutMs) => until(() => (closed ? closed : undefined), timeoutMs),
    config: (extra = {}) => ws.send(JSON.stringify({
      model: 'stt-rt-v5', audio_format: 'pcm_s16le', num_channels: 1, sample_rate: 16000,
      enable_language_identification: true, enable_speaker_diarization: true, ...extra,
    })),
    // Sends audio in 100 ms frames, as a microphone would (without real-time waiting).
    sendAudio: (buf) => { for (let o = 0; o < buf.length; o += 3200) ws.send(buf.subarray(o, o + 3200)); },
  };
}

module.exports = { startSandbox, pkce, authorizeUrl, getCode, postJson, signIn, client, admin, tone, silence, wavFile, openLive, CLIENT_ID, REDIRECT };
