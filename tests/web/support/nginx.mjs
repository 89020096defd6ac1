// Debian's nginx serving a site folder under the deployment's rules
// (web/deploy/kesp-site.conf) on a free loopback port, with a folder of its
// own for its configuration, pid file, logs and temporary files; its worker
// runs as nobody where the tests run as root.
import { spawn } from 'node:child_process';
import { chmodSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createServer, connect } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { REPOSITORY } from './browser.mjs';

const RULES = join(REPOSITORY, 'web/deploy/kesp-site.conf');
const BROTLI_MODULE = '/usr/lib/nginx/modules/ngx_http_brotli_static_module.so';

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
  const folder = mkdtempSync(join(tmpdir(), 'kesp-nginx-'));
  chmodSync(folder, 0o755);  // its worker makes its temporary folders here
  const port = await freePort();
  const config = join(folder, 'nginx.conf');
  const temporary = ['client_body', 'proxy', 'fastcgi', 'uwsgi', 'scgi']
    .map((kind) => `    ${kind}_temp_path ${join(folder, kind)};`).join('\n');
  writeFileSync(config, `load_module ${BROTLI_MODULE};
${process.getuid?.() === 0 ? 'user nobody nogroup;' : ''}
daemon off;
worker_processes 1;
pid ${join(folder, 'nginx.pid')};
error_log ${join(folder, 'error.log')};
events {
    worker_connections 64;
}
http {
    access_log ${join(folder, 'access.log')};
${temporary}
    server {
        listen 127.0.0.1:${port};
        root ${site};
        include ${RULES};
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
  return {
    url: `http://127.0.0.1:${port}/`,
    async stop() {
      if (ended.status === null) {
        nginx.kill('SIGQUIT');  // a graceful stop
        await exited;
      }
      rmSync(folder, { recursive: true, force: true });
    },
  };
}
