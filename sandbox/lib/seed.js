'use strict';
// The demo data a reset starts from: three people (two offered on the sign-in page), an
// organisation with an owner, an admin, a member and a pending invite, a library of a dozen
// recordings of very different lengths (one of about three hours, made by the project's seeded
// meeting generator, the same one the benchmarks use), folders (one shared with the organisation), tags,
// vocabulary, a saved edit, a translation and a public link.

const fs = require('node:fs');
const path = require('node:path');
const crypto = require('node:crypto');
const { execFile } = require('node:child_process');
const { seededId, monthKey } = require('./model');
const { generateResult, countWords, translatePieces } = require('./recognizer');
const { writeSyntheticWav, voicedWindows } = require('./wav');

const FREE_PLAN = { name: 'Free', capSeconds: 1800, gptCapTokens: 50000 };
// A personal plan of their own: what a demo person draws on outside the organisation (after
// leaving it, say), so their own usage this month still fits.
const PRO_PLAN = { name: 'Pro', capSeconds: 20 * 3600, gptCapTokens: 500000 };

const DEMO_USERS = [
  { key: 'ada', email: 'ada@parlonix.test', name: 'Ada Lovelace', nickname: 'ada', usedSeconds: 5400, gptUsedTokens: 48200, plan: PRO_PLAN, vocabulary: ['Parlonix', 'Ljubljana', 'Acme GmbH', 'Jelena', 'OKR'] },
  { key: 'grace', email: 'grace@parlonix.test', name: 'Grace Hopper', nickname: 'grace', usedSeconds: 1800, gptUsedTokens: 9100, plan: PRO_PLAN, vocabulary: ['COBOL', 'nanosecond'] },
  { key: 'alan', email: 'alan@parlonix.test', name: 'Alan Turing', nickname: 'alan', usedSeconds: 600, gptUsedTokens: 0, plan: FREE_PLAN, vocabulary: [] },
];

function avatarUrl(identityOrigin, sub) {
  return `${identityOrigin}/avatar/${encodeURIComponent(sub)}.svg`;
}

function makeUser({ sub, email, name, nickname, identityOrigin }) {
  return {
    id: seededId(`user:${sub}`),
    sub,
    email,
    name,
    nickname: nickname || email.split('@')[0],
    picture: avatarUrl(identityOrigin, sub),
    uiLanguage: null,
    plan: { ...FREE_PLAN },
    usedSeconds: 0,
    gptUsedTokens: 0,
    vocabulary: [],
    createdAt: new Date().toISOString(),
  };
}

// Subject identifiers: stable for demo people, derived from the e-mail for people typed on
// the sign-in page, so the same e-mail always signs in as the same person.
function subFor(email) {
  const demo = DEMO_USERS.find((d) => d.email === email.toLowerCase());
  if (demo) return `sandbox|${demo.key}`;
  return `sandbox|${crypto.createHash('sha256').update(email.toLowerCase()).digest('hex').slice(0, 20)}`;
}

const GENERATOR = path.join(__dirname, '..', '..', 'tools', 'fixtures', 'make_meeting.py');

// Makes the meeting fixtures `hours` long in `dir` with the project's generator, unless they are
// there already (the generator is seeded, so a kept copy is the same bytes). Resolves to false
// when the generator cannot run (no Python); the seed then generates its own transcript.
function ensureFixture(dir, hours) {
  const tag = `${hours}h`;
  if (fs.existsSync(path.join(dir, `meeting-${tag}.detail.json`)) && fs.existsSync(path.join(dir, `meeting-${tag}.result.json`))) {
    return Promise.resolve(true);
  }
  // Made in a folder of its own and moved in whole, so a second sandbox starting at the same
  // time never reads a half-written file.
  fs.mkdirSync(dir, { recursive: true });
  const tmp = fs.mkdtempSync(path.join(dir, '.making-'));
  return new Promise((resolve) => {
    execFile('python3', [GENERATOR, String(hours), tmp], { timeout: 120000 }, (err) => {
      try {
        if (!err) for (const f of fs.readdirSync(tmp)) fs.renameSync(path.join(tmp, f), path.join(dir, f));
      } catch {
        err = err || new Error('move failed');
      }
      fs.rmSync(tmp, { recursive: true, force: true });
      resolve(!err);
    });
  });
}

