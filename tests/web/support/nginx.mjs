// Debian's nginx serving a copy of a site folder under the deployment's rules
// (web/deploy/) on a free loopback port, from a folder of its own that holds
// the copy (which a test may add to), the configuration, the pid file, the
// logs and the temporary files. Its workers run as the user the tests run
// as, so that they read the copy wherever the checkout and the temporary
// folder stand.
import { spawn } from 'node:child_process';
import { cpSync, mkdtempSync, readFileSync, realpathSync, rmSync, writeFileSync } from 'node:fs';
import { createServer, connect } from 'node:net';
import { tmpdir, userInfo } from 'node:os';
import { join } from 'node:path';

import { REPOSITORY } from './browser.mjs';
import { fetchRaw } from './http.mjs';

const HTTP_RULES = join(REPOSITORY, 'web/deploy/kesp-http.conf');
export const SITE_RULES = join(REPOSITORY, 'web/deploy/kesp-site.conf');
const BROTLI_MODULE = '/usr/lib/nginx/modules/ngx_http_brotli_static_module.so';
// The host name under which the same port answers with nginx's counts of its connections.
const STATUS_HOST = 'status.invalid';

function freePort() {
  return new Promise((found, failed) => {
    const server = createServer().once('error', failed).listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => found(port));
    });
  });
}

// Resolves once something listens on the port; fails when nginx has ended first.
function listening(port, ended) {
  return new Promise((ready, failed) => {
    const attempt = () => {
      if (ended.status !== null) {
        failed(new Error(`nginx ended (${ended.status}): ${ended.log()}`));
        return;
      }
      const socket = connect(port, '127.0.0.1');
      socket.once('connect', () => {
        socket.destroy();
        ready();
      });
      socket.once('error', () => setTimeout(attempt, 20));
    };
    attempt();
  });
}

export async function startNginx(site) {
  // By its real path: the rules let nginx follow no link on the way to the site.
  const folder = realpathSync(mkdtempSync(join(tmpdir(), 'kesp-nginx-')));
  const root = join(folder, 'site');
  cpSync(site, root, { recursive: true });
  const port = await freePort();
  const config = join(folder, 'nginx.conf');
  const temporary = ['client_body', 'proxy', 'fastcgi', 'uwsgi', 'scgi']
    .map((kind) => `    ${kind}_temp_path ${join(folder, kind)};`).join('\n');
  writeFileSync(config, `load_module ${BROTLI_MODULE};
${process.getuid?.() === 0 ? `user ${userInfo().username};` : ''}
daemon off;
worker_processes 1;
pid ${join(folder, 'nginx.pid')};
error_log ${join(folder, 'error.log')};
events {
    worker_connections 1024;
}
http {
    access_log ${join(folder, 'access.log')};
${temporary}
    include ${HTTP_RULES};
    server {
        listen 127.0.0.1:${port};
        root ${root};
        include ${SITE_RULES};
    }
    server {
        listen 127.0.0.1:${port};
        server_name ${STATUS_HOST};
        location / {
            stub_status;
        }
    }
}
`);
  const nginx = spawn('nginx', ['-p', folder, '-c', config, '-e', join(folder, 'error.log')], { stdio: 'ignore' });
  const ended = { status: null, log: () => readFileSync(join(folder, 'error.log'), 'utf8') };
  const exited = new Promise((done) => nginx.once('exit', (code, signal) => done((ended.status = code ?? signal))));
  nginx.once('error', () => (ended.status = 'not started'));
  try {
    await listening(port, ended);
  } catch (error) {
    rmSync(folder, { recursive: true, force: true });
    throw error;
  }
  const url = `http://127.0.0.1:${port}/`;
  return {
    url,
    site: root,
    // Resolves once nginx's counts of its open connections (those reading a
    // request header, those writing an answer, those waiting for a request)
    // satisfy `holds`.
    async untilConnections(holds) {
      for (;;) {
        const { body } = await fetchRaw(url, '/', { headers: { Host: STATUS_HOST } });
        const count = (name) => Number(new RegExp(`${name}: (\\d+)`).exec(body.toString())[1]);
        if (holds({ reading: count('Reading'), writing: count('Writing'), waiting: count('Waiting') })) return;
        await new Promise((again) => setTimeout(again, 20));
      }
    },
    async stop() {
      if (ended.status === null) {
        nginx.kill('SIGQUIT');  // a graceful stop
        await exited;
      }
      rmSync(folder, { recursive: true, force: true });
    },
  };
}
