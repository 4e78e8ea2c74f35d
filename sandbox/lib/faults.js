'use strict';
// Fault injection for client tests. A rule names a path (exact, case-insensitive, or a
// prefix ending in "*") and what to do with the next `count` requests to it: answer with
// a status and/or a raw body (which may be malformed on purpose), answer late, or, for the
// live WebSocket, drop the connection mid-session, send an engine error, or close the socket
// with a code and reason ("close": `status` is the close code, `body` the reason, both optional). Rules live in
// memory only: a restart or a reset clears them.

const { badRequest } = require('./http');

class Faults {
  constructor() {
    this.rules = [];
    this.nextId = 1;
    this.fired = [];
  }

  add(input) {
    if (!input || typeof input !== 'object' || Array.isArray(input)) throw badRequest('A fault must be a JSON object.');
    const { path, status, body, contentType, delayMs, count, ws, method, afterMs, afterBytes, headers, resItem, resBytes, padBytes, holdOpenMs } = input;
    if (typeof path !== 'string' || !path.startsWith('/')) throw badRequest('"path" must be a path starting with "/", optionally ending in "*".');
    if (status !== undefined && ws !== 'close' && !(Number.isInteger(status) && status >= 100 && status <= 599)) throw badRequest('"status" must be an HTTP status code (100-599).');
    if (body !== undefined && typeof body !== 'string') throw badRequest('"body" must be a text (sent raw, so it may be malformed JSON).');
    if (contentType !== undefined && typeof contentType !== 'string') throw badRequest('"contentType" must be a text.');
    if (delayMs !== undefined && !(Number.isInteger(delayMs) && delayMs >= 0 && delayMs <= 600000)) throw badRequest('"delayMs" must be an integer from 0 to 600000.');
    if (count !== undefined && !(Number.isInteger(count) && (count >= 1 || count === -1))) throw badRequest('"count" must be a positive integer, or -1 for every request until cleared.');
    if (ws !== undefined && ws !== 'drop' && ws !== 'engine-error' && ws !== 'close' && ws !== 'late-final') throw badRequest('"ws" must be "drop", "engine-error", "close" or "late-final".');
    if (ws === 'close' && status !== undefined && !(Number.isInteger(status) && (status === 1000 || (status >= 3000 && status <= 4999)))) throw badRequest('A "close" fault\'s "status" is its close code: 1000 or 3000-4999.');
    if (ws === 'close' && body !== undefined && Buffer.byteLength(body) > 123) throw badRequest('A close reason holds at most 123 bytes.');
    if (method !== undefined && typeof method !== 'string') throw badRequest('"method" must be a text such as "GET".');
    if (afterMs !== undefined && !(Number.isInteger(afterMs) && afterMs >= 0)) throw badRequest('"afterMs" must be a non-negative integer.');
    if (afterBytes !== undefined && !(Number.isInteger(afterBytes) && afterBytes >= 0)) throw badRequest('"afterBytes" must be a non-negative integer.');
    if (holdOpenMs !== undefined && !(Number.isInteger(holdOpenMs) && holdOpenMs >= 0 && holdOpenMs <= 600000)) throw badRequest('"holdOpenMs" must be an integer from 0 to 600000.');
    if (headers !== undefined && (typeof headers !== 'object' || headers === null || Array.isArray(headers))) throw badRequest('"headers" must be an object of header names to texts.');
    const MAX_BIG = 512 * 1024 * 1024;
    if (resItem !== undefined && typeof resItem !== 'string') throw badRequest('"resItem" must be the JSON text of one list element ("{i}" counts up).');
    if (resBytes !== undefined && !(Number.isInteger(resBytes) && resBytes >= 0 && resBytes <= MAX_BIG)) throw badRequest(`"resBytes" must be an integer from 0 to ${MAX_BIG}.`);
    if ((resItem === undefined) !== (resBytes === undefined)) throw badRequest('"resItem" and "resBytes" go together.');
    if (padBytes !== undefined && !(Number.isInteger(padBytes) && padBytes >= 0 && padBytes <= MAX_BIG)) throw badRequest(`"padBytes" must be an integer from 0 to ${MAX_BIG}.`);
    if (padBytes !== undefined && (body === undefined || !/}\s*$/.test(body))) throw badRequest('"padBytes" pads a JSON object "body".');
    if (resItem !== undefined && body !== undefined) throw badRequest('"resItem" makes the body; leave out "body".');
    if (status === undefined && body === undefined && delayMs === undefined && ws === undefined && resItem === undefined) {
      throw badRequest('A fault needs at least one of "status", "body", "resItem", "delayMs" or "ws".');
    }
    const rule = {
      id: this.nextId++, path, method: method ? method.toUpperCase() : null,
      status, body, contentType, delayMs: delayMs || 0, remaining: count === undefined ? 1 : count,
      ws: ws || null, afterMs: afterMs === undefined ? null : afterMs, afterBytes: afterBytes === undefined ? null : afterBytes,
      holdOpenMs: holdOpenMs === undefined ? null : holdOpenMs,
      headers: headers || null,
      resItem: resItem === undefined ? null : resItem, resBytes: resBytes === undefined ? null : resBytes,
      padBytes: padBytes === undefined ? null : padBytes,
    };
    this.rules.push(rule);
    return rule;
  }

  clear() { this.rules = []; this.fired = []; }

  list() { return this.rules.map((r) => ({ ...r })); }

  // The text of a rule's answer: its body, padded when asked; or a list answer
  // {"res":[...],"hasMore":false} of copies of resItem ("{i}" numbered) of about resBytes.
  static bodyOf(rule) {
    if (rule.resItem !== null && rule.resItem !== undefined) {
      const parts = [];
      let size = 0;
      for (let i = 0; size < rule.resBytes || i === 0; i++) {
        const item = rule.resItem.split('{i}').join(String(i));
        parts.push(item);
        size += item.length + 1;
      }
      return `{"res":[${parts.join(',')}],"hasMore":false}`;
    }
    const body = rule.body === undefined ? '' : rule.body;
    if (!rule.padBytes) return body;
    const end = body.lastIndexOf('}');
    const open = body.slice(0, end).trimEnd();
    const sep = open.endsWith('{') ? '' : ',';
    return `${open}${sep}"_pad":"${'x'.repeat(rule.padBytes)}"}`;
  }

  // Takes the first matching rule (and uses up one of its requests). WebSocket-only rules
  // (`ws` without a status) match only upgrade requests, and vice versa.
  take(method, urlPath, { upgrade = false } = {}) {
    const lower = urlPath.toLowerCase();
    for (const r of this.rules) {
      const rp = r.path.toLowerCase();
      const hit = rp.endsWith('*') ? lower.startsWith(rp.slice(0, -1)) : lower === rp;
      if (!hit) continue;
      if (r.method && r.method !== method) continue;
      if (!upgrade && r.ws && r.status === undefined && r.body === undefined && r.resItem === null) continue;
      if (r.remaining > 0) r.remaining--;
      if (r.remaining === 0) this.rules = this.rules.filter((x) => x !== r);
      this.fired.push({ id: r.id, path: urlPath, method, at: new Date().toISOString() });
      if (this.fired.length > 200) this.fired.shift();
      return r;
    }
    return null;
  }
}

// Applies an HTTP fault: waits, then either answers for the handler (returns true) or lets
// the request go on (returns false).
async function applyHttpFault(rule, res) {
  if (rule.delayMs) await new Promise((r) => setTimeout(r, rule.delayMs));
  const made = rule.resItem !== null && rule.resItem !== undefined;
  if (rule.status === undefined && rule.body === undefined && !made) return false;
  const status = rule.status === undefined ? 200 : rule.status;
  const text = Faults.bodyOf(rule);
  const body = Buffer.from(text, 'utf8');
  const looksJson = made || /^\s*[[{"]/.test(rule.body || '');
  res.writeHead(status, {
    'Content-Type': rule.contentType || (looksJson || rule.body === undefined ? 'application/json; charset=utf-8' : 'text/plain; charset=utf-8'),
    'Content-Length': body.length,
    'X-Sandbox-Fault': String(rule.id),
    ...(rule.headers || {}),
  });
  res.end(body);
  return true;
}

module.exports = { Faults, applyHttpFault };
