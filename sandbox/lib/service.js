'use strict';
// The transcription service's REST interface. Every /api endpoint needs a bearer token
// from our identity provider (401 otherwise) and a remaining monthly allowance (402
// otherwise). Answers follow the casing the desktop client reads first on each endpoint:
// PascalCase for details, organisations and uploads, camelCase for lists, older keys for
// the usage record.

const fs = require('node:fs');
const path = require('node:path');
const crypto = require('node:crypto');
const Busboy = require('busboy');

const {
  HttpError, badRequest, notFound, forbidden, Router, sendJson, sendText, sendError,
  readJson, readForm, str, strList, bool, guid, isBlankGuid, ZERO_GUID, parseUrl, isLoopbackAddress,
} = require('./http');
const M = require('./model');
const { verifyJwt } = require('./tokens');
const { applyHttpFault } = require('./faults');
const { generateResult, resultText, countWords } = require('./recognizer');
const { utterancesToTokens } = require('./speech');
const { computePeaks, readWavInfo, voicedWindows } = require('./wav');
const docs = require('./docs');
const ai = require('./ai');
const updates = require('./updates');

const OUT_OF_MINUTES = 'Out of minutes or no active subscription.';
const MAX_UPLOAD_BYTES = 4 * 1024 * 1024 * 1024;
const EMAIL_RE = /^[^\s@<>",;]+@[^\s@<>",;]+\.[^\s@<>",;]+$/;
const LANGUAGE_NAMES = { de: 'German', fr: 'French', it: 'Italian', sl: 'Slovenian', es: 'Spanish', sr: 'Serbian', hr: 'Croatian', en: 'English', pt: 'Portuguese', nl: 'Dutch', pl: 'Polish' };

function createService(ctx) {
  const { store, config, faults } = ctx;
  const S = () => store.state;
  const api = new Router();
  const open = new Router();
  const admin = new Router();
  const peaksCache = new Map();
  const timers = new Set();

  // --- authentication and the allowance -----------------------------------------------

  function authenticate(req, url) {
    const header = String(req.headers.authorization || '');
    const m = /^Bearer\s+(\S+)\s*$/i.exec(header);
    const token = m ? m[1] : (url && url.searchParams.get('token'));
    if (!token) throw new HttpError(401, 'Missing bearer token.');
    const v = verifyJwt(token, S().secret, { audience: config.audience });
    if (v.error) throw new HttpError(401, v.error);
    // /__sandbox/tokens/expire ends every access token issued before it, as if its time ran out.
    const issuedMs = typeof v.payload.iat_ms === 'number' ? v.payload.iat_ms : v.payload.iat * 1000;
    if (ctx.accessNotBefore && issuedMs < ctx.accessNotBefore) throw new HttpError(401, 'The bearer token has expired.');
    const user = M.userBySub(S(), v.payload.sub);
    if (!user) throw new HttpError(401, 'Your account isn\'t set up yet. Sign in on the web once to finish setup.');
    return user;
  }

  function mediaSig(id, exp) {
    return crypto.createHmac('sha256', S().secret).update(`media:${id}:${exp}`).digest('base64url').slice(0, 32);
  }

  // Audio locations are signed URLs (like storage SAS links), so a media player can fetch
  // them without the bearer token. A recording without audio points at the storage root,
  // which the client knows to mean "no audio".
  function mediaUrl(rec) {
    if (!rec.audio) return `${ctx.serviceOrigin}/media/$root`;
    const exp = Math.floor(Date.now() / 1000) + 24 * 3600;
    return `${ctx.serviceOrigin}/media/${rec.id}/${encodeURIComponent(rec.audio.name || 'audio')}?exp=${exp}&sig=${mediaSig(rec.id, exp)}`;
  }

  const chargeGpt = (user, text) => { user.gptUsedTokens = (user.gptUsedTokens || 0) + Math.ceil(String(text).length / 4); };

  // --- users ------------------------------------------------------------------------

  api.post('/api/Users', async (req, res, { user }) => {
    const form = await readForm(req);
    if (!form.auth0_sub) throw badRequest('The field "auth0_sub" is required.');
    if (form.auth0_sub !== user.sub) throw forbidden('auth0_sub does not match the signed-in user.');
    if (form.email && form.email !== user.email && EMAIL_RE.test(form.email)) user.email = form.email;
    if (form.name && form.name.trim()) user.name = form.name.trim().slice(0, 200);
    if (form.picture) user.picture = form.picture.slice(0, 2000);
    user.lastSeenApp = form.app || null;
    store.save();
    sendJson(res, 200, { IsError: false, UserID: user.id });
  });

  api.post('/api/Users/language', async (req, res, { user }) => {
    const body = await readJson(req);
    const sub = str(body, 'subID');
    const language = str(body, 'language', { max: 20 });
    if (sub !== user.sub) throw forbidden('subID does not match the signed-in user.');
    if (!/^[A-Za-z]{2,3}([-_][A-Za-z0-9]{2,8})*$/.test(language)) throw badRequest(`"${language}" is not a language tag.`);
    user.uiLanguage = language;
    store.save();
    sendJson(res, 200, { IsError: false });
  });

  // --- usage ------------------------------------------------------------------------

  // Older key names on purpose: the client reads them after the camelCase and PascalCase ones.
  api.get('/api/desktop/organizations/usage', async (req, res, { user }) => {
    const p = M.pool(S(), user);
    sendJson(res, 200, {
      PlanName: p.planName,
      CurrentMonthUsageSeconds: p.usedSeconds,
      MaxAllowedSeconds: p.capSeconds,
      CurrentMonthUsageGptTokens: p.gptUsedTokens,
      MaxAllowedGptTokens: p.gptCapTokens,
      MemberCount: p.memberCount,
    });
  });

  // --- transcripts --------------------------------------------------------------------

  api.get('/api/desktop/transcripts', async (req, res, { user, url }) => {
    const ps = url.searchParams.get('pageSize');
    let pageSize = 50;
    if (ps !== null) {
      if (!/^\d+$/.test(ps) || +ps < 1 || +ps > 500) throw badRequest('pageSize must be a whole number from 1 to 500.');
      pageSize = +ps;
    }
    const olderThan = url.searchParams.get('olderThan');
    let cursor = null;
    if (olderThan !== null && olderThan !== '') {
      cursor = M.parseIsoMicros(olderThan);
      if (cursor === null) throw badRequest(`olderThan must be an ISO 8601 date and time, got "${olderThan}".`);
    }
    const all = M.visibleRecordings(S(), user)
      .filter((r) => cursor === null || r.createdUs < cursor)
      .sort((a, b) => b.createdUs - a.createdUs);
    const page = all.slice(0, pageSize);
    sendJson(res, 200, { res: page.map((r) => M.listItem(S(), r, mediaUrl)), hasMore: all.length > pageSize });
  });

  api.get('/api/desktop/transcripts/single', async (req, res, { user, url }) => {
    const id = guid(url.searchParams.get('recordID') || url.searchParams.get('recordId'), 'recordID');
    const { rec } = M.findRecording(S(), user, id);
    sendJson(res, 200, { res: M.detail(S(), store, rec, mediaUrl) });
  });

  function deleteRecording(rec) {
    store.removeAudio(rec.audio && rec.audio.file);
    for (const t of rec.transcriptions) store.removeResult(t.id);
    delete S().recordings[rec.id];
    peaksCache.delete(rec.id);
  }

  api.post('/api/desktop/transcripts/delete', async (req, res, { user }) => {
    const body = await readJson(req);
    const id = guid(body.recordId ?? body.recordID, 'recordId');
    const { rec } = M.findRecording(S(), user, id);
    M.requireOwner(rec, user, 'delete');
    deleteRecording(rec);
    store.save();
    sendJson(res, 200, { IsError: false, deleted: id });
  });

  api.post('/api/desktop/transcripts/delete-bulk', async (req, res, { user }) => {
    const body = await readJson(req);
    const ids = strList(body, 'recordIds');
    if (!ids.length) throw badRequest('"recordIds" must name at least one recording.');
    const deleted = [];
    for (const raw of ids) {
      const rec = S().recordings[String(raw).toLowerCase()];
      // Ids the caller cannot delete are skipped, and the answer lists what went.
      if (rec && rec.ownerId === user.id) { deleteRecording(rec); deleted.push(rec.id); }
    }
    store.save();
    sendJson(res, 200, { deleted });
  });

  api.post('/api/desktop/transcripts/combine', async (req, res, { user }) => {
    const body = await readJson(req);
    const ids = strList(body, 'recordIds');
    if (ids.length < 2) throw badRequest('Combining needs at least two recordings.');
    const recs = ids.map((id) => M.findRecording(S(), user, guid(id, 'recordIds')).rec);
    if (new Set(recs.map((r) => r.id)).size !== recs.length) throw badRequest('A recording is named twice.');
    if (recs.some((r) => r.status !== 'completed')) throw new HttpError(409, 'Every recording must have finished transcribing before it can be combined.');
    const tokens = [];
    let offsetMs = 0;
    for (const r of recs) {
      const t = r.transcriptions.find((x) => !x.isTranslation);
      let result = null;
      try { result = JSON.parse(store.readResultText(t.id) || 'null'); } catch { result = null; }
      for (const tok of (result && result.tokens) || []) {
        tokens.push({ ...tok, start_ms: (tok.start_ms || 0) + offsetMs, end_ms: (tok.end_ms || 0) + offsetMs });
      }
      offsetMs += r.audioLength * 1000;
    }
    const id = M.newId();
    const tId = M.newId();
    const result = { tokens };
    store.writeResult(tId, result);
    const fileName = `Combined: ${recs.map((r) => r.fileName).join(' + ')}`.slice(0, 200);
    S().recordings[id] = {
      id, ownerId: user.id, fileName, createdUs: M.nowMicros(), audioLength: Math.round(offsetMs / 1000),
      folderId: null, tagIds: [], isLive: false, status: 'completed', audio: null, liveTokenId: null,
      engineId: M.newId(), transcriptions: [{ id: tId, isTranslation: false, targetLanguage: null, wordCount: countWords(result), status: 'completed', editJson: null }],
      share: null,
    };
    store.save();
    sendJson(res, 200, { fileId: id, fileName });
  });

  function transcriptText(rec, transcription) {
    const t = transcription || rec.transcriptions.find((x) => !x.isTranslation);
    if (!t || t.status !== 'completed') return '';
    if (t.editJson) {
      const segs = docs.segmentsFromEdit(t.editJson);
      if (segs) return segs.filter((s) => s.words.length).map((s) => `${docs.label(s.speaker) ? `${docs.label(s.speaker)}: ` : ''}${docs.joinWords(s.words)}`).join('\n\n');
    }
    let result = null;
    try { result = JSON.parse(store.readResultText(t.id) || 'null'); } catch { result = null; }
    return resultText(result, true);
  }

  api.post('/api/desktop/transcripts/ai-title', async (req, res, { user }) => {
    const body = await readJson(req);
    const id = guid(body.recordID ?? body.recordId, 'recordID');
    const { rec } = M.findRecording(S(), user, id);
    M.requireOwner(rec, user, 'rename');
    const text = transcriptText(rec);
    if (!text) throw new HttpError(409, 'The recording has no transcript yet to make a title from.');
    const title = ai.titleFrom(text);
    rec.fileName = title;
    chargeGpt(user, text);
    store.save();
    sendJson(res, 200, { nameResult: title });
  });

  api.post('/api/desktop/transcripts/save-edit', async (req, res, { user }) => {
    const body = await readJson(req);
    const tId = guid(body.transcriptionId, 'transcriptionId');
    const editJson = str(body, 'editJson', { max: 50 * 1024 * 1024 });
    let doc;
    try { doc = JSON.parse(editJson); } catch (e) { throw badRequest(`editJson is not valid JSON: ${e.message}`); }
    if (!doc || typeof doc !== 'object' || Array.isArray(doc) || !(Array.isArray(doc.segments) || Array.isArray(doc.Segments) || Array.isArray(doc.tokens))) {
      throw badRequest('editJson must be an object with a "segments" array.');
    }
    const { rec, transcription } = M.findRecording(S(), user, tId, { byTranscription: true });
    if (!transcription) throw badRequest('transcriptionId names a recording, not one of its transcriptions.');
    transcription.editJson = editJson;
    store.save();
    sendJson(res, 200, { IsError: false, RecordID: rec.id });
  });

  // Peaks come from the audio samples when we hold the audio as WAV, else from the word
  // timings (speech where words are), so every recording gets a meaningful waveform.
  api.get('/api/desktop/transcripts/peaks', async (req, res, { user, url }) => {
    const id = guid(url.searchParams.get('recordID'), 'recordID');
    const b = url.searchParams.get('buckets') || '400';
    if (!/^\d+$/.test(b) || +b < 1 || +b > 10000) throw badRequest('buckets must be a whole number from 1 to 10000.');
    const buckets = +b;
    const { rec } = M.findRecording(S(), user, id);
    const key = `${buckets}`;
    const cached = peaksCache.get(rec.id);
    if (cached && cached[key]) return sendJson(res, 200, { peaks: cached[key], source: cached.source });
    let peaks = null;
    let source = 'audio';
    if (rec.audio && readWavInfo(store.audioPath(rec.audio.file))) peaks = await computePeaks(store.audioPath(rec.audio.file), buckets);
    if (!peaks) {
      source = 'words';
      const t = rec.transcriptions.find((x) => !x.isTranslation);
      let result = null;
      try { result = JSON.parse(store.readResultText(t && t.id) || 'null'); } catch { result = null; }
      if (!result || !rec.audioLength) throw notFound('No audio or words to draw a waveform from yet.');
      peaks = new Array(buckets).fill(0);
      const total = rec.audioLength * 1000;
      for (const tok of result.tokens || []) {
        const from = Math.floor((tok.start_ms / total) * buckets);
        const to = Math.min(buckets - 1, Math.floor((tok.end_ms / total) * buckets));
        const level = 0.35 + 0.6 * ((tok.start_ms * 7919) % 1000) / 1000;
        for (let i = Math.max(0, from); i <= to; i++) peaks[i] = Math.max(peaks[i], Math.round(level * 1000) / 1000);
      }
    }
    peaksCache.set(rec.id, { ...(cached || {}), source, [key]: peaks });
    sendJson(res, 200, { peaks, source });
  });

  api.get('/api/desktop/transcripts/export', async (req, res, { user, url }) => {
    const format = String(url.searchParams.get('format') || '').toLowerCase();
    if (!docs.FORMATS[format]) throw badRequest(`Unknown format: ${url.searchParams.get('format') || '(none)'}. Use one of ${Object.keys(docs.FORMATS).join(', ')}.`);
    const tParam = url.searchParams.get('transcriptionId');
    const rParam = url.searchParams.get('recordID');
    if (!tParam && !rParam) throw badRequest('Name the recording (recordID) or the transcription (transcriptionId).');
    let rec;
    let transcription = null;
    if (tParam) ({ rec, transcription } = M.findRecording(S(), user, guid(tParam, 'transcriptionId'), { byTranscription: true }));
    else ({ rec } = M.findRecording(S(), user, guid(rParam, 'recordID')));
    const t = transcription || rec.transcriptions.find((x) => !x.isTranslation);
    if (!t || t.status !== 'completed') throw new HttpError(409, 'The transcript is not ready yet.');
    let segs = t.editJson ? docs.segmentsFromEdit(t.editJson) : null;
    if (!segs) {
      let result = null;
      try { result = JSON.parse(store.readResultText(t.id) || 'null'); } catch { result = null; }
      segs = docs.segmentsFromResult(result);
    }
    const title = t.isTranslation ? `${rec.fileName} (${t.targetLanguage})` : rec.fileName;
    const bytes = docs.renderExport(format, title, segs);
    const name = docs.safeFileName(title, format);
    sendText(res, 200, bytes, docs.FORMATS[format].mime, { 'Content-Disposition': docs.contentDisposition(name) });
  });

  // --- upload and transcription --------------------------------------------------------

  function scheduleTranscription(recId) {
    const timer = setTimeout(() => {
      timers.delete(timer);
      transcribe(recId).catch((e) => ctx.log(`transcription of ${recId} failed: ${e && e.stack ? e.stack : e}`));
    }, config.transcribeDelayMs);
    timers.add(timer);
  }

  // Uploads are recognised one at a time: a queue of long files must not take every core
  // from the live sessions.
  let recognitions = Promise.resolve();
  function queueRecognition(job) {
    const run = recognitions.then(job);
    recognitions = run.catch(() => {});
    return run;
  }

  // Real recognition of an upload's audio. A file ffmpeg cannot read gets an empty transcript
  // (and the reason in the log) rather than invented words.
  async function recognizeUpload(rec) {
    const file = store.audioPath(rec.audio.file);
    try {
      const { utterances, seconds } = await queueRecognition(() => ctx.recognizer.recognizeFile(file));
      if (seconds > 0) rec.audioLength = Math.max(1, Math.round(seconds));
      // The upload names no speaker setting: its transcript always has speaker labels, here
      // alternating at long pauses.
      return { tokens: utterancesToTokens(utterances, { speakers: true }).map((t) => ({ ...t, language: 'en' })) };
    } catch (e) {
      ctx.log(`no words for upload ${rec.id}: ${e.message}`);
      return { tokens: [] };
    }
  }

  async function transcribe(recId) {
    const rec = S().recordings[recId];
    if (!rec || rec.status !== 'processing') return;
    if (ctx.recognizer && rec.audio) {
      const result = await recognizeUpload(rec);
      if (S().recordings[recId] === rec) complete(rec, result);
      return;
    }
    let voiced = null;
    if (rec.audio) {
      const file = store.audioPath(rec.audio.file);
      const info = readWavInfo(file);
      if (info) {
        rec.audioLength = Math.round(info.seconds);
        voiced = await voicedWindows(file);
      }
    }
    if (!S().recordings[recId]) return; // deleted meanwhile
    complete(rec, generateResult({ seconds: rec.audioLength, seed: parseInt(rec.id.slice(0, 8), 16), voiced, speakers: 2 }));
  }

  function complete(rec, result) {
    const t = rec.transcriptions[0];
    store.writeResult(t.id, result);
    t.wordCount = countWords(result);
    t.status = 'completed';
    rec.status = 'completed';
    // Asked not to keep the audio: it was needed for the transcription only.
    if (rec.audio && rec.audio.keep === false) {
      store.removeAudio(rec.audio.file);
      rec.audio = null;
    }
    store.save();
  }

  api.post('/api/desktop/transcripts/upload', async (req, res, { user }) => {
    // A declared length over the limit is refused before a byte of the body is read, and the
    // connection closes after the answer instead of draining gigabytes (the form fields and
    // multipart boundaries get a megabyte of room).
    const declared = Number(req.headers['content-length']);
    if (Number.isFinite(declared) && declared > MAX_UPLOAD_BYTES + 1024 * 1024) {
      res.setHeader('Connection', 'close');
      sendError(res, 413, `The file is larger than ${MAX_UPLOAD_BYTES} bytes.`);
      res.on('finish', () => req.socket.end());
      return;
    }
    const type = String(req.headers['content-type'] || '');
    if (!/^multipart\/form-data\b/i.test(type)) throw new HttpError(415, 'The upload must be multipart/form-data.');
    const fields = {};
    let file = null;
    const tmp = path.join(store.tmpDir, `${crypto.randomUUID()}.part`);
    await new Promise((resolve, reject) => {
      let bb;
      try {
        bb = Busboy({ headers: req.headers, defParamCharset: 'utf8', limits: { files: 1, fields: 20, fieldSize: 64 * 1024, fileSize: MAX_UPLOAD_BYTES } });
      } catch (e) {
        reject(badRequest(`Malformed multipart request: ${e.message}`));
        return;
      }
      let pending = null;
      let failed = null;
      const fail = (err) => { if (!failed) { failed = err; req.unpipe(bb); req.resume(); reject(err); } };
      bb.on('field', (name, value) => { fields[name] = value; });
      bb.on('file', (name, stream, info) => {
        if (name !== 'file') { stream.resume(); return; }
        const out = fs.createWriteStream(tmp);
        let size = 0;
        stream.on('data', (c) => { size += c.length; });
        stream.on('limit', () => fail(new HttpError(413, `The file is larger than ${MAX_UPLOAD_BYTES} bytes.`)));
        // Streaming with back-pressure: the request is read only as fast as the disk takes it.
        pending = new Promise((res2, rej2) => {
          stream.pipe(out);
          out.on('finish', () => { file = { filename: info.filename || 'upload', mime: info.mimeType, size }; res2(); });
          out.on('error', rej2);
        });
      });
      bb.on('error', (e) => fail(badRequest(`Malformed multipart request: ${e.message}`)));
      bb.on('close', () => {
        if (failed) return;
        Promise.resolve(pending).then(resolve, reject);
      });
      req.on('aborted', () => fail(badRequest('The upload was aborted.')));
      req.pipe(bb);
    }).catch((e) => { fs.rmSync(tmp, { force: true }); throw e; });

    if (!file) { fs.rmSync(tmp, { force: true }); throw badRequest('The upload has no file part named "file".'); }
    if (file.size === 0) { fs.rmSync(tmp, { force: true }); throw badRequest('The uploaded file is empty.'); }
    let duration = 0;
    if (fields.duration !== undefined) {
      if (!/^\s*\d+\s*$/.test(fields.duration)) { fs.rmSync(tmp, { force: true }); throw badRequest(`"duration" must be whole seconds, got "${fields.duration}".`); }
      duration = parseInt(fields.duration, 10);
    }
    const id = M.newId();
    const ext = (path.extname(file.filename).toLowerCase().replace(/[^.a-z0-9]/g, '') || '.bin').slice(0, 8);
    const audioFile = `${id}${ext}`;
    fs.renameSync(tmp, store.audioPath(audioFile));
    const info = readWavInfo(store.audioPath(audioFile));
    // The client measures the duration; when it could not (0), take it from the WAV
    // header, or estimate it from the size at a typical compressed bit rate (128 kbit/s).
    if (info) duration = Math.round(info.seconds);
    else if (!duration) duration = Math.max(1, Math.round(file.size / 16000));
    const title = path.basename(file.filename, path.extname(file.filename)) || 'Upload';
    const keepAudio = !/^false$/i.test(fields.audioToCloud || 'true');
    const tId = M.newId();
    S().recordings[id] = {
      id, ownerId: user.id, fileName: title.slice(0, 200), createdUs: M.nowMicros(), audioLength: duration,
      folderId: null, tagIds: [], isLive: false, status: 'processing',
      audio: { file: audioFile, mime: info ? 'audio/wav' : (file.mime || 'application/octet-stream'), name: file.filename, keep: keepAudio },
      liveTokenId: null, engineId: M.newId(),
      transcriptions: [{ id: tId, isTranslation: false, targetLanguage: null, wordCount: 0, status: 'processing', editJson: null }],
      share: null,
    };
    user.usedSeconds = (user.usedSeconds || 0) + duration;
    store.save();
    scheduleTranscription(id);
    sendJson(res, 200, { RecordID: id, Token: S().recordings[id].engineId });
  });

  // --- folders ----------------------------------------------------------------------

  function fileCount(folderId, user) {
    return M.visibleRecordings(S(), user).filter((r) => r.folderId === folderId).length;
  }

  // PascalCase here; the client reads camelCase first and falls back to these.
  api.get('/api/desktop/folders', async (req, res, { user }) => {
    const list = Object.values(S().folders).filter((f) => M.folderVisible(S(), user, f))
      .sort((a, b) => a.position - b.position || a.name.localeCompare(b.name));
    sendJson(res, 200, {
      res: list.map((f) => ({
        RecordID: f.id, Name: f.name, Color: f.color, Position: f.position,
        MasterFolderID: f.masterFolderId || ZERO_GUID, OrganizationID: f.organizationId || ZERO_GUID,
        FileCount: fileCount(f.id, user), CreatedAt: f.createdAt,
      })),
    });
  });

  api.post('/api/desktop/folders/create', async (req, res, { user }) => {
    const body = await readJson(req);
    const name = str(body, 'name', { max: 100 }).trim();
    const color = body.color === undefined || body.color === null ? M.DEFAULT_COLOR : str(body, 'color', { max: 9 });
    if (!/^#?[0-9a-f]{6}$/i.test(color.trim())) throw badRequest(`"color" must be #RRGGBB, got "${color}".`);
    const master = body.masterFolderId ?? body.masterFolderID ?? null;
    let masterFolderId = null;
    if (!isBlankGuid(master)) {
      const parent = S().folders[guid(master, 'masterFolderId')];
      if (!M.folderVisible(S(), user, parent)) throw notFound('The parent folder does not exist.');
      masterFolderId = parent.id;
    }
    const shared = bool(body, 'shared');
    let organizationId = null;
    if (shared) {
      const org = M.orgOf(S(), user);
      if (!org) throw badRequest('Only members of an organisation can create shared folders.');
      organizationId = org.id;
    }
    const mine = Object.values(S().folders).filter((f) => f.ownerId === user.id);
    const id = M.newId();
    S().folders[id] = {
      id, ownerId: user.id, name, color: M.colorOrDefault(color), position: mine.reduce((a, f) => Math.max(a, f.position), 0) + 1,
      masterFolderId, organizationId, createdAt: new Date().toISOString(),
    };
    store.save();
    sendJson(res, 200, { RecordID: id });
  });

  api.post('/api/desktop/folders/move-transcript', async (req, res, { user }) => {
    const body = await readJson(req);
    const tid = guid(body.transcriptId, 'transcriptId');
    const fid = body.folderId === undefined ? undefined : body.folderId;
    if (fid === undefined) throw badRequest('The field "folderId" is required (the all-zero id moves to the root).');
    const { rec } = M.findRecording(S(), user, tid);
    if (isBlankGuid(fid)) {
      rec.folderId = null;
    } else {
      const folder = S().folders[guid(fid, 'folderId')];
      if (!M.folderVisible(S(), user, folder)) throw notFound('The folder does not exist.');
      if (rec.ownerId !== user.id && !folder.organizationId) throw forbidden('Only the owner may file this recording in a private folder.');
      rec.folderId = folder.id;
    }
    store.save();
    sendJson(res, 200, { IsError: false });
  });

  // --- tags (camelCase) ----------------------------------------------------------------

  api.get('/api/desktop/tags', async (req, res, { user }) => {
    const mine = Object.values(S().tags).filter((t) => t.ownerId === user.id)
      .sort((a, b) => a.createdAt.localeCompare(b.createdAt) || a.name.localeCompare(b.name));
    const recs = M.visibleRecordings(S(), user);
    sendJson(res, 200, {
      res: mine.map((t) => ({ recordID: t.id, name: t.name, color: t.color, fileCount: recs.filter((r) => r.tagIds.includes(t.id)).length })),
    });
  });

  api.post('/api/desktop/tags/create', async (req, res, { user }) => {
    const body = await readJson(req);
    const name = str(body, 'name', { max: 40 }).trim();
    const color = body.color === undefined || body.color === null ? M.DEFAULT_COLOR : str(body, 'color', { max: 9 });
    if (!/^#?[0-9a-f]{6}$/i.test(color.trim())) throw badRequest(`"color" must be #RRGGBB, got "${color}".`);
    const dup = Object.values(S().tags).find((t) => t.ownerId === user.id && t.name.toLowerCase() === name.toLowerCase());
    if (dup) throw new HttpError(409, `A tag named "${dup.name}" already exists.`);
    const id = M.newId();
    S().tags[id] = { id, ownerId: user.id, name, color: M.colorOrDefault(color), createdAt: new Date().toISOString() };
    store.save();
    sendJson(res, 200, { recordID: id });
  });

  api.post('/api/desktop/tags/set-for-transcript', async (req, res, { user }) => {
    const body = await readJson(req);
    const tid = guid(body.transcriptId, 'transcriptId');
    const ids = strList(body, 'tagIds', { max: 100 }).map((x) => guid(x, 'tagIds'));
    const { rec } = M.findRecording(S(), user, tid);
    for (const id of ids) {
      const t = S().tags[id];
      if (!t || t.ownerId !== user.id) throw notFound(`No tag with the id ${id}.`);
    }
    rec.tagIds = [...new Set(ids)];
    store.save();
    sendJson(res, 200, { IsError: false });
  });

  // --- share links (camelCase) ---------------------------------------------------------

  function shareAnswer(rec) {
    const s = rec.share;
    if (!s) return { token: null, url: null, canEdit: false, viewCount: 0, lastViewedAt: null };
    return { token: s.token, url: `${ctx.serviceOrigin}/s/${s.token}`, canEdit: !!s.canEdit, viewCount: s.viewCount, lastViewedAt: s.lastViewedAt };
  }

  function shareTarget(user, id, subValue, subName) {
    if (subValue !== user.sub) throw forbidden(`${subName} does not match the signed-in user.`);
    return M.findRecording(S(), user, guid(id, 'recordID'), { byTranscription: true });
  }

  api.get('/api/Transcripts/share/status', async (req, res, { user, url }) => {
    const { rec } = shareTarget(user, url.searchParams.get('recordID'), url.searchParams.get('authID'), 'authID');
    sendJson(res, 200, shareAnswer(rec));
  });

  api.post('/api/Transcripts/share/create', async (req, res, { user }) => {
    const body = await readJson(req);
    const { rec, transcription } = shareTarget(user, body.recordID, body.sub, 'sub');
    const canEdit = body.canEdit === undefined ? false : body.canEdit;
    if (typeof canEdit !== 'boolean') throw badRequest('"canEdit" must be a boolean.');
    if (!rec.share) {
      rec.share = { token: crypto.randomBytes(16).toString('base64url'), transcriptionId: transcription ? transcription.id : null, canEdit, viewCount: 0, lastViewedAt: null };
    } else {
      rec.share.canEdit = canEdit;
    }
    store.save();
    sendJson(res, 200, shareAnswer(rec));
  });

  api.post('/api/Transcripts/share/revoke', async (req, res, { user }) => {
    const body = await readJson(req);
    const { rec } = shareTarget(user, body.recordID, body.sub, 'sub');
    rec.share = null;
    store.save();
    sendJson(res, 200, { IsError: false });
  });

  // --- AI tools -----------------------------------------------------------------------

  function sourceText(user, body) {
    if (body.transcriptionId !== undefined && body.transcriptionId !== null) {
      const { rec, transcription } = M.findRecording(S(), user, guid(body.transcriptionId, 'transcriptionId'), { byTranscription: true });
      const text = transcriptText(rec, transcription);
      if (!text) throw new HttpError(409, 'The transcript is not ready yet.');
      return { text, title: rec.fileName };
    }
    const text = body.text === undefined || body.text === null ? null : str(body, 'text', { max: 5 * 1024 * 1024, required: false });
    if (text && text.trim()) return { text, title: 'Live session' };
    if (typeof body.sonioxId === 'string' && S().liveSessions[body.sonioxId]) {
      const s = S().liveSessions[body.sonioxId];
      if (s.ownerId === user.id && s.text) return { text: s.text, title: 'Live session' };
    }
    throw badRequest('Give a transcriptionId, or the live text (text and sonioxId).');
  }

  api.post('/api/desktop/gpt/artifact', async (req, res, { user }) => {
    const body = await readJson(req);
    const toolKey = str(body, 'toolKey', { max: 100 });
    if (!ai.TOOLS[toolKey]) throw badRequest(`Unknown toolKey "${toolKey}". Known: ${Object.keys(ai.TOOLS).join(', ')}.`);
    let targetLanguage = null;
    if (toolKey === 'translate') {
      targetLanguage = str(body, 'targetLanguage', { max: 20 });
      if (!/^[A-Za-z]{2,3}([-_][A-Za-z0-9]{2,8})*$/.test(targetLanguage)) throw badRequest(`"${targetLanguage}" is not a language code.`);
    }
    const { text, title: sourceTitle } = sourceText(user, body);
    const out = ai.runTool(toolKey, text, { targetLanguage, languageName: LANGUAGE_NAMES[String(targetLanguage).split(/[-_]/)[0].toLowerCase()] || targetLanguage });
    chargeGpt(user, text);
    const resultId = M.newId();
    S().artifacts[resultId] = { id: resultId, ownerId: user.id, title: `${out.title} – ${sourceTitle}`, text: out.text, toolKey, createdAt: new Date().toISOString() };
    // Keep the newest 200 results per sandbox: bounded state.
    const all = Object.values(S().artifacts).sort((a, b) => a.createdAt.localeCompare(b.createdAt));
    for (const a of all.slice(0, Math.max(0, all.length - 200))) delete S().artifacts[a.id];
    store.save();
    sendJson(res, 200, { text: out.text, resultId: out.text ? resultId : null, title: out.title });
  });

  api.post('/api/desktop/gpt/ask', async (req, res, { user }) => {
    const body = await readJson(req);
    const question = str(body, 'question', { max: 2000 });
    const { text } = sourceText(user, body);
    chargeGpt(user, text);
    store.save();
    sendJson(res, 200, { answer: ai.answerQuestion(question, text) });
  });

  api.get('/api/desktop/gpt/artifact/download', async (req, res, { user, url }) => {
    const id = guid(url.searchParams.get('resultId'), 'resultId');
    const a = S().artifacts[id];
    if (!a || a.ownerId !== user.id) throw notFound('No result with that id.');
    const bytes = docs.docx(a.title, ai.docBlocks(a.text));
    sendText(res, 200, bytes, docs.FORMATS.docx.mime, { 'Content-Disposition': docs.contentDisposition(docs.safeFileName(a.title, 'docx')) });
  });

  // This older endpoint signals failures the old way: status 200 with IsError and Error.
  api.post('/api/Gpt/SingleText', async (req, res, { user }) => {
    const body = await readJson(req);
    if (body.subID !== user.sub) throw forbidden('subID does not match the signed-in user.');
    const text = typeof body.text === 'string' ? body.text : '';
    const prompt = typeof body.prompt === 'string' ? body.prompt : '';
    if (!text.trim()) return sendJson(res, 200, { IsError: true, Error: 'There is no text to work with.', Response: null });
    chargeGpt(user, text);
    store.save();
    const response = prompt === 'subject' ? ai.emailSubject(text) : ai.titleFrom(text);
    sendJson(res, 200, { IsError: false, Error: null, Response: response });
  });

  // --- vocabulary ----------------------------------------------------------------------

  api.get('/api/desktop/vocabulary', async (req, res, { user }) => {
    sendJson(res, 200, { words: user.vocabulary.slice() });
  });

  api.post('/api/desktop/vocabulary', async (req, res, { user }) => {
    const body = await readJson(req);
    const words = strList(body, 'words', { max: 1000, itemMax: 200 });
    user.vocabulary = words.map((w) => w.trim()).filter(Boolean);
    store.save();
    sendJson(res, 200, { words: user.vocabulary.slice() });
  });

  // --- organisations ---------------------------------------------------------------------

  const cap = (r) => r[0].toUpperCase() + r.slice(1);

  api.get('/api/desktop/organizations/status', async (req, res, { user }) => {
    const org = M.orgOf(S(), user);
    if (!org) return sendJson(res, 200, { hasOrg: false });
    return sendJson(res, 200, {
      hasOrg: true,
      role: M.roleIn(org, user),
      org: {
        OrganizationID: org.id, OrganizationName: org.name, BillingEmail: org.billingEmail, Address: org.address,
        City: org.city, PostalCode: org.postalCode, TaxID: org.taxId, IdentificationNumber: org.identificationNumber,
        FounderID: org.founderId,
      },
      members: org.members.map((m) => {
        const u = S().users[m.userId];
        return { UserID: m.userId, Email: u ? u.email : null, Name: u ? u.name : null, role: cap(m.role) };
      }),
      pendingInvites: org.invites.map((i) => ({ RecordID: i.id, Email: i.email, CreatedAt: i.createdAt, ExpiresAt: i.expiresAt })),
    });
  });

  function myOrg(user) {
    const org = M.orgOf(S(), user);
    if (!org) throw notFound('You are not a member of an organisation.');
    return { org, role: M.roleIn(org, user) };
  }

  function requireRole(role, allowed, action) {
    if (!allowed.includes(role)) throw forbidden(`Your role (${role}) may not ${action}.`);
  }

  const optText = (body, key, max = 200) => {
    const v = body[key];
    if (v === undefined || v === null) return null;
    if (typeof v !== 'string') throw badRequest(`The field "${key}" must be a text.`);
    if (v.length > max) throw badRequest(`The field "${key}" is longer than ${max} characters.`);
    return v.trim() || null;
  };

  api.post('/api/desktop/organizations/create', async (req, res, { user }) => {
    const body = await readJson(req);
    const name = str(body, 'organizationName', { max: 120 }).trim();
    const billingEmail = optText(body, 'billingEmail');
    if (billingEmail && !EMAIL_RE.test(billingEmail)) throw badRequest(`"${billingEmail}" is not an e-mail address.`);
    if (M.orgOf(S(), user)) throw new HttpError(409, 'You already belong to an organisation.');
    const id = M.newId();
    S().orgs[id] = {
      id, name, billingEmail: billingEmail || user.email, address: null, city: null, postalCode: null, taxId: null,
      identificationNumber: null, founderId: user.id, planName: 'Team trial', capSeconds: 10 * 3600, gptCapTokens: 200000,
      members: [{ userId: user.id, role: 'founder' }], invites: [],
    };
    store.save();
    sendJson(res, 200, { IsError: false, OrganizationID: id });
  });

  api.post('/api/desktop/organizations/update', async (req, res, { user }) => {
    const body = await readJson(req);
    const { org, role } = myOrg(user);
    requireRole(role, ['founder'], 'edit the organisation settings');
    const name = str(body, 'organizationName', { max: 120 }).trim();
    const billingEmail = optText(body, 'billingEmail');
    if (billingEmail && !EMAIL_RE.test(billingEmail)) throw badRequest(`"${billingEmail}" is not an e-mail address.`);
    Object.assign(org, {
      name, billingEmail, address: optText(body, 'address'), city: optText(body, 'city'), postalCode: optText(body, 'postalCode', 20),
      taxId: optText(body, 'taxId', 40), identificationNumber: optText(body, 'identificationNumber', 40),
    });
    store.save();
    sendJson(res, 200, { IsError: false });
  });

  api.post('/api/desktop/organizations/invite', async (req, res, { user }) => {
    const body = await readJson(req);
    const { org, role } = myOrg(user);
    requireRole(role, ['founder', 'admin'], 'invite members');
    const emails = [...new Set(str(body, 'emails', { max: 5000 }).split(/[\s,;]+/).filter(Boolean).map((e) => e.toLowerCase()))];
    const bad = emails.filter((e) => !EMAIL_RE.test(e));
    if (bad.length) throw badRequest(`Not e-mail addresses: ${bad.join(', ')}.`);
    if (!emails.length) throw badRequest('Give at least one e-mail address.');
    const invited = [];
    for (const email of emails) {
      const member = org.members.some((m) => S().users[m.userId] && S().users[m.userId].email.toLowerCase() === email);
      if (member || org.invites.some((i) => i.email.toLowerCase() === email)) continue;
      org.invites.push({ id: M.newId(), email, createdAt: new Date().toISOString(), expiresAt: new Date(Date.now() + 7 * 86400000).toISOString() });
      invited.push(email);
    }
    store.save();
    sendJson(res, 200, { IsError: false, invited });
  });

  function findInvite(org, body) {
    const id = guid(body.inviteId, 'inviteId');
    const inv = org.invites.find((i) => i.id === id);
    if (!inv) throw notFound('No pending invite with that id.');
    return inv;
  }

  api.post('/api/desktop/organizations/cancel-invite', async (req, res, { user }) => {
    const body = await readJson(req);
    const { org, role } = myOrg(user);
    requireRole(role, ['founder', 'admin'], 'cancel invites');
    const inv = findInvite(org, body);
    org.invites = org.invites.filter((i) => i !== inv);
    store.save();
    sendJson(res, 200, { IsError: false });
  });

  api.post('/api/desktop/organizations/resend-invite', async (req, res, { user }) => {
    const body = await readJson(req);
    const { org, role } = myOrg(user);
    requireRole(role, ['founder', 'admin'], 'resend invites');
    const inv = findInvite(org, body);
    inv.createdAt = new Date().toISOString();
    inv.expiresAt = new Date(Date.now() + 7 * 86400000).toISOString();
    store.save();
    sendJson(res, 200, { IsError: false });
  });

  function findMember(org, body) {
    const id = guid(body.memberId, 'memberId');
    const m = org.members.find((x) => x.userId === id);
    if (!m) throw notFound('No member with that id in your organisation.');
    return m;
  }

  api.post('/api/desktop/organizations/promote', async (req, res, { user }) => {
    const body = await readJson(req);
    const { org, role } = myOrg(user);
    requireRole(role, ['founder'], 'promote members');
    const m = findMember(org, body);
    if (m.role !== 'member') throw new HttpError(409, `Only members can be promoted; this one is ${m.role}.`);
    m.role = 'admin';
    store.save();
    sendJson(res, 200, { IsError: false });
  });

  api.post('/api/desktop/organizations/demote', async (req, res, { user }) => {
    const body = await readJson(req);
    const { org, role } = myOrg(user);
    requireRole(role, ['founder'], 'demote admins');
    const m = findMember(org, body);
    if (m.role !== 'admin') throw new HttpError(409, `Only admins can be demoted; this one is ${m.role}.`);
    m.role = 'member';
    store.save();
    sendJson(res, 200, { IsError: false });
  });

  api.post('/api/desktop/organizations/remove-member', async (req, res, { user }) => {
    const body = await readJson(req);
    const { org, role } = myOrg(user);
    requireRole(role, ['founder', 'admin'], 'remove members');
    const m = findMember(org, body);
    if (m.role === 'founder') throw forbidden('The owner cannot be removed.');
    if (m.userId === user.id) throw badRequest('Use "leave" to leave the organisation yourself.');
    org.members = org.members.filter((x) => x !== m);
    store.save();
    sendJson(res, 200, { IsError: false });
  });

  api.post('/api/desktop/organizations/leave', async (req, res, { user }) => {
    await readJson(req);
    const { org, role } = myOrg(user);
    if (role === 'founder') throw forbidden('The owner cannot leave the organisation.');
    org.members = org.members.filter((x) => x.userId !== user.id);
    store.save();
    sendJson(res, 200, { IsError: false });
  });

  // --- public pages: audio, share links, billing ------------------------------------------

  open.get('/media/*', async (req, res, { url }) => {
    const parts = url.pathname.split('/');
    const id = (parts[2] || '').toLowerCase();
    if (id === '$root') return sendError(res, 404, 'No audio is stored for this recording.');
    const exp = +url.searchParams.get('exp');
    const sig = url.searchParams.get('sig') || '';
    if (!exp || exp * 1000 < Date.now() || sig !== mediaSig(id, exp)) return sendError(res, 403, 'The audio link is invalid or has expired.');
    const rec = S().recordings[id];
    if (!rec || !rec.audio) return sendError(res, 404, 'No audio for this recording.');
    const file = store.audioPath(rec.audio.file);
    let size;
    try { size = fs.statSync(file).size; } catch { return sendError(res, 404, 'The audio file is gone.'); }
    const headers = { 'Content-Type': rec.audio.mime || 'application/octet-stream', 'Accept-Ranges': 'bytes', 'Cache-Control': 'private, max-age=3600' };
    const range = /^bytes=(\d*)-(\d*)$/.exec(String(req.headers.range || ''));
    if (range && (range[1] || range[2])) {
      let start = range[1] ? +range[1] : Math.max(0, size - +range[2]);
      let end = range[1] && range[2] ? Math.min(+range[2], size - 1) : size - 1;
      if (start >= size || start > end) {
        res.writeHead(416, { 'Content-Range': `bytes */${size}` });
        return res.end();
      }
      res.writeHead(206, { ...headers, 'Content-Range': `bytes ${start}-${end}/${size}`, 'Content-Length': end - start + 1 });
      if (req.method === 'HEAD') return res.end();
      return fs.createReadStream(file, { start, end }).pipe(res);
    }
    res.writeHead(200, { ...headers, 'Content-Length': size });
    if (req.method === 'HEAD') return res.end();
    return fs.createReadStream(file).pipe(res);
  });

  open.get('/s/*', async (req, res, { url }) => {
    const [, , token, action] = url.pathname.split('/');
    const rec = Object.values(S().recordings).find((r) => r.share && r.share.token === token);
    if (!rec) return sendText(res, 404, '<!DOCTYPE html><title>Link not found</title><p>This share link does not exist or was revoked.</p>', 'text/html; charset=utf-8');
    const t = rec.transcriptions.find((x) => x.id === rec.share.transcriptionId) || rec.transcriptions.find((x) => !x.isTranslation);
    const text = transcriptText(rec, t);
    if (action === 'download') {
      return sendText(res, 200, text, 'text/plain; charset=utf-8', { 'Content-Disposition': docs.contentDisposition(docs.safeFileName(rec.fileName, 'txt')) });
    }
    rec.share.viewCount++;
    rec.share.lastViewedAt = new Date().toISOString();
    store.save();
    const esc = (s) => String(s).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
    return sendText(res, 200, `<!DOCTYPE html><html><head><meta charset="utf-8"><title>${esc(rec.fileName)}</title>
<style>body{font-family:system-ui,sans-serif;max-width:760px;margin:40px auto;padding:0 16px;color:#0f172a;line-height:1.55}p{margin:0 0 14px}</style></head>
<body><h1>${esc(rec.fileName)}</h1><p><a href="/s/${token}/download">Download as text</a></p>
${text.split('\n\n').map((p) => `<p>${esc(p)}</p>`).join('\n')}</body></html>`, 'text/html; charset=utf-8');
  });

  const billingPage = (title) => async (req, res) => sendText(res, 200, `<!DOCTYPE html><html><head><meta charset="utf-8"><title>${title}</title></head><body style="font-family:system-ui,sans-serif;margin:40px"><h1>${title}</h1><p>This is the local sandbox: there is nothing to buy. Plans and minutes are set with the sandbox's admin interface.</p></body></html>`, 'text/html; charset=utf-8');
  open.get('/app/billing', billingPage('Billing'));
  open.get('/app/organization/billing', billingPage('Organization billing'));
  // The desktop host's update feed, and the downloads it names (a page: the sandbox ships no builds).
  open.get('/updates/appcast.xml', async (req, res) => sendText(res, 200, updates.appcast(ctx.serviceOrigin), 'application/rss+xml; charset=utf-8'));
  open.get('/updates/*', async (req, res, { url }) => sendText(res, 200, `<!DOCTYPE html><html><head><meta charset="utf-8"><title>Download</title></head><body style="font-family:system-ui,sans-serif;margin:40px"><h1>${url.pathname.split('/').pop().replace(/[<>&"]/g, '')}</h1><p>This is the local sandbox: there is no build to download.</p></body></html>`, 'text/html; charset=utf-8'));
  open.get('/', async (req, res) => sendJson(res, 200, { service: 'Parlonix sandbox', identity: ctx.identityOrigin, docs: 'sandbox/README.md' }));

  // --- admin (loopback only) ------------------------------------------------------------

  admin.post('/__sandbox/faults', async (req, res) => {
    const body = await readJson(req, { anyType: true });
    const rules = Array.isArray(body.faults) ? body.faults : [body];
    const added = rules.map((r) => faults.add(r));
    sendJson(res, 200, { added: added.map((r) => r.id), faults: faults.list() });
  });
  admin.get('/__sandbox/faults', async (req, res) => sendJson(res, 200, { faults: faults.list(), fired: faults.fired }));
  admin.add('DELETE', '/__sandbox/faults', async (req, res) => { faults.clear(); sendJson(res, 200, { faults: [] }); });

  admin.post('/__sandbox/reset', async (req, res) => {
    for (const t of timers) clearTimeout(t);
    timers.clear();
    peaksCache.clear();
    await ctx.reset();
    ctx.accessNotBefore = 0;
    sendJson(res, 200, { ok: true });
  });

  // Access-token lifetime control for tests of renewal: expire every token issued so far, and/or
  // set the lifetime of the tokens issued from now on.
  admin.post('/__sandbox/tokens/expire', async (req, res) => {
    req.resume();
    ctx.accessNotBefore = Date.now();
    sendJson(res, 200, { expiredBefore: new Date(ctx.accessNotBefore).toISOString() });
  });
  admin.post('/__sandbox/tokens/ttl', async (req, res) => {
    const body = await readJson(req, { anyType: true });
    const v = body.seconds;
    if (!Number.isInteger(v) || v < 1 || v > 365 * 86400) throw badRequest('"seconds" must be an integer from 1 to 31536000.');
    config.accessTtlSeconds = v;
    sendJson(res, 200, { accessTtlSeconds: v });
  });

  function adminUser(body) {
    const u = body.email ? M.userByEmail(S(), body.email) : body.sub ? M.userBySub(S(), body.sub) : null;
    if (!u) throw notFound('Name an existing user by "email" or "sub".');
    return u;
  }

  const numField = (body, key) => {
    const v = body[key];
    if (v === undefined) return undefined;
    if (!Number.isInteger(v) || v < 0) throw badRequest(`"${key}" must be a non-negative integer.`);
    return v;
  };

  // Sets a user's usage this month (and optionally the allowance of the plan the user draws
  // from: the organisation's when the user has one).
  admin.post('/__sandbox/usage', async (req, res) => {
    const body = await readJson(req, { anyType: true });
    const u = adminUser(body);
    const used = numField(body, 'usedSeconds');
    const capS = numField(body, 'capSeconds');
    const gpt = numField(body, 'gptUsedTokens');
    if (used !== undefined) u.usedSeconds = used;
    if (gpt !== undefined) u.gptUsedTokens = gpt;
    if (capS !== undefined) {
      const org = M.orgOf(S(), u);
      if (org) org.capSeconds = capS; else u.plan.capSeconds = capS;
    }
    if (body.exhausted === true) {
      const p = M.pool(S(), u);
      u.usedSeconds += Math.max(0, p.capSeconds - p.usedSeconds);
    }
    store.save();
    sendJson(res, 200, { user: u.email, pool: M.pool(S(), u), exhausted: M.exhausted(S(), u) });
  });

  // The person accepts their pending invitation, as following the invitation mail's link does
  // on the web: they join the inviting organisation as a member and the invitation goes.
  admin.post('/__sandbox/invites/accept', async (req, res) => {
    const body = await readJson(req, { anyType: true });
    const u = adminUser(body);
    const email = u.email.toLowerCase();
    const org = Object.values(S().orgs).find((o) => o.invites.some((i) => i.email.toLowerCase() === email));
    if (!org) throw notFound(`No pending invitation for ${u.email}.`);
    if (M.orgOf(S(), u)) throw new HttpError(409, `${u.email} already belongs to an organisation.`);
    org.invites = org.invites.filter((i) => i.email.toLowerCase() !== email);
    org.members.push({ userId: u.id, role: 'member' });
    store.save();
    sendJson(res, 200, { organization: org.name, members: org.members.length });
  });

  // Mints tokens for a user without the browser flow, for client tests that are not about
  // sign-in.
  admin.post('/__sandbox/token', async (req, res) => {
    const body = await readJson(req, { anyType: true });
    const u = adminUser(body);
    sendJson(res, 200, ctx.idp.mintTokens(u));
  });

  admin.get('/__sandbox/state', async (req, res) => {
    const s = S();
    sendJson(res, 200, {
      serviceOrigin: ctx.serviceOrigin,
      identityOrigin: ctx.identityOrigin,
      config: { clientId: config.clientId, audience: config.audience, transcribeDelayMs: config.transcribeDelayMs, dataDir: store.dir, recognizer: ctx.recognizer ? 'pocketsphinx' : 'generator', recognizerDescription: ctx.recognizerDescription },
      memory: process.memoryUsage(),
      users: Object.values(s.users).map((u) => ({ id: u.id, sub: u.sub, email: u.email, name: u.name, usedSeconds: u.usedSeconds, vocabulary: u.vocabulary.length, pool: M.pool(s, u), exhausted: M.exhausted(s, u) })),
      orgs: Object.values(s.orgs).map((o) => ({ id: o.id, name: o.name, members: o.members, invites: o.invites.length })),
      recordings: Object.values(s.recordings).sort((a, b) => b.createdUs - a.createdUs).map((r) => ({
        id: r.id, owner: s.users[r.ownerId] ? s.users[r.ownerId].email : null, fileName: r.fileName, createdAt: M.isoMicros(r.createdUs),
        audioLength: r.audioLength, status: r.status, isLive: r.isLive, hasAudio: !!r.audio, folderId: r.folderId, tagIds: r.tagIds,
        transcriptions: r.transcriptions.map((t) => ({ id: t.id, isTranslation: t.isTranslation, targetLanguage: t.targetLanguage, status: t.status, wordCount: t.wordCount, edited: !!t.editJson })),
      })),
      folders: Object.keys(s.folders).length,
      tags: Object.keys(s.tags).length,
      liveSessions: ctx.live ? ctx.live.sessions() : [],
      liveRecent: ctx.live ? ctx.live.recent() : [],
      faults: faults.list(),
    });
  });

  // --- dispatch ----------------------------------------------------------------------------

  async function handle(req, res) {
    const url = parseUrl(req);
    const p = url.pathname;
    try {
      if (p.toLowerCase().startsWith('/__sandbox/')) {
        if (!isLoopbackAddress(req.socket.remoteAddress)) return sendError(res, 403, 'The admin interface answers loopback callers only.');
        const { route, allowed } = admin.match(req.method, p);
        if (!route) return allowed ? sendError(res, 405, `Use ${allowed.join(' or ')}.`) : sendError(res, 404, `No admin endpoint ${p}.`);
        return await route.handler(req, res, { url });
      }
      const fault = faults.take(req.method, p);
      if (fault && await applyHttpFault(fault, res)) { req.resume(); return undefined; }
      M.rollMonth(S());
      const a = api.match(req.method, p);
      if (a.route) {
        const user = authenticate(req, null);
        if (M.exhausted(S(), user)) {
          req.resume();
          return sendError(res, 402, OUT_OF_MINUTES);
        }
        return await a.route.handler(req, res, { user, url });
      }
      const o = open.match(req.method, p);
      if (o.route) return await o.route.handler(req, res, { url });
      const allowed = a.allowed || o.allowed;
      if (allowed) return sendError(res, 405, `${req.method} is not allowed on ${p}; use ${allowed.join(' or ')}.`);
      return sendError(res, 404, `No endpoint ${req.method} ${p}.`);
    } catch (e) {
      req.resume();
      if (e instanceof HttpError) return sendError(res, e.status, e.message);
      ctx.log(`service error on ${req.method} ${p}: ${e && e.stack ? e.stack : e}`);
      return sendError(res, 500, 'Internal error in the sandbox; see its console.');
    }
  }

  function close() {
    for (const t of timers) clearTimeout(t);
    timers.clear();
  }

  return { handle, authenticate, close, transcriptText, mediaUrl, resume: scheduleTranscription, OUT_OF_MINUTES };
}

module.exports = { createService, LANGUAGE_NAMES };
