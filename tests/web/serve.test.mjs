// The static server: the files of its folder, and nothing outside it.
import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import { request } from 'node:http';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { serveSite } from '../../tools/serve-site.mjs';

let root;
let site;

before(async () => {
  root = mkdtempSync(join(tmpdir(), 'kesp-serve-'));
  mkdirSync(join(root, 'site'));
  writeFileSync(join(root, 'site', 'index.html'), '<p>page</p>');
  writeFileSync(join(root, 'site', 'kesp.wasm'), 'wasm');
  writeFileSync(join(root, 'secret.txt'), 'outside');
  symlinkSync(join(root, 'secret.txt'), join(root, 'site', 'link.txt'));
  site = await serveSite(join(root, 'site'));
});

after(() => {
  site.server.close();
  rmSync(root, { recursive: true, force: true });
});

// The raw request, the path sent as it stands.
function get(path, method = 'GET') {
  return new Promise((done, failed) => {
    const { port } = site.server.address();
    request({ host: '127.0.0.1', port, path, method }, (response) => {
      let body = '';
      response.on('data', (chunk) => (body += chunk));
      response.on('end', () => done({ status: response.statusCode, type: response.headers['content-type'], body }));
    }).on('error', failed).end();
  });
}

test('serves the folder\'s files, the page at /, on the loopback address', async () => {
  assert.equal(site.server.address().address, '127.0.0.1');
  assert.deepEqual(await get('/'), { status: 200, type: 'text/html; charset=utf-8', body: '<p>page</p>' });
  assert.equal((await get('/kesp.wasm?x=1')).type, 'application/wasm');
});

test('refuses what is not a file of the folder', async () => {
  for (const path of ['/../secret.txt', '/%2e%2e/secret.txt', '/..%2fsecret.txt', '/link.txt', '/missing.js', '/%E0%A4%A', '/a%00b']) {
    const { status, body } = await get(path);
    assert.equal(status, 404, path);
    assert.doesNotMatch(body, /outside/, path);
  }
  assert.equal((await get('/', 'POST')).status, 405);
});