function readFixture(dir, name) {
  try {
    return JSON.parse(fs.readFileSync(path.join(dir, name), 'utf8'));
  } catch {
    return null;
  }
}

// The seeded library. Lengths in seconds; `wav` marks recordings that get generated audio.
const LIBRARY = [
  { key: 'board3h', title: 'Board meeting (3h)', fixture: '3h', daysAgo: 2, folder: 'internal', tags: ['important'] },
  { key: 'board6m', title: 'Board meeting recap', fixture: '0.1h', daysAgo: 1, wav: true, folder: 'internal', tags: ['follow'], edited: true, shared: true },
  { key: 'standup', title: 'Daily stand-up', seconds: 15 * 60 + 12, daysAgo: 0.2, tags: ['draft'] },
  { key: 'voice', title: 'Voice note – ideas', seconds: 15, daysAgo: 0.5, wav: true },
  { key: 'call', title: 'Client call with Acme GmbH', seconds: 42 * 60 + 5, daysAgo: 3, folder: 'clients', tags: ['client', 'important'] },
  { key: 'interview', title: 'Customer interview #4', seconds: 200, daysAgo: 5, wav: true, folder: 'clients', tags: ['client'] },
  { key: 'live', title: 'Live session', seconds: 95, daysAgo: 6, wav: true, live: true },
  { key: 'retro', title: 'Sprint retrospective', seconds: 48 * 60 + 30, daysAgo: 9, folder: 'archive' },
  { key: 'design', title: 'Design review: editor', seconds: 420, daysAgo: 12, wav: true, tags: ['follow'] },
  { key: 'allhands', title: 'All-hands Q3', seconds: 65 * 60, daysAgo: 20, folder: 'team' },
  { key: 'lecture', title: 'Guest lecture on compilers', seconds: 90 * 60 + 41, daysAgo: 33 },
  { key: 'memo', title: 'Memo', seconds: 42, daysAgo: 45, wav: true, tags: ['draft'] },
];

const FOLDERS = [
  { key: 'clients', name: 'Client calls', color: '#10B981', position: 1 },
  { key: 'internal', name: 'Internal', color: '#2D6CF6', position: 2 },
  { key: 'archive', name: 'Archive', color: '#64748B', position: 3, parent: 'internal' },
  { key: 'team', name: 'Team shared', color: '#7C3AED', position: 4, org: true },
];

const TAGS = [
  { key: 'important', name: 'Important', color: '#EF4444' },
  { key: 'follow', name: 'Follow-up', color: '#F59E0B' },
  { key: 'client', name: 'Client', color: '#10B981' },
  { key: 'draft', name: 'Draft', color: '#8B5CF6' },
];

