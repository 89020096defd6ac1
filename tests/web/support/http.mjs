// One HTTP request as a test sends it: the path as it stands (nothing
// normalised), from the address `localAddress` where given; resolves with the
// status, the headers and the body's bytes.
import { request } from 'node:http';

export function fetchRaw(url, path, { method = 'GET', headers = {}, localAddress } = {}) {
  const { hostname, port } = new URL(url);
  return new Promise((done, failed) => {
    request({ host: hostname, port, path, method, headers, localAddress, agent: false }, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => done({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }));
    }).on('error', failed).end();
  });
}
