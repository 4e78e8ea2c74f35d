'use strict';
// The identity provider: the authorization-code flow with PKCE (S256) for a native client
// that receives the answer on a loopback redirect, rotating refresh tokens, the profile
// endpoint and a logout page. It serves the same people the service knows.

const {
  HttpError, Router, sendJson, sendText, readBody, parseUrl,
} = require('./http');
const { signJwt, verifyJwt, randomToken, sha256, pkceChallenge, VERIFIER_RE } = require('./tokens');
const { userBySub, userByEmail, rollMonth } = require('./model');
const { makeUser, subFor } = require('./seed');
const { applyHttpFault } = require('./faults');

const CODE_TTL_MS = 5 * 60 * 1000;
const EMAIL_RE = /^[^\s@<>"]+@[^\s@<>"]+\.[^\s@<>"]+$/;

// The desktop client's registered callback, and any loopback port (tests bind ephemeral
// ports) on the same path.
function redirectAccepted(uri) {
  return typeof uri === 'string' && /^http:\/\/(localhost|127\.0\.0\.1):\d{1,5}\/callback$/.test(uri);
}

const esc = (s) => String(s == null ? '' : s).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');

// The sign-in page speaks the language the client asks for with ui_locales (OpenID Connect: a
// space-separated list of BCP 47 tags, most preferred first). The desktop app sends its UI
// language: en, it, sl, sr (Latin), sr-Latn or sr-Cyrl.
const TEXTS = {
  en: {
    title: 'Sign in – Parlonix sandbox', badge: 'Local sandbox – no real accounts', heading: 'Sign in to Parlonix',
    sub: 'Choose a demo account, or type a name and e-mail.', name: 'Name', email: 'E-mail', continue: 'Continue',
    refuse: 'Refuse', badEmail: 'Please type a valid e-mail address.', noAccount: 'That account does not exist.',
  },
  it: {
    title: 'Accedi – sandbox di Parlonix', badge: 'Sandbox locale – nessun account reale', heading: 'Accedi a Parlonix',
    sub: 'Scegli un account dimostrativo oppure inserisci nome ed e-mail.', name: 'Nome', email: 'E-mail', continue: 'Continua',
    refuse: 'Rifiuta', badEmail: 'Inserisci un indirizzo e-mail valido.', noAccount: 'Questo account non esiste.',
  },
  sl: {
    title: 'Prijava – peskovnik Parlonix', badge: 'Lokalni peskovnik – brez pravih računov', heading: 'Prijava v Parlonix',
    sub: 'Izberite predstavitveni račun ali vnesite ime in e-poštni naslov.', name: 'Ime', email: 'E-pošta', continue: 'Nadaljuj',
    refuse: 'Zavrni', badEmail: 'Vnesite veljaven e-poštni naslov.', noAccount: 'Ta račun ne obstaja.',
  },
  'sr-Latn': {
    title: 'Prijava – Parlonix testno okruženje', badge: 'Lokalno testno okruženje – bez pravih naloga', heading: 'Prijavite se na Parlonix',
    sub: 'Izaberite demo nalog ili unesite ime i e-poštu.', name: 'Ime', email: 'E-pošta', continue: 'Nastavi',
    refuse: 'Odbij', badEmail: 'Unesite ispravnu adresu e-pošte.', noAccount: 'Taj nalog ne postoji.',
  },
  'sr-Cyrl': {
    title: 'Пријава – Parlonix тестно окружење', badge: 'Локално тестно окружење – без правих налога', heading: 'Пријавите се на Parlonix',
    sub: 'Изаберите демо налог или унесите име и е-пошту.', name: 'Име', email: 'Е-пошта', continue: 'Настави',
    refuse: 'Одбиј', badEmail: 'Унесите исправну адресу е-поште.', noAccount: 'Тај налог не постоји.',
  },
};

// The first tag of ui_locales that names one of the page's languages; English when none does.
// Serbian without a script is Latin, as the app's own tables have it.
function pageLanguage(uiLocales) {
  for (const tag of String(uiLocales || '').split(/\s+/).filter(Boolean)) {
    const [language, ...rest] = tag.replace(/_/g, '-').split('-').map((p) => p.toLowerCase());
    if (language === 'sr') return rest.includes('cyrl') ? 'sr-Cyrl' : 'sr-Latn';
    if (TEXTS[language]) return language;
  }
  return 'en';
}

function page(title, inner, { status = 200, lang = 'en' } = {}) {
  return {
    status,
    html: `<!DOCTYPE html>
<html lang="${esc(lang)}"><head><meta charset="utf-8"><meta name="viewport" content="width=device-width, initial-scale=1">
<title>${esc(title)}</title>
<style>
  body{margin:0;min-height:100vh;display:flex;align-items:center;justify-content:center;
       font-family:system-ui,-apple-system,"Segoe UI",Roboto,sans-serif;
       background:linear-gradient(135deg,#02487f,#2D6CF6);color:#0f172a}
  .card{background:#fff;border-radius:16px;padding:28px 32px;width:380px;box-shadow:0 20px 50px rgba(0,0,0,.25)}
  h1{font-size:22px;margin:0 0 4px} p.sub{color:#475569;margin:0 0 18px;font-size:14px}
  .badge{display:inline-block;font-size:11px;font-weight:600;color:#92400e;background:#fef3c7;border-radius:6px;padding:2px 6px;margin-bottom:12px}
  button,.btn{display:block;width:100%;box-sizing:border-box;border:1px solid #E2E8F0;border-radius:8px;background:#fff;
         padding:10px 12px;margin:0 0 8px;text-align:left;font:inherit;cursor:pointer}
  button:hover{border-color:#2D6CF6;background:#f8fafc}
  button.primary{background:#2D6CF6;color:#fff;border-color:#2D6CF6;text-align:center}
  button.refuse{color:#b91c1c;text-align:center}
  .who{font-weight:600} .mail{color:#64748b;font-size:13px}
  input{width:100%;box-sizing:border-box;border:1px solid #E2E8F0;border-radius:8px;padding:9px 10px;margin:0 0 8px;font:inherit}
  hr{border:none;border-top:1px solid #E2E8F0;margin:16px 0}
  .err{color:#b91c1c}
</style></head><body><div class="card">${inner}</div></body></html>`,
  };
}

function createIdp(ctx) {
  const { store, config } = ctx;
  const codes = new Map();
  const router = new Router();
  const state = () => store.state;

  function findOrCreateUser(email, name) {
    let user = userByEmail(state(), email);
    if (!user) {
      user = makeUser({ sub: subFor(email), email: email.trim(), name: name || email.split('@')[0], identityOrigin: ctx.identityOrigin });
      state().users[user.id] = user;
      store.save();
    } else if (name && name.trim() && name.trim() !== user.name) {
      user.name = name.trim();
      store.save();
    }
    return user;
  }

  function issueCode(params, user) {
    const code = randomToken(24);
    codes.set(code, {
      clientId: params.client_id,
      redirectUri: params.redirect_uri,
      challenge: params.code_challenge,
      scope: params.scope || 'openid',
      audience: params.audience || config.audience,
      sub: user.sub,
      expiresAt: Date.now() + CODE_TTL_MS,
    });
    // Bounded: expired codes are dropped whenever a new one is made.
    for (const [k, v] of codes) if (v.expiresAt < Date.now()) codes.delete(k);
    return code;
  }

  function redirectWith(res, redirectUri, query, status = 302) {
    const u = new URL(redirectUri);
    for (const [k, v] of Object.entries(query)) if (v !== undefined && v !== null) u.searchParams.set(k, v);
    res.writeHead(status, { Location: u.toString(), 'Cache-Control': 'no-store' });
    res.end();
  }

  // Checks an authorisation request. Problems with the client or the redirect target are
  // shown on a page (redirecting to an unverified target would be unsafe); everything else
  // goes back to the client as error/error_description, as the protocol asks.
  function checkAuthorize(params) {
    if (params.client_id !== config.clientId) {
      return { page: page('Sign-in error', `<h1>Unknown application</h1><p class="err">The client id ${esc(params.client_id || '(none)')} is not registered with this identity provider.</p>`, { status: 400 }) };
    }
    if (!redirectAccepted(params.redirect_uri)) {
      return { page: page('Sign-in error', `<h1>Callback not allowed</h1><p class="err">The redirect URI ${esc(params.redirect_uri || '(none)')} is not an allowed callback (http://localhost:{port}/callback or http://127.0.0.1:{port}/callback).</p>`, { status: 400 }) };
    }
    if (params.response_type !== 'code') return { error: 'unsupported_response_type', description: 'Only response_type=code is supported.' };
    if (!params.code_challenge) return { error: 'invalid_request', description: 'A PKCE code_challenge is required for this client.' };
    if ((params.code_challenge_method || 'plain') !== 'S256') return { error: 'invalid_request', description: 'Only the S256 code_challenge_method is supported.' };
    if (!/^[A-Za-z0-9_-]{43}$/.test(params.code_challenge)) return { error: 'invalid_request', description: 'The code_challenge must be the base64url SHA-256 of the verifier (43 characters).' };
    if (params.audience && params.audience !== config.audience) return { error: 'access_denied', description: `Service not found: ${params.audience}` };
    return null;
  }

  const FLOW_KEYS = ['response_type', 'client_id', 'redirect_uri', 'scope', 'audience', 'state', 'code_challenge', 'code_challenge_method', 'ui_locales'];

  // The two people the README introduces come first.
  const rank = (u) => { const i = ['ada@parlonix.test', 'grace@parlonix.test'].indexOf(u.email); return i < 0 ? 9 : i; };

  // `messageKey`: a key of TEXTS shown as an error above the accounts.
  function signInPage(params, messageKey) {
    const lang = pageLanguage(params.ui_locales);
    const t = TEXTS[lang];
    const hidden = FLOW_KEYS.filter((k) => params[k] !== undefined)
      .map((k) => `<input type="hidden" name="${k}" value="${esc(params[k])}">`).join('');
    const people = Object.values(state().users).filter((u) => /@parlonix\.test$/.test(u.email))
      .sort((a, b) => rank(a) - rank(b) || a.email.localeCompare(b.email))
      .map((u) => `<button type="submit" name="account" value="${esc(u.email)}"><span class="who">${esc(u.name)}</span><br><span class="mail">${esc(u.email)}</span></button>`).join('');
    return page(t.title, `
      <span class="badge">${esc(t.badge)}</span>
      <h1>${esc(t.heading)}</h1><p class="sub">${esc(t.sub)}</p>
      ${messageKey ? `<p class="err">${esc(t[messageKey])}</p>` : ''}
      <form method="post" action="/authorize/decision">${hidden}${people}</form>
      <hr>
      <form method="post" action="/authorize/decision">${hidden}
        <input name="name" placeholder="${esc(t.name)}" autocomplete="name">
        <input name="email" placeholder="${esc(t.email)}" autocomplete="email">
        <button class="primary" type="submit" name="account" value="__typed">${esc(t.continue)}</button>
      </form>
      <form method="post" action="/authorize/decision">${hidden}
        <button class="refuse" type="submit" name="account" value="__refuse">${esc(t.refuse)}</button>
      </form>`, { lang });
  }

  router.get('/authorize', async (req, res, url) => {
    const params = Object.fromEntries(url.searchParams);
    const bad = checkAuthorize(params);
    if (bad && bad.page) return sendText(res, bad.page.status, bad.page.html, 'text/html; charset=utf-8');
    if (bad) return redirectWith(res, params.redirect_uri, { error: bad.error, error_description: bad.description, state: params.state });
    // Automated sign-in: a login_hint naming a known person skips the page.
    if (params.login_hint) {
      const user = userByEmail(state(), params.login_hint);
      if (user) return redirectWith(res, params.redirect_uri, { code: issueCode(params, user), state: params.state });
      if (params.prompt === 'none') return redirectWith(res, params.redirect_uri, { error: 'login_required', error_description: `No account for ${params.login_hint}.`, state: params.state });
    }
    const p = signInPage(params);
    return sendText(res, p.status, p.html, 'text/html; charset=utf-8');
  });

  router.post('/authorize/decision', async (req, res) => {
    const raw = await readBody(req, 64 * 1024);
    const params = Object.fromEntries(new URLSearchParams(raw.toString('utf8')));
    const bad = checkAuthorize(params);
    if (bad && bad.page) return sendText(res, bad.page.status, bad.page.html, 'text/html; charset=utf-8');
    if (bad) return redirectWith(res, params.redirect_uri, { error: bad.error, error_description: bad.description, state: params.state }, 303);
    if (params.account === '__refuse') {
      return redirectWith(res, params.redirect_uri, { error: 'access_denied', error_description: 'The user refused to sign in.', state: params.state }, 303);
    }
    let user;
    if (params.account === '__typed') {
      const email = String(params.email || '').trim();
      if (!EMAIL_RE.test(email)) {
        const p = signInPage(params, 'badEmail');
        return sendText(res, 400, p.html, 'text/html; charset=utf-8');
      }
      user = findOrCreateUser(email, String(params.name || '').trim().slice(0, 100));
    } else {
      user = userByEmail(state(), params.account);
      if (!user) {
        const p = signInPage(params, 'noAccount');
        return sendText(res, 400, p.html, 'text/html; charset=utf-8');
      }
    }
    return redirectWith(res, params.redirect_uri, { code: issueCode(params, user), state: params.state }, 303);
  });

  const oauthError = (status, error, description) => new HttpError(status, description, { error, error_description: description });

  function tokensFor(user, { scope, audience, clientId, family }) {
    const now = Math.floor(Date.now() / 1000);
    const access = signJwt({
      iss: `${ctx.identityOrigin}/`, sub: user.sub, aud: [audience, `${ctx.identityOrigin}/userinfo`],
      iat: now, exp: now + config.accessTtlSeconds, scope, azp: clientId,
      // Milliseconds of issue, so that /__sandbox/tokens/expire can tell tokens of the same second apart.
      iat_ms: Date.now(),
    }, state().secret);
    const idToken = signJwt({
      iss: `${ctx.identityOrigin}/`, sub: user.sub, aud: clientId, iat: now, exp: now + 36000,
      email: user.email, name: user.name, nickname: user.nickname, picture: user.picture,
    }, state().secret);
    const answer = { access_token: access, id_token: idToken, scope, expires_in: config.accessTtlSeconds, token_type: 'Bearer' };
    if (String(scope).split(/\s+/).includes('offline_access')) {
      const refresh = randomToken(32);
      state().refreshTokens[sha256(refresh)] = {
        sub: user.sub, clientId, scope, audience, family: family || randomToken(8), issuedAt: new Date().toISOString(), used: false,
      };
      answer.refresh_token = refresh;
    }
    return answer;
  }

  async function readTokenBody(req) {
    const type = String(req.headers['content-type'] || '');
    const raw = (await readBody(req, 64 * 1024)).toString('utf8');
    if (/application\/x-www-form-urlencoded/i.test(type)) return Object.fromEntries(new URLSearchParams(raw));
    if (!/json/i.test(type)) throw oauthError(400, 'invalid_request', 'The token request must be JSON or form-encoded.');
    let body;
    try { body = JSON.parse(raw); } catch { throw oauthError(400, 'invalid_request', 'The token request body is not valid JSON.'); }
    if (!body || typeof body !== 'object' || Array.isArray(body)) throw oauthError(400, 'invalid_request', 'The token request body must be a JSON object.');
    return body;
  }

  router.post('/oauth/token', async (req, res) => {
    const body = await readTokenBody(req);
    const s = (k) => (typeof body[k] === 'string' ? body[k] : null);
    if (s('client_id') !== config.clientId) throw oauthError(401, 'invalid_client', `Unknown client: ${s('client_id') || '(none)'}.`);
    const grant = s('grant_type');
    if (grant === 'authorization_code') {
      const code = s('code');
      const verifier = s('code_verifier');
      if (!code || !s('redirect_uri') || !verifier) throw oauthError(400, 'invalid_request', 'code, redirect_uri and code_verifier are required.');
      const entry = codes.get(code);
      // A code is good for one exchange only, whatever the outcome.
      codes.delete(code);
      if (!entry || entry.expiresAt < Date.now()) throw oauthError(403, 'invalid_grant', 'Invalid authorization code.');
      if (entry.clientId !== s('client_id')) throw oauthError(403, 'invalid_grant', 'The code was issued to another client.');
      if (entry.redirectUri !== s('redirect_uri')) throw oauthError(403, 'invalid_grant', 'redirect_uri does not match the one of the authorization request.');
      if (!VERIFIER_RE.test(verifier) || pkceChallenge(verifier) !== entry.challenge) throw oauthError(403, 'invalid_grant', 'Failed to verify code verifier.');
      const user = userBySub(state(), entry.sub);
      if (!user) throw oauthError(403, 'invalid_grant', 'The account no longer exists.');
      const answer = tokensFor(user, { scope: entry.scope, audience: entry.audience, clientId: entry.clientId });
      store.save();
      return sendJson(res, 200, answer);
    }
    if (grant === 'refresh_token') {
      const token = s('refresh_token');
      if (!token) throw oauthError(400, 'invalid_request', 'refresh_token is required.');
      const key = sha256(token);
      const entry = state().refreshTokens[key];
      if (!entry || entry.clientId !== s('client_id')) throw oauthError(403, 'invalid_grant', 'Unknown or invalid refresh token.');
      if (entry.used) {
        // A rotated token came back: someone replays it. Revoke the whole chain.
        for (const [k, v] of Object.entries(state().refreshTokens)) if (v.family === entry.family) delete state().refreshTokens[k];
        store.save();
        throw oauthError(403, 'invalid_grant', 'Unknown or invalid refresh token.');
      }
      const user = userBySub(state(), entry.sub);
      if (!user) throw oauthError(403, 'invalid_grant', 'The account no longer exists.');
      entry.used = true;
      entry.rotatedAt = new Date().toISOString();
      const answer = tokensFor(user, { scope: entry.scope, audience: entry.audience, clientId: entry.clientId, family: entry.family });
      store.save();
      return sendJson(res, 200, answer);
    }
    throw oauthError(400, 'unsupported_grant_type', `Unsupported grant_type: ${grant || '(none)'}.`);
  });

  router.get('/userinfo', async (req, res) => {
    const m = /^Bearer\s+(\S+)$/i.exec(String(req.headers.authorization || ''));
    if (!m) throw oauthError(401, 'invalid_token', 'A bearer token is required.');
    const v = verifyJwt(m[1], state().secret, { audience: `${ctx.identityOrigin}/userinfo` });
    if (v.error) throw oauthError(401, 'invalid_token', v.error);
    const user = userBySub(state(), v.payload.sub);
    if (!user) throw oauthError(401, 'invalid_token', 'The account no longer exists.');
    return sendJson(res, 200, {
      sub: user.sub, email: user.email, email_verified: true, name: user.name,
      nickname: user.nickname, picture: user.picture, updated_at: user.createdAt,
    });
  });

  router.get('/v2/logout', async (req, res, url) => {
    const returnTo = url.searchParams.get('returnTo');
    if (returnTo && /^http:\/\/(localhost|127\.0\.0\.1)(:\d{1,5})?(\/|$)/.test(returnTo)) return redirectWith(res, returnTo, {});
    const p = page('Signed out', '<h1>Signed out</h1><p class="sub">You are signed out of the Parlonix sandbox. You can close this tab.</p>');
    return sendText(res, 200, p.html, 'text/html; charset=utf-8');
  });

  router.get('/avatar/*', async (req, res, url) => {
    const sub = decodeURIComponent(url.pathname.slice('/avatar/'.length).replace(/\.svg$/, ''));
    const user = userBySub(state(), sub);
    const name = user ? user.name : '?';
    const initials = name.split(/\s+/).filter(Boolean).slice(0, 2).map((w) => w[0].toUpperCase()).join('') || '?';
    const colors = ['#7C3AED', '#2563EB', '#059669', '#DC2626', '#D97706', '#0891B2'];
    const color = colors[parseInt(sha256(sub).slice(0, 6), 16) % colors.length];
    return sendText(res, 200, `<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96"><rect width="96" height="96" rx="48" fill="${color}"/><text x="48" y="60" font-family="sans-serif" font-size="38" fill="#fff" text-anchor="middle">${esc(initials)}</text></svg>`, 'image/svg+xml');
  });

  router.get('/.well-known/openid-configuration', async (req, res) => sendJson(res, 200, {
    issuer: `${ctx.identityOrigin}/`,
    authorization_endpoint: `${ctx.identityOrigin}/authorize`,
    token_endpoint: `${ctx.identityOrigin}/oauth/token`,
    userinfo_endpoint: `${ctx.identityOrigin}/userinfo`,
    end_session_endpoint: `${ctx.identityOrigin}/v2/logout`,
    response_types_supported: ['code'],
    grant_types_supported: ['authorization_code', 'refresh_token'],
    code_challenge_methods_supported: ['S256'],
  }));

  router.get('/', async (req, res) => {
    const p = page('Parlonix sandbox identity provider', '<h1>Identity provider</h1><p class="sub">Local sandbox. Sign-in starts at /authorize.</p>');
    return sendText(res, 200, p.html, 'text/html; charset=utf-8');
  });

  async function handle(req, res) {
    const url = parseUrl(req);
    const fault = ctx.faults.take(req.method, url.pathname);
    if (fault && await applyHttpFault(fault, res)) { req.resume(); return undefined; }
    rollMonth(state());
    const { route, allowed } = router.match(req.method, url.pathname);
    if (!route) {
      if (allowed) return sendJson(res, 405, { error: 'method_not_allowed', error_description: `Use ${allowed.join(' or ')}.` }, { Allow: allowed.join(', ') });
      return sendJson(res, 404, { error: 'not_found', error_description: `No endpoint ${url.pathname}.` });
    }
    try {
      await route.handler(req, res, url);
    } catch (e) {
      if (e instanceof HttpError) {
        const body = e.extra || { error: e.status === 413 ? 'request_too_large' : 'invalid_request', error_description: e.message };
        return sendJson(res, e.status, body);
      }
      ctx.log(`identity provider error on ${req.method} ${url.pathname}: ${e && e.stack ? e.stack : e}`);
      return sendJson(res, 500, { error: 'server_error', error_description: 'Internal error.' });
    }
    return undefined;
  }

  function mintTokens(user) {
    const answer = tokensFor(user, { scope: 'openid profile email offline_access', audience: config.audience, clientId: config.clientId });
    store.save();
    return answer;
  }

  return { handle, codes, mintTokens };
}

module.exports = { createIdp, redirectAccepted, pageLanguage };
