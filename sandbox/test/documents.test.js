'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const zlib = require('node:zlib');
const { startSandbox, signIn, client } = require('./helpers');

// Reads the entries of a ZIP file through its central directory and inflates them.
function unzip(buf) {
  const end = buf.lastIndexOf(Buffer.from([0x50, 0x4b, 0x05, 0x06]));
  assert.ok(end >= 0, 'has an end-of-central-directory record');
  const count = buf.readUInt16LE(end + 10);
  let p = buf.readUInt32LE(end + 16);
  const entries = {};
  for (let i = 0; i < count; i++) {
    assert.equal(buf.readUInt32LE(p), 0x02014b50);
    const method = buf.readUInt16LE(p + 10);
    const csize = buf.readUInt32LE(p + 20);
    const usize = buf.readUInt32LE(p + 24);
    const nlen = buf.readUInt16LE(p + 28);
    const xlen = buf.readUInt16LE(p + 30);
    const clen = buf.readUInt16LE(p + 32);
    const local = buf.readUInt32LE(p + 42);
    const name = buf.toString('utf8', p + 46, p + 46 + nlen);
    const dataAt = local + 30 + buf.readUInt16LE(local + 26) + buf.readUInt16LE(local + 28);
    const raw = buf.subarray(dataAt, dataAt + csize);
    const data = method === 8 ? zlib.inflateRawSync(raw) : raw;
    assert.equal(data.length, usize, name);
    entries[name] = data.toString('utf8');
    p += 46 + nlen + xlen + clen;
  }
  return entries;
}

const fileNameOf = (h) => /filename="?([^"]+)"?/.exec(h.get('content-disposition') || '')[1];

test('documents', async (t) => {
  const sb = await startSandbox();
  t.after(() => sb.stop());
  const api = client(sb, (await signIn(sb, 'ada@parlonix.test')).access_token);
  const rec = (await api.get('/api/desktop/transcripts')).json.res.find((r) => r.fileName === 'Customer interview #4');
  const detail = (await api.get(`/api/desktop/transcripts/single?recordID=${rec.recordID}`)).json.res;
  const tId = detail.Transcriptions[0].RecordID;

  await t.test('export in seven formats, named by content-disposition, reflecting the saved edit', async () => {
    const edit = { segments: [{ id: 'seg-0', speaker: 'Jelena', language: 'en', start: 0.0, end: 2.0, text: '', tokens: [{ id: 'seg-0-0', idx: 0, t: 'Edited', s: 0.0, e: 1.0 }, { id: 'seg-0-1', idx: 1, t: 'words.', s: 1.0, e: 2.0 }] }] };
    const saved = await api.post('/api/desktop/transcripts/save-edit', { transcriptionId: tId, editJson: JSON.stringify(edit) });
    assert.equal(saved.status, 200, saved.text);
    const expectText = { txt: 'Jelena: Edited words.', srt: '00:00:00,000 --> 00:00:02,000', vtt: 'WEBVTT', csv: '"Jelena","Edited"', html: '<strong>Jelena</strong>', json: '"Edited"' };
    for (const format of ['docx', 'txt', 'srt', 'vtt', 'csv', 'json', 'html']) {
      const r = await api.get(`/api/desktop/transcripts/export?recordID=${rec.recordID}&transcriptionId=${tId}&format=${format}`);
      assert.equal(r.status, 200, `${format}: ${r.text.slice(0, 200)}`);
      assert.equal(fileNameOf(r.headers), `Customer interview #4.${format}`);
      const content = format === 'docx' ? unzip(r.buf)['word/document.xml'] : r.text;
      assert.ok(content.includes(expectText[format] || 'Edited words.'), `${format}: ${content.slice(0, 300)}`);
    }
  });

  await t.test('AI results are extractive, and download as Word documents', async () => {
    const tools = ['meeting_notes', 'meeting_action_items', 'meeting_decisions', 'meeting_open_questions', 'meeting_risks', 'meeting_by_person', 'meeting_email', 'meeting_next_meeting', 'meeting_report', 'meeting_keypoints', 'meeting_fix_transcript'];
    const big = (await api.get('/api/desktop/transcripts')).json.res.find((r) => r.fileName === 'Sprint retrospective');
    const bigT = (await api.get(`/api/desktop/transcripts/single?recordID=${big.recordID}`)).json.res.Transcriptions[0].RecordID;
    for (const toolKey of tools) {
      const r = await api.post('/api/desktop/gpt/artifact', { transcriptionId: bigT, toolKey });
      assert.equal(r.status, 200, `${toolKey}: ${r.text}`);
      assert.ok(r.json.text.trim().length > 20, toolKey);
      assert.match(r.json.text, /stand-in/i, `${toolKey} says it is a stand-in`);
      const again = await api.post('/api/desktop/gpt/artifact', { transcriptionId: bigT, toolKey });
      assert.equal(again.json.text, r.json.text, `${toolKey} is deterministic`);
    }
    const tr = await api.post('/api/desktop/gpt/artifact', { transcriptionId: bigT, toolKey: 'translate', targetLanguage: 'de' });
    const doc = await api.get(`/api/desktop/gpt/artifact/download?resultId=${tr.json.resultId}`);
    assert.equal(doc.status, 200);
    assert.match(fileNameOf(doc.headers), /\.docx$/);
    const parts = unzip(doc.buf);
    for (const part of ['[Content_Types].xml', '_rels/.rels', 'word/document.xml']) assert.ok(parts[part], part);
    assert.match(parts['word/document.xml'], /<w:document[\s\S]*<w:t xml:space="preserve">/);

    const ask = await api.post('/api/desktop/gpt/ask', { transcriptionId: bigT, question: 'What about the budget?' });
    assert.equal(typeof ask.json.answer, 'string');
    const subject = await api.post('/api/Gpt/SingleText', { subID: 'sandbox|ada', text: 'We decided to ship the release on Friday.', prompt: 'subject' });
    assert.ok(subject.json.Response.length > 0);
    const empty = await api.post('/api/Gpt/SingleText', { subID: 'sandbox|ada', text: ' ', prompt: 'subject' });
    assert.equal(empty.status, 200);
    assert.equal(empty.json.IsError, true);
  });
});
