// The static server: the files of its folder and nothing else (no path out
// of it, no link, no dot name), every answer under the content security
// policy; run as a program (make run-web), the same address at every start.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { connect, createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';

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

const SERVER = fileURLToPath(new URL('../../tools/serve-site.mjs', import.meta.url));

// The server run as a program on the test's site with `args`: once it serves,
// the first line it wrote; once it has given up, its status and what it said.
function serveAsProgram(args) {
  const child = spawn(process.execPath, [SERVER, join(root, 'site'), ...args], { stdio: ['ignore', 'pipe', 'pipe'] });
  let out = '';
  let err = '';
  child.stderr.on('data', (chunk) => (err += chunk));
  return new Promise((done) => {
    child.stdout.on('data', (chunk) => {
      out += chunk;
      if (out.includes('\n')) done({ child, line: out.slice(0, out.indexOf('\n')) });
    });
    child.on('exit', (status) => done({ child, status, out, err }));
  });
}

async function stop(child) {
  if (child.exitCode !== null || child.signalCode !== null) return;
  child.kill();
  await once(child, 'exit');
}

// A loopback port held by a server of the test's own while it runs, unless
// another program holds it already (as it may hold 8080), and how to let it go.
async function hold(port) {
  const holder = createServer();
  const held = await new Promise((done) => holder.once('error', () => done(false)).listen(port, '127.0.0.1', () => done(true)));
  return { held, port: held ? holder.address().port : port, release: () => holder.close() };
}

test('run as a program, it serves at http://localhost:PORT/, the same address at its next start', async () => {
  const { port, release } = await hold(0);
  release();
  for (const start of ['first', 'second']) {
    const { child, line } = await serveAsProgram([String(port)]);
    try {
      assert.equal(line, `The demonstration is at http://localhost:${port}/ (Ctrl-C stops the server)`, start);
      assert.equal((await fetchRaw(`http://127.0.0.1:${port}/`, '/')).status, 200, start);
    } finally {
      await stop(child);
    }
  }
});

// Where 8080 is another program's, it may be let go at any time, so the run
// without a port is tried only while the test holds 8080 itself.
test('run as a program, it refuses a port in use with a line naming it, 8080 when it is given none', async (t) => {
  const held = [await hold(0), await hold(8080)];
  if (!held[1].held) t.diagnostic('8080 is held by another program: the run without a port is left out');
  try {
    for (const [args, port] of [[[String(held[0].port)], held[0].port], ...(held[1].held ? [[[], 8080]] : [])]) {
      const { child, status, out, err } = await serveAsProgram(args);
      await stop(child);
      assert.equal(status, 1, `port ${port}`);
      assert.equal(out, '');
      assert.equal(err, `The demonstration cannot be served: port ${port} is in use by another program `
        + '(make run-web PORT=8081 serves on another port)\n');
    }
    const { status, err } = await serveAsProgram(['eighty']);
    assert.equal(status, 2);
    assert.equal(err, "The demonstration cannot be served: the port is a number from 1 to 65535, not 'eighty'\n");
  } finally {
    held.forEach(({ release }) => release());
  }
});
