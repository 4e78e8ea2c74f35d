'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { startSandbox, pkce, authorizeUrl, getCode, postJson, signIn, client, CLIENT_ID, REDIRECT } = require('./helpers');
const { pageLanguage } = require('../lib/idp');

test('identity provider', async (t) => {
  const sb = await startSandbox();
  t.after(() => sb.stop());
  const token = (body) => postJson(`${sb.identity}/oauth/token`, body);

  await t.test('code exchange verifies PKCE, client, redirect URI and single use', async () => {
    // Each row spoils one thing of an otherwise valid exchange of a fresh code.
    const rows = [
      { name: 'wrong verifier', spoil: (b) => ({ ...b, code_verifier: pkce().verifier }), status: 403, error: 'invalid_grant' },
      { name: 'verifier too short', spoil: (b) => ({ ...b, code_verifier: 'abc' }), status: 403, error: 'invalid_grant' },
      { name: 'other redirect URI', spoil: (b) => ({ ...b, redirect_uri: 'http://localhost:3000/callback' }), status: 403, error: 'invalid_grant' },
      { name: 'unknown client', spoil: (b) => ({ ...b, client_id: 'someone-else' }), status: 401, error: 'invalid_client' },
      { name: 'unknown code', spoil: (b) => ({ ...b, code: 'nope' }), status: 403, error: 'invalid_grant' },
      { name: 'missing verifier', spoil: ({ code_verifier: _v, ...b }) => b, status: 400, error: 'invalid_request' },
      { name: 'unsupported grant', spoil: (b) => ({ ...b, grant_type: 'password' }), status: 400, error: 'unsupported_grant_type' },
    ];
    for (const row of rows) {
      const c = await getCode(sb, 'ada@parlonix.test');
      const body = { grant_type: 'authorization_code', client_id: CLIENT_ID, code: c.code, redirect_uri: REDIRECT, code_verifier: c.verifier };
      const r = await token(row.spoil(body));
      assert.equal(r.status, row.status, `${row.name}: ${r.text}`);
      assert.equal(r.json.error, row.error, row.name);
      assert.ok(r.json.error_description, row.name);
    }
    const c = await getCode(sb, 'grace@parlonix.test');
    assert.equal(c.state, 'st-1', 'state comes back unchanged');
    const body = { grant_type: 'authorization_code', client_id: CLIENT_ID, code: c.code, redirect_uri: REDIRECT, code_verifier: c.verifier };
    const ok = await token(body);
    assert.equal(ok.status, 200, ok.text);
    assert.ok(ok.json.access_token && ok.json.refresh_token && ok.json.id_token);
    const again = await token(body);
    assert.equal(again.status, 403, 'a code works once');
  });

  await t.test('authorize: bad client or callback get a page; other problems and refusal go back to the callback', async () => {
    const { challenge } = pkce();
    const page = await fetch(authorizeUrl(sb, { challenge, redirect: 'http://evil.example/callback' }), { redirect: 'manual' });
    assert.equal(page.status, 400);
    assert.match(await page.text(), /not an allowed callback/);

    const plain = await fetch(authorizeUrl(sb, { challenge, extra: { code_challenge_method: 'plain' } }), { redirect: 'manual' });
    assert.equal(plain.status, 302);
    const loc = new URL(plain.headers.get('location'));
    assert.equal(loc.searchParams.get('error'), 'invalid_request');
    assert.equal(loc.searchParams.get('state'), 'st-1');

    const signInPage = await fetch(authorizeUrl(sb, { challenge }));
    assert.equal(signInPage.status, 200);
    const html = await signInPage.text();
    assert.match(html, /ada@parlonix\.test/);
    assert.match(html, /grace@parlonix\.test/);

    // The buttons of the page post the flow back; "Refuse" and a typed account.
    const form = new URLSearchParams({ response_type: 'code', client_id: CLIENT_ID, redirect_uri: REDIRECT, state: 's2', code_challenge: challenge, code_challenge_method: 'S256' });
    const refuse = await fetch(`${sb.identity}/authorize/decision`, { method: 'POST', body: new URLSearchParams({ ...Object.fromEntries(form), account: '__refuse' }), redirect: 'manual' });
    const rl = new URL(refuse.headers.get('location'));
    assert.equal(rl.searchParams.get('error'), 'access_denied');
    assert.ok(rl.searchParams.get('error_description'));
    assert.equal(rl.searchParams.get('state'), 's2');

    const typed = await fetch(`${sb.identity}/authorize/decision`, { method: 'POST', body: new URLSearchParams({ ...Object.fromEntries(form), account: '__typed', name: 'Katherine Johnson', email: 'katherine@example.org' }), redirect: 'manual' });
    assert.ok(new URL(typed.headers.get('location')).searchParams.get('code'));
  });

  await t.test('the sign-in page speaks the language of ui_locales', async () => {
    const { challenge } = pkce();
    const res = await fetch(authorizeUrl(sb, { challenge, extra: { ui_locales: 'sl' } }));
    assert.equal(res.status, 200);
    const html = await res.text();
    assert.match(html, /<html lang="sl">/);
    assert.match(html, /<title>Prijava – peskovnik Parlonix<\/title>/);
    assert.match(html, /<h1>Prijava v Parlonix<\/h1>/);
    assert.match(html, /placeholder="E-pošta"/);
    assert.match(html, />Nadaljuj</);
    assert.match(html, />Zavrni</);
    assert.doesNotMatch(html, /Sign in|Continue|Refuse/);
    // The language travels with the page's forms, so an error comes back in it too.
    assert.match(html, /<input type="hidden" name="ui_locales" value="sl">/);
    const form = new URLSearchParams({ response_type: 'code', client_id: CLIENT_ID, redirect_uri: REDIRECT, state: 's3', code_challenge: challenge, code_challenge_method: 'S256', ui_locales: 'sl', account: '__typed', email: 'not an address' });
    const again = await fetch(`${sb.identity}/authorize/decision`, { method: 'POST', body: form, redirect: 'manual' });
    assert.equal(again.status, 400);
    assert.match(await again.text(), /<p class="err">Vnesite veljaven e-poštni naslov\.<\/p>/);
  });

  await t.test('ui_locales picks the first language the page has', () => {
    const rows = [
      ['en', 'en'], ['it', 'it'], ['sl', 'sl'], ['sr-Latn', 'sr-Latn'], ['sr-Cyrl', 'sr-Cyrl'],
      ['sr', 'sr-Latn'], ['sr-Cyrl-RS', 'sr-Cyrl'], ['SR_cyrl', 'sr-Cyrl'], ['it-CH', 'it'],
      ['de fr sl it', 'sl'], ['de', 'en'], ['', 'en'], [undefined, 'en'],
    ];
    for (const [tags, lang] of rows) assert.equal(pageLanguage(tags), lang, String(tags));
  });

  await t.test('refresh tokens rotate, and a replayed one revokes the chain', async () => {
    const first = await signIn(sb, 'ada@parlonix.test');
    const refresh = (rt) => token({ grant_type: 'refresh_token', client_id: CLIENT_ID, refresh_token: rt });
    const second = await refresh(first.refresh_token);
    assert.equal(second.status, 200);
    assert.notEqual(second.json.refresh_token, first.refresh_token);
    assert.equal((await refresh(first.refresh_token)).status, 403, 'the rotated-out token is refused');
    assert.equal((await refresh(second.json.refresh_token)).status, 403, 'and its replay revoked the newer one too');
  });

  await t.test('profile and service accept the access token; a tampered one is refused', async () => {
    const { access_token: at } = await signIn(sb, 'grace@parlonix.test');
    const me = await fetch(`${sb.identity}/userinfo`, { headers: { authorization: `Bearer ${at}` } });
    const profile = await me.json();
    assert.equal(profile.sub, 'sandbox|grace');
    for (const k of ['email', 'name', 'nickname', 'picture']) assert.equal(typeof profile[k], 'string', k);

    assert.equal((await client(sb, at).get('/api/desktop/vocabulary')).status, 200);
    const [h, p, s] = at.split('.');
    const forged = Buffer.from(JSON.stringify({ ...JSON.parse(Buffer.from(p, 'base64url')), sub: 'sandbox|ada' })).toString('base64url');
    for (const bad of [`${h}.${forged}.${s}`, 'garbage', '']) {
      const r = await client(sb, bad).get('/api/desktop/vocabulary');
      assert.equal(r.status, 401);
      assert.ok(r.json.Error, 'the 401 carries an Error text');
    }
  });
});
