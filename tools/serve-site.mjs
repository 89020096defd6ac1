// A small static web server for the browser edition's site folder: GET and
// HEAD of the files in that folder only, on the loopback address, every
// answer under the site's content security policy. With no port (or port 0)
// it takes a free one. Run as a program (make run-web) it serves on the port
// it is given, else 8080, prints the address and serves until stopped:
//   node tools/serve-site.mjs build-web/site [port]
import { createReadStream } from 'node:fs';
import { realpath, stat } from 'node:fs/promises';
import { STATUS_CODES, createServer } from 'node:http';
import { extname, relative, resolve, sep } from 'node:path';
import { pathToFileURL } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.ttf': 'font/ttf',
  '.txt': 'text/plain; charset=utf-8',
  '.png': 'image/png',
  '.ico': 'image/x-icon',
  '.webmanifest': 'application/manifest+json',
};

// What the page may load and run: its own files, the WebAssembly compiled,
// no inline script or style, and no other site may frame it.
export const CONTENT_SECURITY_POLICY = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; "
  + "img-src 'self' data:; object-src 'none'; base-uri 'none'; frame-ancestors 'none'";

// The headers of every answer, an error's too: what the page may load and
// run, and no guessing at a type other than the one given.
const EVERY_ANSWER = { 'Content-Security-Policy': CONTENT_SECURITY_POLICY, 'X-Content-Type-Options': 'nosniff' };

// A name that starts with a dot is no file of the site (an editor's or a
// version control's, copied up with it), but for the standard /.well-known/
// folder; `names` are the path's below the root.
const hidden = (names) => names.some((name, i) => name.startsWith('.') && !(i === 0 && name === '.well-known' && names.length > 1));

// The file that a request's target names inside `root`, or null when there
// is none: a path that leaves the folder (through .., an encoded separator)
// or passes a symbolic link names nothing, as nginx's rules have it.
async function fileFor(root, target) {
  let path;
  try {
    path = decodeURIComponent(new URL(target, 'http://localhost').pathname);
  } catch {
    return null;
  }
  if (path.includes('\0') || path.includes('\\')) return null;
  if (path.endsWith('/')) path += 'index.html';
  const candidate = resolve(root, `.${path}`);
  if (hidden(relative(root, candidate).split(sep))) return null;
  try {
    if (await realpath(candidate) !== candidate) return null;
    const status = await stat(candidate);
    return status.isFile() ? { path: candidate, size: status.size } : null;
  } catch {
    return null;
  }
}

// A request the parser refused gets its answer under the same headers.
function refuseUnreadable(error, socket) {
  if (!socket.writable) return;
  const status = { HPE_HEADER_OVERFLOW: 431, ERR_HTTP_REQUEST_TIMEOUT: 408 }[error.code] ?? 400;
  const headers = Object.entries(EVERY_ANSWER).map(([name, value]) => `${name}: ${value}\r\n`).join('');
  socket.end(`HTTP/1.1 ${status} ${STATUS_CODES[status]}\r\n${headers}Connection: close\r\n\r\n`);
}

export async function serveSite(folder, port = 0) {
  const root = await realpath(folder);
  const server = createServer(async (request, response) => {
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      response.writeHead(405, { ...EVERY_ANSWER, Allow: 'GET, HEAD' }).end();
      return;
    }
    const file = await fileFor(root, request.url);
    if (!file) {
      response.writeHead(404, { ...EVERY_ANSWER, 'Content-Type': 'text/plain; charset=utf-8' }).end('Not found\n');
      return;
    }
    response.writeHead(200, {
      ...EVERY_ANSWER,
      'Content-Type': TYPES[extname(file.path).toLowerCase()] ?? 'application/octet-stream',
      'Content-Length': file.size,
      'Cache-Control': 'no-cache',
    });
    if (request.method === 'HEAD') response.end();
    else createReadStream(file.path).on('error', () => response.destroy()).pipe(response);
  });
  server.on('clientError', refuseUnreadable);
  await new Promise((ready, failed) => {
    server.once('error', failed);
    server.listen(port, '127.0.0.1', ready);
  });
  return { server, url: `http://127.0.0.1:${server.address().port}/` };
}

// Run as a program, the same address at every start: the browser keeps what
// the page stored for its origin (the monitor choice, the printouts, the
// offline copy, an installed app), which a new port would lose.
const DEFAULT_PORT = 8080;

// Why the server could not listen on `port`, for the one line it says.
function listenFailure(error, port) {
  const why = {
    EADDRINUSE: `port ${port} is in use by another program`,
    EACCES: `port ${port} is not open to this user`,
  }[error.code] ?? error.message;
  return `The demonstration cannot be served: ${why} (make run-web PORT=8081 serves on another port)`;
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [folder = 'build-web/site', given = ''] = process.argv.slice(2);
  const port = given === '' ? DEFAULT_PORT : Number(given);
  if (!Number.isInteger(port) || port < 1 || port > 65535) {
    console.error(`The demonstration cannot be served: the port is a number from 1 to 65535, not '${given}'`);
    process.exit(2);
  }
  try {
    await serveSite(folder, port);
  } catch (error) {
    console.error(listenFailure(error, port));
    process.exit(1);
  }
  console.log(`The demonstration is at http://localhost:${port}/ (Ctrl-C stops the server)`);
}
