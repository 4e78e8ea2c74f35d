#!/usr/bin/env node
'use strict';
// Parlonix sandbox: a local stand-in for the transcription service and its identity
// provider, on loopback only. See README.md for options, demo accounts and the admin API.

const http = require('node:http');
const path = require('node:path');
const net = require('node:net');

const { Store } = require('./lib/store');
const { Faults } = require('./lib/faults');
const { buildSeed } = require('./lib/seed');
const { createIdp } = require('./lib/idp');
const { createService } = require('./lib/service');
const { createLive } = require('./lib/live');
const { chooseRecognizer } = require('./lib/speech');

const USAGE = `Usage: node server.js [options]
  --port N                 service port (default 8780; 0 picks a free port)
  --idp-port N             identity provider port (default 8781; 0 picks a free port)
  --host ADDR              loopback address to bind (default 127.0.0.1; only 127.x.x.x, ::1, localhost)
  --data DIR               data folder (default sandbox/.data)
  --fixtures DIR           folder with meeting-*.json fixtures (default sandbox/.fixtures, made
                           by tools/fixtures/make_meeting.py on first use)
  --reset                  start from fresh demo data
  --transcribe-delay-ms N  time until an upload's transcript is ready (default 3000)
  --access-ttl-s N         lifetime of access tokens in seconds (default 86400)
  --recognizer NAME        auto (default): pocketsphinx when installed, else generated words;
                           pocketsphinx: fail to start without it; generator: generated words
                           whatever the audio holds (for tests that need words from a tone)
  --quiet                  print only the two origin lines
  --help                   this text`;

function parseArgs(argv) {
  const o = {
    port: 8780,
    idpPort: 8781,
    host: '127.0.0.1',
    data: path.join(__dirname, '.data'),
    fixtures: null,
    reset: false,
    transcribeDelayMs: 3000,
    accessTtlSeconds: 86400,
    quiet: false,
    recognizer: 'auto',
  };
  const int = (name, v, min, max) => {
    if (!/^\d+$/.test(String(v)) || +v < min || +v > max) throw new Error(`${name} expects a whole number from ${min} to ${max}, got "${v}".`);
    return +v;
  };
  for (let i = 0; i < argv.length; i++) {
    const a = argv[i];
    const eq = a.indexOf('=');
    const key = eq > 0 ? a.slice(0, eq) : a;
    const takes = () => {
      if (eq > 0) return a.slice(eq + 1);
      if (i + 1 >= argv.length) throw new Error(`${key} needs a value.`);
      i++;
      return argv[i];
    };
    switch (key) {
      case '--port': o.port = int(key, takes(), 0, 65535); break;
      case '--idp-port': o.idpPort = int(key, takes(), 0, 65535); break;
      case '--host': o.host = takes(); break;
      case '--data': o.data = path.resolve(takes()); break;
      case '--fixtures': o.fixtures = path.resolve(takes()); break;
      case '--reset': o.reset = true; break;
      case '--transcribe-delay-ms': o.transcribeDelayMs = int(key, takes(), 0, 3600000); break;
      case '--access-ttl-s': o.accessTtlSeconds = int(key, takes(), 1, 365 * 86400); break;
      case '--quiet': o.quiet = true; break;
      case '--recognizer': {
        const v = takes();
        if (!['auto', 'pocketsphinx', 'generator'].includes(v)) throw new Error(`--recognizer expects auto, pocketsphinx or generator, got "${v}".`);
        o.recognizer = v;
        break;
      }
      case '--help': case '-h': o.help = true; break;
      default: throw new Error(`Unknown option ${a}.`);
    }
  }
  // Loopback only: the sandbox has demo accounts and an unauthenticated admin API.
  const h = o.host === 'localhost' ? '127.0.0.1' : o.host;
  if (!(net.isIPv4(h) && h.startsWith('127.')) && h !== '::1') {
    throw new Error(`--host must be a loopback address (127.x.x.x, ::1 or localhost), got "${o.host}".`);
  }
  o.host = h;
  return o;
}

function listen(server, port, host) {
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => { server.off('error', reject); resolve(server.address().port); });
  });
}