// Builds the whole state. Writes results and audio through the store as it goes.
async function buildSeed({ store, fixturesDir, identityOrigin, log = () => {} }) {
  const now = Date.now();
  const users = {};
  for (const d of DEMO_USERS) {
    const u = makeUser({ sub: `sandbox|${d.key}`, email: d.email, name: d.name, nickname: d.nickname, identityOrigin });
    u.usedSeconds = d.usedSeconds;
    u.gptUsedTokens = d.gptUsedTokens;
    u.plan = { ...d.plan };
    u.vocabulary = d.vocabulary.slice();
    users[u.id] = u;
  }
  const ada = users[seededId('user:sandbox|ada')];
  const grace = users[seededId('user:sandbox|grace')];
  const alan = users[seededId('user:sandbox|alan')];

  const orgId = seededId('org:demo');
  const orgs = {
    [orgId]: {
      id: orgId,
      name: 'Parlonix Demo Team',
      billingEmail: 'billing@parlonix.test',
      address: 'Trubarjeva cesta 1',
      city: 'Ljubljana',
      postalCode: '1000',
      taxId: 'SI12345678',
      identificationNumber: '1234567000',
      founderId: ada.id,
      planName: 'Team',
      capSeconds: 100 * 3600,
      gptCapTokens: 2000000,
      members: [
        { userId: ada.id, role: 'founder' },
        { userId: grace.id, role: 'admin' },
        { userId: alan.id, role: 'member' },
      ],
      invites: [{
        id: seededId('invite:edsger'),
        email: 'edsger@parlonix.test',
        createdAt: new Date(now - 2 * 86400000).toISOString(),
        expiresAt: new Date(now + 5 * 86400000).toISOString(),
      }],
    },
  };

  const folders = {};
  const folderIds = {};
  for (const f of FOLDERS) {
    const id = seededId(`folder:${f.key}`);
    folderIds[f.key] = id;
    folders[id] = {
      id, ownerId: ada.id, name: f.name, color: f.color, position: f.position,
      masterFolderId: f.parent ? seededId(`folder:${f.parent}`) : null,
      organizationId: f.org ? orgId : null,
      createdAt: new Date(now - 60 * 86400000).toISOString(),
    };
  }
  const graceFolder = seededId('folder:grace-notes');
  folders[graceFolder] = {
    id: graceFolder, ownerId: grace.id, name: 'Grace’s notes', color: '#D97706', position: 1,
    masterFolderId: null, organizationId: null, createdAt: new Date(now - 30 * 86400000).toISOString(),
  };

  const tags = {};
  const tagIds = {};
  for (const t of TAGS) {
    const id = seededId(`tag:${t.key}`);
    tagIds[t.key] = id;
    tags[id] = { id, ownerId: ada.id, name: t.name, color: t.color, createdAt: new Date(now - 60 * 86400000).toISOString() };
  }

  const recordings = {};
  let seedNo = 1;
  const addRecording = async (owner, entry) => {
    const id = seededId(`rec:${entry.key}`);
    const tId = seededId(`tr:${entry.key}`);
    let result = null;
    let translation = null;
    let seconds = entry.seconds || 0;
    if (entry.fixture) {
      if (!fixturesDir) {
        // Made once and kept beside the sandbox (a reset wipes the data folder, not these).
        fixturesDir = path.join(__dirname, '..', '.fixtures');
      }
      await ensureFixture(fixturesDir, entry.fixture.replace(/h$/, ''));
      result = readFixture(fixturesDir, `meeting-${entry.fixture}.result.json`);
      if (result && Array.isArray(result.tokens) && result.tokens.length) {
        seconds = Math.ceil(result.tokens[result.tokens.length - 1].end_ms / 1000);
        const det = readFixture(fixturesDir, `meeting-${entry.fixture}.detail.json`);
        const tr = det && det.res && Array.isArray(det.res.Transcriptions) && det.res.Transcriptions.find((x) => x.IsTranslation);
        if (tr && typeof tr.TranslatedResult === 'string') {
          try { translation = { lang: tr.TranslationTargetLanguage || 'de', result: JSON.parse(tr.TranslatedResult) }; } catch { translation = null; }
        }
      } else {
        log(`fixture meeting-${entry.fixture} could not be made (is python3 installed?); generating its transcript instead`);
        result = null;
        seconds = entry.fixture === '3h' ? 3 * 3600 + 14 : 365;
      }
    }
    let audio = null;
    let voiced = null;
    if (entry.wav) {
      const file = `${id}.wav`;
      writeSyntheticWav(store.audioPath(file), seconds, seedNo * 7919);
      audio = { file, mime: 'audio/wav', name: `${entry.title}.wav` };
      voiced = await voicedWindows(store.audioPath(file));
    }
    if (!result) result = generateResult({ seconds, seed: seedNo * 104729, voiced, speakers: entry.key === 'voice' || entry.key === 'memo' ? 1 : 3 });
    if (entry.fixture && !translation) {
      // Without the fixture's translation, translate the first half ourselves.
      const half = result.tokens.slice(0, Math.floor(result.tokens.length / 2));
      translation = { lang: 'de', result: { tokens: translatePieces(half, 'de').map((t) => ({ ...t, language: 'de', translation_status: 'translation' })) } };
    }
    seedNo++;
    store.writeResult(tId, result);
    const transcriptions = [{ id: tId, isTranslation: false, targetLanguage: null, wordCount: countWords(result), status: 'completed', editJson: null }];
    if (translation) {
      const trId = seededId(`tr:${entry.key}:${translation.lang}`);
      store.writeResult(trId, translation.result);
      transcriptions.push({ id: trId, isTranslation: true, targetLanguage: translation.lang, wordCount: countWords(translation.result), status: 'completed', editJson: null });
    }
    if (entry.edited) transcriptions[0].editJson = editJsonFrom(result, tId);
    const createdMs = Math.round(now - entry.daysAgo * 86400000);
    const two = (n) => String(n).padStart(2, '0');
    const at = new Date(createdMs);
    recordings[id] = {
      id,
      ownerId: owner.id,
      // Live recordings are named after their start, as the service names them.
      fileName: entry.live ? `Live ${at.getFullYear()}-${two(at.getMonth() + 1)}-${two(at.getDate())} ${two(at.getHours())}.${two(at.getMinutes())}` : entry.title,
      createdUs: createdMs * 1000 + (seedNo * 37) % 1000,
      audioLength: seconds,
      folderId: entry.folder ? folderIds[entry.folder] : null,
      tagIds: (entry.tags || []).map((k) => tagIds[k]),
      isLive: !!entry.live,
      status: 'completed',
      audio,
      liveTokenId: entry.live ? seededId(`live:${entry.key}`) : null,
      engineId: seededId(`engine:${entry.key}`),
      transcriptions,
      share: entry.shared ? {
        token: crypto.createHash('sha256').update(`share:${entry.key}`).digest('base64url').slice(0, 22),
        transcriptionId: tId,
        canEdit: false,
        viewCount: 3,
        lastViewedAt: new Date(now - 3600000).toISOString(),
      } : null,
    };
  };

  for (const entry of LIBRARY) await addRecording(ada, entry);
  // Grace's own recordings: one private, one in the organisation's shared folder (which
  // Ada and Alan therefore see too).
  await addRecording(grace, { key: 'grace-private', title: 'Notes on nanoseconds', seconds: 310, daysAgo: 4 });
  await addRecording(grace, { key: 'grace-shared', title: 'Team onboarding walkthrough', seconds: 24 * 60, daysAgo: 7, folder: 'team' });
  recordings[seededId('rec:grace-private')].folderId = graceFolder;

  return {
    secret: crypto.randomBytes(32).toString('hex'),
    usageMonth: monthKey(),
    users,
    orgs,
    folders,
    tags,
    recordings,
    refreshTokens: {},
    artifacts: {},
    liveSessions: {},
  };
}

