'use strict';
// The service's records and the rules that tie them together: who sees which recording,
// the monthly allowance pooled over an organisation, time stamps with microseconds, and
// the JSON shapes of list and detail answers.

const crypto = require('node:crypto');
const { ZERO_GUID, isBlankGuid, HttpError } = require('./http');

const DEFAULT_COLOR = '#2D6CF6';

// --- time stamps -----------------------------------------------------------------------
// Creation times are kept as whole microseconds since the epoch and written as ISO 8601 in
// UTC with six fraction digits. The list cursor ("olderThan") comes back in whatever
// precision the client kept, so it is parsed leniently and compared in microseconds.

function isoMicros(us) {
  const ms = Math.floor(us / 1000);
  const rest = String(us - ms * 1000).padStart(3, '0');
  return `${new Date(ms).toISOString().slice(0, 23)}${rest}Z`;
}

// Strictly increasing, so two recordings never share a creation time and the strict
// "older than" cursor can neither skip nor repeat one.
let lastMicros = 0;
function nowMicros() {
  lastMicros = Math.max(lastMicros + 1, Date.now() * 1000 + Math.floor(Math.random() * 1000));
  return lastMicros;
}

const ISO_RE = /^(\d{4})-(\d{2})-(\d{2})[T ](\d{2}):(\d{2})(?::(\d{2})(?:[.,](\d{1,9}))?)?\s*(Z|[+-]\d{2}(?::?\d{2})?)?$/i;

// Returns microseconds since the epoch, or null when the text is not an ISO date-time.
// A time without zone is read as UTC: that is how this service writes its times.
function parseIsoMicros(text) {
  const m = ISO_RE.exec(String(text).trim());
  if (!m) return null;
  const [, y, mo, d, h, mi, s = '0', frac = '', zone] = m;
  const base = Date.UTC(+y, +mo - 1, +d, +h, +mi, +s);
  if (Number.isNaN(base) || +mo < 1 || +mo > 12 || +d < 1 || +d > 31 || +h > 23 || +mi > 59 || +s > 60) return null;
  let offsetMin = 0;
  if (zone && zone.toUpperCase() !== 'Z') {
    const zm = /^([+-])(\d{2}):?(\d{2})?$/.exec(zone);
    offsetMin = (zm[1] === '-' ? -1 : 1) * (+zm[2] * 60 + +(zm[3] || 0));
  }
  const micros = +(frac + '000000').slice(0, 6);
  return (base - offsetMin * 60000) * 1000 + micros;
}

// --- identifiers -----------------------------------------------------------------------

const newId = () => crypto.randomUUID();

// Stable identifiers for seeded records, so tests and screenshots can name them.
function seededId(label) {
  const h = crypto.createHash('sha256').update(`parlonix-sandbox:${label}`).digest('hex');
  return `${h.slice(0, 8)}-${h.slice(8, 12)}-4${h.slice(13, 16)}-a${h.slice(17, 20)}-${h.slice(20, 32)}`;
}

// --- users, organisations and the allowance ----------------------------------------------

function userBySub(state, sub) {
  return Object.values(state.users).find((u) => u.sub === sub) || null;
}

function userById(state, id) {
  return state.users[id] || null;
}

function userByEmail(state, email) {
  const e = String(email || '').trim().toLowerCase();
  return Object.values(state.users).find((u) => u.email.toLowerCase() === e) || null;
}

function orgOf(state, user) {
  return Object.values(state.orgs).find((o) => o.members.some((m) => m.userId === user.id)) || null;
}

function roleIn(org, user) {
  const m = org && org.members.find((x) => x.userId === user.id);
  return m ? m.role : 'none';
}

function monthKey(date = new Date()) {
  return date.toISOString().slice(0, 7);
}

// Usage counters belong to the calendar month; the first request of a new month clears them.
function rollMonth(state) {
  const key = monthKey();
  if (state.usageMonth === key) return false;
  state.usageMonth = key;
  for (const u of Object.values(state.users)) { u.usedSeconds = 0; u.gptUsedTokens = 0; }
  return true;
}

// The allowance a user draws from: the organisation's pool when the user belongs to one,
// the personal plan otherwise.
function pool(state, user) {
  const org = orgOf(state, user);
  if (org) {
    const members = org.members.map((m) => state.users[m.userId]).filter(Boolean);
    return {
      planName: org.planName,
      capSeconds: org.capSeconds,
      usedSeconds: members.reduce((a, u) => a + (u.usedSeconds || 0), 0),
      gptCapTokens: org.gptCapTokens,
      gptUsedTokens: members.reduce((a, u) => a + (u.gptUsedTokens || 0), 0),
      memberCount: org.members.length,
    };
  }
  return {
    planName: user.plan.name,
    capSeconds: user.plan.capSeconds,
    usedSeconds: user.usedSeconds || 0,
    gptCapTokens: user.plan.gptCapTokens,
    gptUsedTokens: user.gptUsedTokens || 0,
    memberCount: 0,
  };
}