async function start(options) {
  const log = options.quiet ? () => {} : (m) => console.error(`[sandbox] ${m}`);
  const config = {
    clientId: 'parlonix-desktop',
    audience: 'https://api.parlonix.test',
    transcribeDelayMs: options.transcribeDelayMs,
    accessTtlSeconds: options.accessTtlSeconds,
  };
  const store = new Store(options.data);
  // Before the ports open: asking for the recogniser on a machine without it fails the start.
  const { recognizer, description } = chooseRecognizer(options.recognizer, { log });
  const ctx = { store, config, faults: new Faults(), log, recognizer, recognizerDescription: description, serviceOrigin: null, identityOrigin: null };

  // The ports are taken before the demo data is seeded (which reads the large fixtures), so a
  // client that comes early is told to come back rather than left without an answer.
  const starting = (res) => {
    res.writeHead(503, { 'Content-Type': 'application/json', 'Retry-After': '1' });
    res.end(JSON.stringify({ Error: 'The sandbox is starting; try again in a moment.' }));
  };
  const serviceServer = http.createServer((req, res) => (ctx.service ? ctx.service.handle(req, res) : starting(res)));
  const idpServer = http.createServer((req, res) => (ctx.idp ? ctx.idp.handle(req, res) : starting(res)));
  // Long uploads must not be cut by the default request time-out.
  serviceServer.requestTimeout = 0;
  serviceServer.on('upgrade', (req, socket, head) => {
    if (!ctx.live) {
      socket.end('HTTP/1.1 503 Service Unavailable\r\nRetry-After: 1\r\nConnection: close\r\n\r\n');
      return;
    }
    ctx.live.handleUpgrade(req, socket, head).catch((e) => {
      log(`upgrade failed: ${e && e.stack ? e.stack : e}`);
      socket.destroy();
    });
  });
  for (const s of [serviceServer, idpServer]) s.on('clientError', (err, socket) => { try { socket.end('HTTP/1.1 400 Bad Request\r\nConnection: close\r\n\r\n'); } catch { /* gone */ } });

  const servicePort = await listen(serviceServer, options.port, options.host);
  const idpPort = await listen(idpServer, options.idpPort, options.host);
  const hostPart = options.host.includes(':') ? `[${options.host}]` : options.host;
  ctx.serviceOrigin = `http://${hostPart}:${servicePort}`;
  ctx.identityOrigin = `http://${hostPart}:${idpPort}`;

  ctx.reset = async () => {
    const t0 = Date.now();
    store.wipe();
    const state = await buildSeed({ store, fixturesDir: options.fixtures, identityOrigin: ctx.identityOrigin, log });
    store.replace(state);
    ctx.faults.clear();
    log(`demo data seeded in ${Date.now() - t0} ms`);
  };
  if (options.reset || !store.load()) {
    await ctx.reset();
  } else {
    store.cleanTmp();
    // The identity provider may now run on another port: keep avatars pointing at it.
    for (const u of Object.values(store.state.users)) {
      if (/\/avatar\//.test(u.picture || '')) u.picture = `${ctx.identityOrigin}/avatar/${encodeURIComponent(u.sub)}.svg`;
    }
    // Uploads that were being transcribed when the process stopped start over.
    store.save();
  }

  ctx.idp = createIdp(ctx);
  ctx.service = createService(ctx);
  ctx.live = createLive(ctx);
  for (const r of Object.values(store.state.recordings)) {
    if (r.status === 'processing') ctx.service.resume(r.id);
  }

  console.log(`service ${ctx.serviceOrigin}`);
  console.log(`identity ${ctx.identityOrigin}`);
  // Named from where the sandbox was started when it lies below it (the usual sandbox/.data).
  const rel = path.relative(process.cwd(), store.dir);
  const shown = rel && !rel.startsWith('..') && !path.isAbsolute(rel) ? rel : store.dir;
  log(`data in ${shown}; sign in as ada@parlonix.test or grace@parlonix.test`);
  log(`speech recognition: ${description}`);

  const stop = () => new Promise((resolve) => {
    ctx.service.close();
    ctx.live.close();
    if (recognizer) recognizer.close();
    let n = 2;
    const done = () => { if (--n === 0) resolve(); };
    serviceServer.close(done);
    idpServer.close(done);
    serviceServer.closeAllConnections();
    idpServer.closeAllConnections();
  });
  return { ctx, stop, servicePort, idpPort };
}

if (require.main === module) {
  let options;
  try {
    options = parseArgs(process.argv.slice(2));
  } catch (e) {
    console.error(`${e.message}\n\n${USAGE}`);
    process.exit(2);
  }
  if (options.help) {
    console.log(USAGE);
    process.exit(0);
  }
  // A sandbox that dies on one odd request is useless to the tests that sent it: report
  // and keep serving.
  process.on('uncaughtException', (e) => console.error(`[sandbox] uncaught: ${e && e.stack ? e.stack : e}`));
  process.on('unhandledRejection', (e) => console.error(`[sandbox] unhandled: ${e && e.stack ? e.stack : e}`));
  start(options).then(({ stop }) => {
    const quit = () => { stop().then(() => process.exit(0)); setTimeout(() => process.exit(0), 2000).unref(); };
    process.on('SIGINT', quit);
    process.on('SIGTERM', quit);
  }).catch((e) => {
    console.error(`sandbox failed to start: ${e && e.message ? e.message : e}`);
    process.exit(1);
  });
}

module.exports = { start, parseArgs };