// A saved edit in the client's edit JSON shape, with the first speaker renamed, so the
// document choice between edit and recognition result has something to choose.
function editJsonFrom(result, tId) {
  const segments = [];
  let cur = null;
  for (const t of result.tokens) {
    const text = String(t.text || '');
    if (!text.trim()) continue;
    const spk = t.speaker == null ? '' : String(t.speaker);
    const startsWord = /^\s/.test(text) || !cur || cur.tokens.length === 0;
    if (!cur || (spk !== cur.rawSpeaker && startsWord)) {
      cur = { id: `seg-${segments.length}`, rawSpeaker: spk, speaker: spk === '1' ? 'Ada' : spk, language: t.language || '', start: t.start_ms / 1000, end: t.end_ms / 1000, text: '', tokens: [] };
      segments.push(cur);
    }
    if (startsWord || cur.tokens.length === 0) {
      cur.tokens.push({ id: `${cur.id}-${cur.tokens.length}`, idx: cur.tokens.length, t: text.trim(), s: t.start_ms / 1000, e: t.end_ms / 1000 });
    } else {
      const last = cur.tokens[cur.tokens.length - 1];
      last.t += text;
      last.e = t.end_ms / 1000;
    }
    cur.end = t.end_ms / 1000;
  }
  void tId;
  return JSON.stringify({ segments: segments.map(({ rawSpeaker, ...s }) => s) });
}

module.exports = { buildSeed, makeUser, subFor, DEMO_USERS, FREE_PLAN, avatarUrl };
