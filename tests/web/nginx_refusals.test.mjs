// What Debian's nginx refuses under web/deploy/: a symbolic link in the site,
// a name that starts with a dot (but /.well-known/), and a client address's
// connections beyond its share, while slow clients hold hundreds of others
// and another address is still answered.
import assert from 'node:assert/strict';
import { readFileSync, truncateSync, writeFileSync } from 'node:fs';
import { connect } from 'node:net';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { CONTENT_SECURITY_POLICY } from '../../tools/serve-site.mjs';
import { SITE } from './support/browser.mjs';
import { FORBIDDEN_TEXT, REFUSED, WELL_KNOWN, plantForbidden } from './support/forbidden.mjs';
import { fetchRaw } from './support/http.mjs';
import { SITE_RULES, startNginx } from './support/nginx.mjs';

let nginx;

before(async () => {
  nginx = await startNginx(SITE);
  plantForbidden(nginx.site);
});
after(() => nginx?.stop());

const underThePolicy = (headers, what) => {
  assert.equal(headers['content-security-policy'], CONTENT_SECURITY_POLICY, what);
  assert.equal(headers['x-content-type-options'], 'nosniff', what);
};

test('no link is followed and no dot name served, in any encoding; /.well-known/ is served', async () => {
  for (const [path, reason] of REFUSED) {
    for (const encodings of ['br, gzip', 'gzip', null]) {
      const what = `${path} (${reason}), asked for ${encodings}`;
      const { status, headers, body } = await fetchRaw(nginx.url, path, { headers: encodings ? { 'Accept-Encoding': encodings } : {} });
      assert.ok(status === 403 || status === 404, `${what}: ${status}`);
      assert.ok(!body.includes(FORBIDDEN_TEXT), what);
      underThePolicy(headers, what);
    }
  }
  const { status, body } = await fetchRaw(nginx.url, WELL_KNOWN.path);
  assert.equal(status, 200);
  assert.equal(body.toString(), WELL_KNOWN.text);
});

// `count` connections from 127.0.0.1 at once, each sending `request`, kept
// in `sockets`; resolves with them once they are open.
function openConnections(sockets, count, request) {
  const port = new URL(nginx.url).port;
  return Promise.all(Array.from({ length: count }, () => new Promise((done, failed) => {
    const socket = connect({ port, host: '127.0.0.1', localAddress: '127.0.0.1' }, () => done(socket)).on('error', failed);
    sockets.push(socket);
    socket.write(request);
  })));
}

// The status of each socket's answer, taken from its first bytes; no more
// is read, so that nginx goes on writing a large answer.
const statusesOf = (sockets) => Promise.all(sockets.map((socket) => new Promise((answered) => socket.once('data', (chunk) => {
  socket.pause();
  answered(Number(/^HTTP\/1\.1 (\d{3})/.exec(chunk.toString('latin1'))[1]));
}))));

// A lockout shows as connections nginx never takes, which the test would
// wait for without end: it fails instead. Every step follows the one before
// at once, well within the time-outs that would end the slow clients.
test('hundreds of slow clients lock no one else out, and the slow address gets 503 beyond its share', { timeout: 60_000 }, async () => {
  const share = Number(/^limit_conn kesp_per_client (\d+);$/m.exec(readFileSync(SITE_RULES, 'utf8'))[1]);
  const SLOW_HEADERS = 300;
  const BEYOND = 3;
  writeFileSync(join(nginx.site, 'large.bin'), '');
  truncateSync(join(nginx.site, 'large.bin'), 64 << 20);  // more than the sockets' buffers hold
  const LARGE = 'GET /large.bin HTTP/1.1\r\nHost: kesp\r\n\r\n';
  const sockets = [];
  try {
    // Requests whose header never ends, which the share does not count.
    await openConnections(sockets, SLOW_HEADERS, 'GET / HTTP/1.1\r\nHost: kesp\r\n');
    await nginx.untilConnections(({ reading }) => reading >= SLOW_HEADERS);
    // Readers that never take the rest of a large file: each holds its place in the share.
    const held = await openConnections(sockets, share, LARGE);
    assert.deepEqual(await statusesOf(held), Array(share).fill(200));
    const beyond = await openConnections(sockets, BEYOND, LARGE);
    assert.deepEqual(await statusesOf(beyond), Array(BEYOND).fill(503));

    const other = await fetchRaw(nginx.url, '/', { localAddress: '127.0.0.2' });
    assert.equal(other.status, 200, 'another address is answered');
    const same = await fetchRaw(nginx.url, '/', { localAddress: '127.0.0.1' });
    assert.equal(same.status, 503, 'the slow address is refused');
    underThePolicy(same.headers, 'the refusal');
  } finally {
    for (const socket of sockets) socket.destroy();
  }
});
