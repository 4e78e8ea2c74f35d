'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { startSandbox, signIn, client, admin } = require('./helpers');

// The cursor the desktop client sends back: milliseconds, plus microseconds only when they
// are not zero, plus "Z" when the service's time carried a zone.
function clientCursor(createdAt) {
  const m = /^(.*T\d{2}:\d{2}:\d{2})(?:\.(\d+))?(Z|[+-].*)?$/.exec(createdAt);
  const frac = `${m[2] || ''}000000`.slice(0, 6);
  return `${m[1]}.${frac.slice(0, 3)}${frac.slice(3) === '000' ? '' : frac.slice(3)}${m[3] ? 'Z' : ''}`;
}

test('library and account endpoints', async (t) => {
  const sb = await startSandbox();
  t.after(() => sb.stop());
  const ada = client(sb, (await signIn(sb, 'ada@parlonix.test')).access_token);
  const grace = client(sb, (await signIn(sb, 'grace@parlonix.test')).access_token);
  const alan = client(sb, (await signIn(sb, 'alan@parlonix.test')).access_token);
  const ctl = admin(sb);

  await t.test('paging by olderThan walks the whole library newest first, without gaps or repeats', async () => {
    const all = (await ada.get('/api/desktop/transcripts?pageSize=500')).json;
    assert.equal(all.hasMore, false);
    assert.ok(all.res.length >= 12, 'a dozen seeded recordings');
    const times = all.res.map((r) => Date.parse(r.createdAt));
    assert.deepEqual(times, [...times].sort((a, b) => b - a), 'newest first');

    for (const cursorOf of [(c) => c, clientCursor]) {
      const seen = [];
      let cursor = null;
      for (let page = 0; page < 20; page++) {
        const r = await ada.get(`/api/desktop/transcripts?pageSize=5${cursor ? `&olderThan=${encodeURIComponent(cursor)}` : ''}`);
        assert.equal(r.status, 200);
        seen.push(...r.json.res.map((x) => x.recordID));
        if (!r.json.hasMore) break;
        assert.equal(r.json.res.length, 5);
        cursor = cursorOf(r.json.res[r.json.res.length - 1].createdAt);
      }
      assert.deepEqual(seen, all.res.map((x) => x.recordID));
    }
  });

  await t.test('list, detail and usage answer in the shapes the client reads', async () => {
    const list = (await ada.get('/api/desktop/transcripts')).json.res;
    const long = list.find((r) => r.audioLength > 3 * 3600 - 600);
    assert.ok(long, 'a recording of about three hours');
    const detail = (await ada.get(`/api/desktop/transcripts/single?recordID=${long.recordID}`)).json.res;
    const result = JSON.parse(detail.Transcriptions[0].TranscriptResult);
    assert.ok(result.tokens.length > 10000);
    assert.match(result.tokens[0].text, /^ /);
    const usage = (await ada.get('/api/desktop/organizations/usage')).json;
    assert.ok(usage.MaxAllowedSeconds > 0 && usage.CurrentMonthUsageSeconds >= 0);
    // Grace's recording in the organisation's shared folder is in Ada's list too; her
    // private one is not.
    const names = (l) => l.map((r) => r.fileName);
    const graceList = (await grace.get('/api/desktop/transcripts')).json.res;
    assert.ok(names(graceList).includes('Notes on nanoseconds'));
    assert.ok(!names(list).includes('Notes on nanoseconds'));
    assert.ok(names(list).includes('Team onboarding walkthrough'));
  });

  await t.test('bad requests get 4xx answers with an Error text', async () => {
    const anyId = (await ada.get('/api/desktop/transcripts')).json.res[0].recordID;
    const rows = [
      ['GET', '/api/desktop/transcripts?pageSize=abc', undefined, 400],
      ['GET', '/api/desktop/transcripts?olderThan=yesterday', undefined, 400],
      ['GET', '/api/desktop/transcripts/single', undefined, 400],
      ['GET', '/api/desktop/transcripts/single?recordID=00000000-0000-0000-0000-000000000001', undefined, 404],
      ['GET', `/api/desktop/transcripts/export?recordID=${anyId}&format=pdf`, undefined, 400],
      ['GET', `/api/desktop/transcripts/peaks?recordID=${anyId}&buckets=-1`, undefined, 400],
      ['POST', '/api/desktop/transcripts/delete', '{"recordId":', 400],
      ['POST', '/api/desktop/transcripts/delete', '[1,2]', 400],
      ['POST', '/api/desktop/transcripts/delete', { recordId: 42 }, 400],
      ['POST', '/api/desktop/transcripts/delete-bulk', { recordIds: 'x' }, 400],
      ['POST', '/api/desktop/transcripts/combine', { recordIds: [anyId] }, 400],
      ['POST', '/api/desktop/transcripts/save-edit', { transcriptionId: anyId, editJson: '{not json' }, 400],
      ['POST', '/api/desktop/folders/create', { name: '   ' }, 400],
      ['POST', '/api/desktop/folders/create', { name: 'x', color: 'blue' }, 400],
      ['POST', '/api/desktop/tags/set-for-transcript', { transcriptId: anyId, tagIds: [null] }, 400],
      ['POST', '/api/desktop/vocabulary', { words: [1, 2] }, 400],
      ['POST', '/api/desktop/gpt/artifact', { toolKey: 'haiku', transcriptionId: anyId }, 400],
      ['POST', '/api/desktop/gpt/artifact', { toolKey: 'translate', transcriptionId: anyId }, 400],
      ['POST', '/api/desktop/organizations/invite', { emails: 'not-an-address' }, 400],
      ['POST', '/api/Transcripts/share/create', { sub: 'someone-else', recordID: anyId, canEdit: false }, 403],
      ['GET', '/api/desktop/nothing-here', undefined, 404],
      ['DELETE', '/api/desktop/vocabulary', undefined, 405],
    ];
    for (const [method, path, body, status] of rows) {
      const r = await ada.call(method, path, body);
      assert.equal(r.status, status, `${method} ${path}: ${r.text}`);
      assert.equal(typeof r.json.Error, 'string', `${method} ${path}`);
      assert.ok(r.json.Error.length > 0);
    }
    const form = await fetch(`${sb.service}/api/Users`, { method: 'POST', headers: { authorization: ada.auth, 'content-type': 'text/plain' }, body: 'x' });
    assert.ok(form.status >= 400 && form.status < 500);
    assert.equal((await ada.get('/api/desktop/vocabulary')).status, 200, 'still serving');
  });

  await t.test('organisation roles are enforced', async () => {
    const status = (await ada.get('/api/desktop/organizations/status')).json;
    assert.equal(status.hasOrg, true);
    assert.equal(status.role, 'founder');
    const id = (email) => status.members.find((m) => m.Email === email).UserID;
    const rows = [
      [grace, '/api/desktop/organizations/promote', { memberId: id('alan@parlonix.test') }, 403], // admins do not promote
      [alan, '/api/desktop/organizations/invite', { emails: 'x@example.org' }, 403], // members do not invite
      [alan, '/api/desktop/organizations/update', { organizationName: 'Mine now' }, 403],
      [grace, '/api/desktop/organizations/remove-member', { memberId: id('ada@parlonix.test') }, 403], // nobody removes the owner
      [ada, '/api/desktop/organizations/leave', {}, 403], // the owner does not leave
      [ada, '/api/desktop/organizations/promote', { memberId: id('alan@parlonix.test') }, 200],
      [ada, '/api/desktop/organizations/demote', { memberId: id('alan@parlonix.test') }, 200],
      [grace, '/api/desktop/organizations/invite', { emails: 'new1@example.org, new2@example.org' }, 200],
      [alan, '/api/desktop/organizations/leave', {}, 200],
    ];
    for (const [who, path, body, code] of rows) {
      const r = await who.post(path, body);
      assert.equal(r.status, code, `${path}: ${r.text}`);
    }
    const after = (await ada.get('/api/desktop/organizations/status')).json;
    assert.equal(after.members.length, 2);
    assert.equal(after.pendingInvites.length, 3);
    assert.equal((await alan.get('/api/desktop/organizations/status')).json.hasOrg, false);
  });

  await t.test('an invited person who accepts joins as a member', async () => {
    // Alan left above; Grace invites him back.
    assert.equal((await grace.post('/api/desktop/organizations/invite', { emails: 'ALAN@parlonix.test' })).status, 200);
    const refused = await ctl.post('/__sandbox/invites/accept', { email: 'grace@parlonix.test' });
    assert.equal(refused.status, 404, 'Grace has no invitation');
    const accepted = await ctl.post('/__sandbox/invites/accept', { email: 'alan@parlonix.test' });
    assert.equal(accepted.status, 200, accepted.text);
    const status = (await alan.get('/api/desktop/organizations/status')).json;
    assert.equal(status.hasOrg, true);
    assert.equal(status.role, 'member');
    assert.ok(!status.pendingInvites.some((i) => i.Email === 'alan@parlonix.test'));
    assert.equal((await ctl.post('/__sandbox/invites/accept', { email: 'alan@parlonix.test' })).status, 404);
    assert.equal((await alan.post('/api/desktop/organizations/leave', {})).status, 200);
  });

  await t.test('someone who leaves the organisation draws on their own plan again', async () => {
    assert.equal((await grace.post('/api/desktop/organizations/leave', {})).status, 200);
    const usage = (await grace.get('/api/desktop/organizations/usage')).json;
    assert.equal(usage.PlanName, 'Pro');
    assert.equal(usage.MemberCount, 0);
    assert.ok(usage.CurrentMonthUsageSeconds < usage.MaxAllowedSeconds, JSON.stringify(usage));
    assert.equal((await grace.get('/api/desktop/tags')).status, 200, 'not refused for an exhausted allowance');
  });

  await t.test('state survives a restart of the process', async () => {
    const created = await ada.post('/api/desktop/folders/create', { name: 'Kept', color: '#2D6CF6', masterFolderId: '00000000-0000-0000-0000-000000000000', shared: false });
    assert.equal(created.status, 200);
    await sb.stop({ keepData: true });
    const again = await startSandbox({ dataDir: sb.dataDir, reset: false });
    t.after(() => again.stop());
    const ada2 = client(again, (await signIn(again, 'ada@parlonix.test')).access_token);
    const folders = (await ada2.get('/api/desktop/folders')).json.res;
    assert.ok(folders.some((f) => f.RecordID === created.json.RecordID && f.Name === 'Kept'));
  });
});
