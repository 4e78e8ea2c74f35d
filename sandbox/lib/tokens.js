'use strict';
// Access tokens are signed JWTs (HS256) so they look like the provider's real ones and the
// service can check them without a lookup; refresh tokens and authorisation codes are
// random opaque strings kept by the identity provider.

const crypto = require('node:crypto');

const b64url = (buf) => Buffer.from(buf).toString('base64url');

function signJwt(payload, secret) {
  const head = b64url(JSON.stringify({ alg: 'HS256', typ: 'JWT', kid: 'sandbox' }));
  const body = b64url(JSON.stringify(payload));
  const sig = crypto.createHmac('sha256', secret).update(`${head}.${body}`).digest('base64url');
  return `${head}.${body}.${sig}`;
}

// Returns { payload } or { error } with a reason a developer can act on.
function verifyJwt(token, secret, { audience, now = Date.now() } = {}) {
  if (typeof token !== 'string' || token.split('.').length !== 3) return { error: 'The bearer token is not a JWT.' };
  const [head, body, sig] = token.split('.');
  const expected = crypto.createHmac('sha256', secret).update(`${head}.${body}`).digest();
  let given;
  try { given = Buffer.from(sig, 'base64url'); } catch { return { error: 'The bearer token signature is malformed.' }; }
  if (given.length !== expected.length || !crypto.timingSafeEqual(given, expected)) {
    return { error: 'The bearer token signature does not verify (issued by another sandbox or tampered with).' };
  }
  let payload;
  try { payload = JSON.parse(Buffer.from(body, 'base64url').toString('utf8')); } catch { return { error: 'The bearer token payload is not JSON.' }; }
  if (typeof payload.exp !== 'number' || payload.exp * 1000 <= now) return { error: 'The bearer token has expired.' };
  const aud = Array.isArray(payload.aud) ? payload.aud : [payload.aud];
  if (audience && !aud.includes(audience)) return { error: `The bearer token is not meant for the audience ${audience}.` };
  if (typeof payload.sub !== 'string' || !payload.sub) return { error: 'The bearer token has no subject.' };
  return { payload };
}

function randomToken(bytes = 32) {
  return crypto.randomBytes(bytes).toString('base64url');
}

function sha256(text) {
  return crypto.createHash('sha256').update(text).digest('hex');
}

// RFC 7636: challenge = BASE64URL(SHA256(ASCII(verifier))), no padding.
function pkceChallenge(verifier) {
  return crypto.createHash('sha256').update(verifier, 'ascii').digest('base64url');
}

const VERIFIER_RE = /^[A-Za-z0-9\-._~]{43,128}$/;

module.exports = { signJwt, verifyJwt, randomToken, sha256, pkceChallenge, VERIFIER_RE };
