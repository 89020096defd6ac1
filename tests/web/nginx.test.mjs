// The site as Debian's nginx serves it under web/deploy/kesp-site.conf: each
// kind of file with its type, the content security policy, its caching and
// its precompressed copy; and the tour in the browser through it.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gunzipSync } from 'node:zlib';
import { after, afterEach, before, test } from 'node:test';

import { CONTENT_SECURITY_POLICY } from '../../tools/serve-site.mjs';
import { SITE, openBrowser, openPage, siteName } from './support/browser.mjs';
import { fetchRaw } from './support/http.mjs';
import { startNginx } from './support/nginx.mjs';
import { readTourSteps, walkSteps } from './support/tour.mjs';

let nginx;
let browser;

before(async () => {
  nginx = await startNginx(SITE);
  browser = await openBrowser({ serviceWorkers: 'allow' });
});
afterEach(() => assert.deepEqual(browser.violations.splice(0), [], 'the page broke the content security policy'));
after(async () => {
  await browser?.close();
  await nginx?.stop();
});

const get = (path, encodings) => fetchRaw(nginx.url, path, { headers: encodings ? { 'Accept-Encoding': encodings } : {} });

const decoded = {
  br: (body) => execFileSync('brotli', ['--decompress', '--stdout'], { input: body }),
  gzip: (body) => gunzipSync(body),
  none: (body) => body,
};

const LONG = 'max-age=31536000';
const NONE = 'no-cache';
// Each file: its type, its caching, and whether the build wrote compressed copies of it.
const FILES = [
  ['index.html', 'text/html; charset=utf-8', NONE, true],
  ['sw.js', 'text/javascript; charset=utf-8', NONE, true],
  [siteName('main.js'), 'text/javascript; charset=utf-8', LONG, true],
  [siteName('kesp.js'), 'text/javascript; charset=utf-8', LONG, true],
  [siteName('kesp.wasm'), 'application/wasm', LONG, true],
  [siteName('page.css'), 'text/css; charset=utf-8', LONG, true],
  [siteName('DejaVuSansMono.ttf'), 'font/ttf', LONG, true],
  ['manifest.webmanifest', 'application/manifest+json; charset=utf-8', NONE, true],
  ['DejaVuSansMono-LICENCE.txt', 'text/plain; charset=utf-8', NONE, true],
  ['favicon.ico', 'image/x-icon', NONE, false],
  ['icon-192.png', 'image/png', NONE, false],
  ['TOLBCNTL.FIL', 'application/octet-stream', NONE, false],
];

test('each file with its type, the policy, its caching and the compression the browser takes', async (t) => {
  for (const [name, type, caching, compressed] of FILES) {
    await t.test(name, async () => {
      const original = readFileSync(join(SITE, name));
      for (const [accepted, expected] of [['br, gzip', 'br'], ['gzip', 'gzip'], [null, 'none']]) {
        const { status, headers, body } = await get(`/${name}`, accepted);
        const encoding = compressed ? expected : 'none';
        assert.equal(status, 200);
        assert.equal(headers['content-type'], type);
        assert.equal(headers['content-security-policy'], CONTENT_SECURITY_POLICY);
        assert.equal(headers['x-content-type-options'], 'nosniff');
        assert.match(headers['cache-control'], new RegExp(caching));
        assert.equal(headers['content-encoding'] ?? 'none', encoding, `asked for ${accepted}`);
        if (compressed) assert.match(headers.vary ?? '', /Accept-Encoding/);
        assert.ok(decoded[encoding](body).equals(original), `${encoding} gives the file`);
      }
    });
  }
  const { status, headers } = await get('/', 'br');
  assert.equal(status, 200);
  assert.equal(headers['cache-control'], NONE);
});

test('the tour through nginx', async () => {
  const page = await openPage(browser.context, nginx.url, '?memfs');
  await walkSteps(page, readTourSteps());
  await page.close();
});