function exhausted(state, user) {
  const p = pool(state, user);
  return p.usedSeconds >= p.capSeconds;
}

// --- visibility ----------------------------------------------------------------------------

function folderVisible(state, user, folder) {
  if (!folder) return false;
  if (folder.ownerId === user.id) return true;
  const org = orgOf(state, user);
  return !!(org && folder.organizationId === org.id);
}

function recordingVisible(state, user, rec) {
  if (!rec) return false;
  if (rec.ownerId === user.id) return true;
  const folder = rec.folderId ? state.folders[rec.folderId] : null;
  return !!(folder && folder.organizationId && folderVisible(state, user, folder));
}

function visibleRecordings(state, user) {
  return Object.values(state.recordings).filter((r) => recordingVisible(state, user, r));
}

// Finds a recording the caller may see, by its own id or by the id of one of its
// transcriptions (the editor names transcriptions where the list names recordings).
function findRecording(state, user, id, { byTranscription = false } = {}) {
  const key = String(id || '').toLowerCase();
  let rec = state.recordings[key];
  let transcription = null;
  if (!rec && byTranscription) {
    for (const r of Object.values(state.recordings)) {
      const t = r.transcriptions.find((x) => x.id === key);
      if (t) { rec = r; transcription = t; break; }
    }
  }
  if (!rec || !recordingVisible(state, user, rec)) {
    throw new HttpError(404, `No transcript with the id ${id} was found.`);
  }
  return { rec, transcription };
}

function requireOwner(rec, user, action) {
  if (rec.ownerId !== user.id) throw new HttpError(403, `Only the owner of "${rec.fileName}" may ${action} it.`);
}

// --- answer shapes ---------------------------------------------------------------------------

function folderName(state, rec) {
  const f = rec.folderId && state.folders[rec.folderId];
  return f ? f.name : null;
}

// The list answers in camelCase (the client reads camelCase first there).
function listItem(state, rec, mediaUrl) {
  const f = rec.folderId && state.folders[rec.folderId];
  return {
    recordID: rec.id,
    fileName: rec.fileName,
    createdAt: isoMicros(rec.createdUs),
    audioLength: rec.audioLength,
    folderID: f ? f.id : ZERO_GUID,
    folderName: f ? f.name : null,
    folderColor: f ? f.color : null,
    fileLocation: mediaUrl(rec),
    tagIDs: rec.tagIds.slice(),
    liveTokenID: rec.liveTokenId || null,
    sonioxID: rec.engineId || null,
    status: rec.status,
    plainText: null,
  };
}

// The detail answers in PascalCase, as the client reads it first there; results travel as
// JSON-encoded strings inside the answer.
function detail(state, store, rec, mediaUrl) {
  return {
    RecordID: rec.id,
    FileName: rec.fileName,
    AudioLength: rec.audioLength,
    IsLive: !!rec.isLive,
    FileLocation: mediaUrl(rec),
    CreatedAt: isoMicros(rec.createdUs),
    FolderID: rec.folderId || ZERO_GUID,
    Transcriptions: rec.transcriptions.map((t) => {
      const result = t.status === 'completed' ? store.readResultText(t.id) : null;
      const base = {
        RecordID: t.id,
        IsTranslation: !!t.isTranslation,
        TranslationTargetLanguage: t.targetLanguage || null,
        EditJson: t.editJson || null,
        SonioxID: t.isTranslation ? null : (rec.engineId || null),
        Status: t.status,
        PlainText: null,
      };
      if (t.isTranslation) return { ...base, TranslatedWordCount: t.wordCount, TranslatedResult: result };
      return { ...base, WordCount: t.wordCount, TranscriptResult: result };
    }),
  };
}

function colorOrDefault(c) {
  return typeof c === 'string' && /^#?[0-9a-f]{6}$/i.test(c.trim()) ? `#${c.trim().replace('#', '').toUpperCase()}` : DEFAULT_COLOR;
}

module.exports = {
  DEFAULT_COLOR, ZERO_GUID, isBlankGuid,
  isoMicros, nowMicros, parseIsoMicros, newId, seededId,
  userBySub, userById, userByEmail, orgOf, roleIn, monthKey, rollMonth, pool, exhausted,
  folderVisible, recordingVisible, visibleRecordings, findRecording, requireOwner,
  folderName, listItem, detail, colorOrDefault,
};
