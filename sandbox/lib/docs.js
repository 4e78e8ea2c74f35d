'use strict';
// Server-side documents: transcript exports in seven formats and Word (.docx) files for
// the AI results. The Word files are real Office Open XML packages (deflated ZIP with
// content types, relationships, styles and core properties), so word processors open them.

const zlib = require('node:zlib');

// --- ZIP --------------------------------------------------------------------------------

const CRC_TABLE = (() => {
  const t = new Uint32Array(256);
  for (let n = 0; n < 256; n++) {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    t[n] = c >>> 0;
  }
  return t;
})();

function crc32(buf) {
  let c = 0xffffffff;
  for (let i = 0; i < buf.length; i++) c = CRC_TABLE[(c ^ buf[i]) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

function zip(entries) {
  const locals = [];
  const centrals = [];
  let offset = 0;
  // DOS date 1980-01-01 00:00: fixed, so the same content gives the same bytes.
  const dosTime = 0;
  const dosDate = (0 << 9) | (1 << 5) | 1;
  for (const { name, data } of entries) {
    const nameBuf = Buffer.from(name, 'utf8');
    const raw = Buffer.isBuffer(data) ? data : Buffer.from(data, 'utf8');
    const deflated = zlib.deflateRawSync(raw);
    const crc = crc32(raw);
    const local = Buffer.alloc(30);
    local.writeUInt32LE(0x04034b50, 0);
    local.writeUInt16LE(20, 4);
    local.writeUInt16LE(0x0800, 6); // names are UTF-8
    local.writeUInt16LE(8, 8);
    local.writeUInt16LE(dosTime, 10);
    local.writeUInt16LE(dosDate, 12);
    local.writeUInt32LE(crc, 14);
    local.writeUInt32LE(deflated.length, 18);
    local.writeUInt32LE(raw.length, 22);
    local.writeUInt16LE(nameBuf.length, 26);
    local.writeUInt16LE(0, 28);
    locals.push(local, nameBuf, deflated);
    const central = Buffer.alloc(46);
    central.writeUInt32LE(0x02014b50, 0);
    central.writeUInt16LE(20, 4);
    central.writeUInt16LE(20, 6);
    central.writeUInt16LE(0x0800, 8);
    central.writeUInt16LE(8, 10);
    central.writeUInt16LE(dosTime, 12);
    central.writeUInt16LE(dosDate, 14);
    central.writeUInt32LE(crc, 16);
    central.writeUInt32LE(deflated.length, 20);
    central.writeUInt32LE(raw.length, 24);
    central.writeUInt16LE(nameBuf.length, 28);
    central.writeUInt32LE(offset, 42);
    centrals.push(central, nameBuf);
    offset += 30 + nameBuf.length + deflated.length;
  }
  const centralBuf = Buffer.concat(centrals);
  const end = Buffer.alloc(22);
  end.writeUInt32LE(0x06054b50, 0);
  end.writeUInt16LE(entries.length, 8);
  end.writeUInt16LE(entries.length, 10);
  end.writeUInt32LE(centralBuf.length, 12);
  end.writeUInt32LE(offset, 16);
  return Buffer.concat([...locals, centralBuf, end]);
}

// --- Word ---------------------------------------------------------------------------------

const xmlEsc = (s) => String(s).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;')
  // Characters XML 1.0 cannot carry at all.
  // eslint-disable-next-line no-control-regex
  .replace(/[\u0000-\u0008\u000b\u000c\u000e-\u001f]/g, '');

// blocks: [{ kind: 'title'|'heading'|'para'|'bullet', text, label? }]
function docx(title, blocks) {
  const para = (b) => {
    const style = { title: 'Title', heading: 'Heading1', bullet: 'ListBullet' }[b.kind];
    const pPr = style ? `<w:pPr><w:pStyle w:val="${style}"/></w:pPr>` : '';
    const label = b.label ? `<w:r><w:rPr><w:b/></w:rPr><w:t xml:space="preserve">${xmlEsc(b.label)}: </w:t></w:r>` : '';
    const text = b.kind === 'bullet' ? `• ${b.text}` : b.text;
    return `<w:p>${pPr}${label}<w:r><w:t xml:space="preserve">${xmlEsc(text)}</w:t></w:r></w:p>`;
  };
  const W = 'http://schemas.openxmlformats.org/wordprocessingml/2006/main';
  const document = `<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:document xmlns:w="${W}"><w:body>${[{ kind: 'title', text: title }, ...blocks].map(para).join('')}<w:sectPr><w:pgSz w:w="11906" w:h="16838"/><w:pgMar w:top="1440" w:right="1440" w:bottom="1440" w:left="1440" w:header="708" w:footer="708" w:gutter="0"/></w:sectPr></w:body></w:document>`;
  const styles = `<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:styles xmlns:w="${W}">
<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:ascii="Calibri" w:hAnsi="Calibri" w:cs="Calibri"/><w:sz w:val="22"/></w:rPr></w:rPrDefault><w:pPrDefault><w:pPr><w:spacing w:after="120"/></w:pPr></w:pPrDefault></w:docDefaults>
<w:style w:type="paragraph" w:default="1" w:styleId="Normal"><w:name w:val="Normal"/></w:style>
<w:style w:type="paragraph" w:styleId="Title"><w:name w:val="Title"/><w:basedOn w:val="Normal"/><w:rPr><w:b/><w:sz w:val="40"/></w:rPr></w:style>
<w:style w:type="paragraph" w:styleId="Heading1"><w:name w:val="heading 1"/><w:basedOn w:val="Normal"/><w:pPr><w:spacing w:before="240"/></w:pPr><w:rPr><w:b/><w:sz w:val="28"/></w:rPr></w:style>
<w:style w:type="paragraph" w:styleId="ListBullet"><w:name w:val="List Bullet"/><w:basedOn w:val="Normal"/><w:pPr><w:ind w:left="360"/></w:pPr></w:style>
</w:styles>`;
  const now = new Date().toISOString().replace(/\.\d+Z$/, 'Z');
  const core = `<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<cp:coreProperties xmlns:cp="http://schemas.openxmlformats.org/package/2006/metadata/core-properties" xmlns:dc="http://purl.org/dc/elements/1.1/" xmlns:dcterms="http://purl.org/dc/terms/" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"><dc:title>${xmlEsc(title)}</dc:title><dc:creator>Parlonix sandbox</dc:creator><dcterms:created xsi:type="dcterms:W3CDTF">${now}</dcterms:created></cp:coreProperties>`;
  const types = `<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/><Default Extension="xml" ContentType="application/xml"/><Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/><Override PartName="/word/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml"/><Override PartName="/docProps/core.xml" ContentType="application/vnd.openxmlformats-package.core-properties+xml"/></Types>`;
  const rels = `<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/><Relationship Id="rId2" Type="http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties" Target="docProps/core.xml"/></Relationships>`;
  const docRels = `<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/></Relationships>`;
  return zip([
    { name: '[Content_Types].xml', data: types },
    { name: '_rels/.rels', data: rels },
    { name: 'word/document.xml', data: document },
    { name: 'word/styles.xml', data: styles },
    { name: 'word/_rels/document.xml.rels', data: docRels },
    { name: 'docProps/core.xml', data: core },
  ]);
}

// --- transcript segments -------------------------------------------------------------------
// Exports work on speaker segments of words, built either from a saved edit document or
// from the recognition result's tokens.

function segmentsFromResult(result) {
  const toks = result && Array.isArray(result.tokens) ? result.tokens : [];
  const segs = [];
  let cur = null;
  for (const t of toks) {
    const text = t && t.text != null ? String(t.text) : '';
    if (!text.trim() || /^<.+>$/.test(text.trim())) continue;
    const spk = t.speaker == null ? '' : String(t.speaker);
    const startsWord = /^\s/.test(text);
    const s = Number(t.start_ms) / 1000 || 0;
    const e = Number(t.end_ms) / 1000 || s;
    if (!cur || (spk !== cur.speaker && (startsWord || !cur.words.length))) {
      cur = { speaker: spk, words: [] };
      segs.push(cur);
    }
    const last = cur.words[cur.words.length - 1];
    if (last && !startsWord) { last.t += text.trim(); last.e = e; } else cur.words.push({ t: text.trim(), s, e });
  }
  return segs;
}

function segmentsFromEdit(editJson) {
  let doc;
  try { doc = JSON.parse(editJson); } catch { return null; }
  if (!doc || typeof doc !== 'object') return null;
  const rawSegs = Array.isArray(doc.segments) ? doc.segments : Array.isArray(doc.Segments) ? doc.Segments : (Array.isArray(doc.tokens) ? [doc] : null);
  if (!rawSegs) return null;
  const num = (v) => (typeof v === 'number' ? v : parseFloat(v) || 0);
  const segs = rawSegs.filter((s) => s && typeof s === 'object').map((s) => ({
    speaker: String(s.speaker ?? s.Speaker ?? ''),
    words: (Array.isArray(s.tokens) ? s.tokens : Array.isArray(s.Tokens) ? s.Tokens : [])
      .filter((t) => t && typeof t === 'object')
      .map((t) => ({ t: String(t.t ?? t.T ?? '').trim(), s: num(t.s ?? t.S), e: num(t.e ?? t.E) }))
      .filter((w) => w.t),
  }));
  return segs.some((s) => s.words.length) ? segs : null;
}

const label = (speaker) => (speaker === '' ? '' : /^[+-]?\d+$/.test(speaker) ? `Speaker ${speaker}` : speaker);
const joinWords = (words) => words.map((w) => w.t).join(' ');

function stamp(sec, sep) {
  const ms = Math.max(0, Math.round(sec * 1000));
  const h = Math.floor(ms / 3600000);
  const m = Math.floor(ms / 60000) % 60;
  const s = Math.floor(ms / 1000) % 60;
  return `${String(h).padStart(2, '0')}:${String(m).padStart(2, '0')}:${String(s).padStart(2, '0')}${sep}${String(ms % 1000).padStart(3, '0')}`;
}

function cues(segs) {
  const out = [];
  for (const seg of segs) {
    let buf = [];
    const flush = () => {
      if (buf.length) {
        const start = buf[0].s;
        let end = buf[buf.length - 1].e;
        if (end <= start) end = start + 1.5;
        out.push({ start, end, text: joinWords(buf) });
      }
      buf = [];
    };
    for (const w of seg.words) {
      buf.push(w);
      if (buf.length >= 10 || /[.?!]$/.test(w.t)) flush();
    }
    flush();
  }
  return out;
}

const FORMATS = {
  txt: { mime: 'text/plain; charset=utf-8' },
  html: { mime: 'text/html; charset=utf-8' },
  csv: { mime: 'text/csv; charset=utf-8' },
  json: { mime: 'application/json; charset=utf-8' },
  srt: { mime: 'application/x-subrip; charset=utf-8' },
  vtt: { mime: 'text/vtt; charset=utf-8' },
  docx: { mime: 'application/vnd.openxmlformats-officedocument.wordprocessingml.document' },
};

function renderExport(format, title, segs) {
  const lines = segs.filter((s) => s.words.length).map((s) => ({ who: label(s.speaker), text: joinWords(s.words), s }));
  switch (format) {
    case 'txt':
      return Buffer.from(lines.map((l) => (l.who ? `${l.who}: ${l.text}` : l.text)).join('\n\n'), 'utf8');
    case 'html': {
      const e = (x) => xmlEsc(x);
      return Buffer.from(`<!DOCTYPE html>\n<html><head><meta charset="utf-8"><title>${e(title)}</title></head><body>\n<h1>${e(title)}</h1>\n${lines.map((l) => `<p>${l.who ? `<strong>${e(l.who)}</strong>: ` : ''}${e(l.text)}</p>`).join('\n')}\n</body></html>\n`, 'utf8');
    }
    case 'csv': {
      const q = (x) => `"${String(x).replace(/"/g, '""')}"`;
      const rows = ['start_ms,end_ms,speaker,text'];
      for (const s of segs) for (const w of s.words) rows.push(`${Math.round(w.s * 1000)},${Math.round(w.e * 1000)},${q(s.speaker)},${q(w.t)}`);
      return Buffer.from(`${rows.join('\n')}\n`, 'utf8');
    }
    case 'json':
      return Buffer.from(JSON.stringify({
        title,
        segments: segs.map((s) => ({ speaker: s.speaker, start: s.words.length ? s.words[0].s : 0, end: s.words.length ? s.words[s.words.length - 1].e : 0, text: joinWords(s.words), words: s.words })),
      }, null, 2), 'utf8');
    case 'srt':
      return Buffer.from(cues(segs).map((c, i) => `${i + 1}\n${stamp(c.start, ',')} --> ${stamp(c.end, ',')}\n${c.text}\n`).join('\n'), 'utf8');
    case 'vtt':
      return Buffer.from(`WEBVTT\n\n${cues(segs).map((c) => `${stamp(c.start, '.')} --> ${stamp(c.end, '.')}\n${c.text}\n`).join('\n')}`, 'utf8');
    case 'docx':
      return docx(title, lines.map((l) => ({ kind: 'para', label: l.who || null, text: l.text })));
    default:
      return null;
  }
}

// A file name that survives every file system and a quoted content-disposition header.
function safeFileName(title, ext) {
  const base = String(title || '').replace(/[<>:"/\\|?*\u0000-\u001f]/g, '_').trim() || 'transcript';
  return `${base}.${ext}`;
}

// "attachment; filename=..." with an ASCII fallback and the exact UTF-8 name for clients
// that read filename*.
function contentDisposition(name) {
  const ascii = name.replace(/[^\x20-\x7e]/g, '_').replace(/"/g, '_');
  return `attachment; filename="${ascii}"; filename*=UTF-8''${encodeURIComponent(name)}`;
}

module.exports = { zip, crc32, docx, renderExport, segmentsFromResult, segmentsFromEdit, FORMATS, safeFileName, contentDisposition, label, joinWords };
