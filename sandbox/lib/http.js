'use strict';
// Small HTTP helpers shared by the service and the identity provider: answering JSON and
// errors, reading bounded bodies, and a tiny router. Every failure a handler throws as
// HttpError becomes a 4xx/5xx answer carrying an `Error` text; anything else is a 500 with
// the same shape, so a bad request never takes the process down.

const { URL } = require('node:url');

class HttpError extends Error {
  constructor(status, message, extra) {
    super(message);
    this.status = status;
    this.extra = extra || null;
  }
}

const badRequest = (msg) => new HttpError(400, msg);
const notFound = (msg) => new HttpError(404, msg || 'Not found.');
const forbidden = (msg) => new HttpError(403, msg || 'Forbidden.');

function sendJson(res, status, value, headers) {
  if (res.headersSent || res.writableEnded) return;
  const body = Buffer.from(JSON.stringify(value), 'utf8');
  res.writeHead(status, {
    'Content-Type': 'application/json; charset=utf-8',
    'Content-Length': body.length,
    'Cache-Control': 'no-store',
    ...headers,
  });
  res.end(body);
}

function sendText(res, status, text, contentType, headers) {
  if (res.headersSent || res.writableEnded) return;
  const body = Buffer.isBuffer(text) ? text : Buffer.from(String(text), 'utf8');
  res.writeHead(status, {
    'Content-Type': contentType || 'text/plain; charset=utf-8',
    'Content-Length': body.length,
    'Cache-Control': 'no-store',
    ...headers,
  });
  res.end(body);
}

function sendError(res, status, message, extra) {
  sendJson(res, status, { Error: message, IsError: true, ...(extra || {}) });
}

// Reads the whole body of a small request (JSON or form). Large bodies are refused rather
// than buffered: only the multipart upload may be big, and it streams to disk instead.
function readBody(req, limit = 8 * 1024 * 1024) {
  return new Promise((resolve, reject) => {
    const chunks = [];
    let size = 0;
    let failed = false;
    req.on('data', (c) => {
      if (failed) return;
      size += c.length;
      if (size > limit) {
        failed = true;
        reject(new HttpError(413, `Request body larger than ${limit} bytes.`));
        req.resume();
        return;
      }
      chunks.push(c);
    });
    req.on('end', () => { if (!failed) resolve(Buffer.concat(chunks)); });
    req.on('error', (e) => { if (!failed) { failed = true; reject(e); } });
  });
}

// `anyType` accepts bodies sent without a JSON content type (the admin interface, which
// people call with plain curl -d).
async function readJson(req, { anyType = false } = {}) {
  const type = String(req.headers['content-type'] || '');
  const raw = await readBody(req);
  if (!anyType && type && !/^application\/(.+\+)?json\b/i.test(type)) {
    throw new HttpError(415, `Expected a JSON body (Content-Type application/json), got "${type}".`);
  }
  const text = raw.toString('utf8').trim();
  if (!text) throw badRequest('The request body is empty; a JSON object was expected.');
  let value;
  try {
    value = JSON.parse(text);
  } catch (e) {
    throw badRequest(`The request body is not valid JSON: ${e.message}`);
  }
  if (value === null || typeof value !== 'object' || Array.isArray(value)) {
    throw badRequest('The request body must be a JSON object.');
  }
  return value;
}

async function readForm(req) {
  const type = String(req.headers['content-type'] || '');
  const raw = await readBody(req);
  if (!/^application\/x-www-form-urlencoded\b/i.test(type)) {
    throw new HttpError(415, `Expected a form-encoded body, got "${type || 'none'}".`);
  }
  return Object.fromEntries(new URLSearchParams(raw.toString('utf8')));
}

// Field checks for JSON bodies. They name the offending field so that a client developer
// reading the answer knows what to fix.
function str(body, key, { required = true, max = 10000, allowEmpty = false } = {}) {
  const v = body[key];
  if (v === undefined || v === null) {
    if (required) throw badRequest(`The field "${key}" is required.`);
    return null;
  }
  if (typeof v !== 'string') throw badRequest(`The field "${key}" must be a text.`);
  if (!allowEmpty && required && v.trim() === '') throw badRequest(`The field "${key}" must not be empty.`);
  if (v.length > max) throw badRequest(`The field "${key}" is longer than ${max} characters.`);
  return v;
}

function strList(body, key, { max = 1000, itemMax = 1000 } = {}) {
  const v = body[key];
  if (!Array.isArray(v)) throw badRequest(`The field "${key}" must be an array of texts.`);
  if (v.length > max) throw badRequest(`The field "${key}" holds more than ${max} entries.`);
  for (const x of v) {
    if (typeof x !== 'string') throw badRequest(`Every entry of "${key}" must be a text.`);
    if (x.length > itemMax) throw badRequest(`An entry of "${key}" is longer than ${itemMax} characters.`);
  }
  return v;
}

function bool(body, key, dflt = false) {
  const v = body[key];
  if (v === undefined || v === null) return dflt;
  if (typeof v === 'boolean') return v;
  if (typeof v === 'string' && /^(true|false)$/i.test(v)) return v.toLowerCase() === 'true';
  throw badRequest(`The field "${key}" must be a boolean.`);
}

const GUID_RE = /^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$/i;
const ZERO_GUID = '00000000-0000-0000-0000-000000000000';

function guid(value, name) {
  if (typeof value !== 'string' || !GUID_RE.test(value)) {
    throw badRequest(`"${name}" must be an identifier (GUID), got ${JSON.stringify(value === undefined ? null : value)}.`);
  }
  return value.toLowerCase();
}

function isBlankGuid(v) {
  return v === undefined || v === null || v === '' || v === ZERO_GUID;
}

class Router {
  constructor() { this.routes = []; }
  add(method, path, handler) { this.routes.push({ method, path, handler }); return this; }
  get(p, h) { return this.add('GET', p, h); }
  post(p, h) { return this.add('POST', p, h); }
  // Exact paths, or a trailing "*" for a prefix. Paths compare case-insensitively, like the
  // service the client was written against (it mixes /api/Users and /api/desktop/...).
  match(method, path) {
    const lower = path.toLowerCase();
    let allowed = null;
    for (const r of this.routes) {
      const rp = r.path.toLowerCase();
      const hit = rp.endsWith('*') ? lower.startsWith(rp.slice(0, -1)) : lower === rp;
      if (!hit) continue;
      if (r.method === method || (method === 'HEAD' && r.method === 'GET')) return { route: r };
      allowed = allowed || [];
      allowed.push(r.method);
    }
    return { allowed };
  }
}

function parseUrl(req) {
  return new URL(req.url, 'http://sandbox.invalid');
}

function isLoopbackAddress(addr) {
  if (!addr) return false;
  const a = addr.replace(/^::ffff:/, '');
  return a === '::1' || /^127\./.test(a);
}

module.exports = {
  HttpError, badRequest, notFound, forbidden,
  sendJson, sendText, sendError, readBody, readJson, readForm,
  str, strList, bool, guid, isBlankGuid, GUID_RE, ZERO_GUID,
  Router, parseUrl, isLoopbackAddress,
};
