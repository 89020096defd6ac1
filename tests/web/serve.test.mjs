// The static server: the files of its folder and nothing else (no path out
// of it, no link, no dot name), every answer under the content security
// policy.
import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { connect } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { CONTENT_SECURITY_POLICY, serveSite } from '../../tools/serve-site.mjs';
import { FORBIDDEN_TEXT, REFUSED, WELL_KNOWN, plantForbidden } from './support/forbidden.mjs';
import { fetchRaw } from './support/http.mjs';

let root;
let site;

before(async () => {
  root = mkdtempSync(join(tmpdir(), 'kesp-serve-'));
  mkdirSync(join(root, 'site'));
  writeFileSync(join(root, 'site', 'index.html'), '<p>page</p>');
  writeFileSync(join(root, 'site', 'kesp.wasm'), 'wasm');
  plantForbidden(join(root, 'site'));
  site = await serveSite(join(root, 'site'));
});

after(() => {
  site.server.close();
  rmSync(root, { recursive: true, force: true });
});

async function get(path, method = 'GET') {
  const { status, headers, body } = await fetchRaw(site.url, path, { method });
  assert.equal(headers['content-security-policy'], CONTENT_SECURITY_POLICY, `${method} ${path}`);
  assert.equal(headers['x-content-type-options'], 'nosniff', `${method} ${path}`);
  return { status, type: headers['content-type'], body: body.toString() };
}

test('serves the folder\'s files, the page at /, and /.well-known/, on the loopback address', async () => {
  assert.equal(site.server.address().address, '127.0.0.1');
  assert.deepEqual(await get('/'), { status: 200, type: 'text/html; charset=utf-8', body: '<p>page</p>' });
  assert.equal((await get('/kesp.wasm?x=1')).type, 'application/wasm');
  assert.deepEqual(await get(WELL_KNOWN.path), { status: 200, type: 'text/plain; charset=utf-8', body: WELL_KNOWN.text });
});

test('refuses what is not a file of the folder, under the policy', async () => {
  const outOfTheFolder = ['/../outside/secret.txt', '/%2e%2e/outside/secret.txt', '/..%2foutside%2fsecret.txt', '/missing.js',
                          '/%E0%A4%A', '/a%00b', '//', 'http://['];
  for (const path of [...REFUSED.map(([refused]) => refused), ...outOfTheFolder]) {
    const { status, body } = await get(path);
    assert.equal(status, 404, path);
    assert.doesNotMatch(body, new RegExp(FORBIDDEN_TEXT), path);
  }
  assert.equal((await get('/', 'POST')).status, 405);
});

test('a request it cannot read is answered 400 under the policy', async () => {
  const answer = await new Promise((done, failed) => {
    let text = '';
    connect(site.server.address().port, '127.0.0.1', function send() {
      this.end('NOT HTTP\r\n\r\n');
    }).on('data', (chunk) => (text += chunk)).on('end', () => done(text)).on('error', failed);
  });
  const [statusLine, ...headers] = answer.split('\r\n');
  assert.match(statusLine, /^HTTP\/1\.1 400 /);
  assert.ok(headers.includes(`Content-Security-Policy: ${CONTENT_SECURITY_POLICY}`), answer);
  assert.ok(headers.includes('X-Content-Type-Options: nosniff'), answer);
});
