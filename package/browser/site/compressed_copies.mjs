// The precompressed copies a web server sends in place of a file to a
// browser that takes them (nginx's gzip_static and brotli_static): NAME.gz
// and NAME.br beside each text or WebAssembly file, at the highest levels.
import { extname } from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

const COMPRESSED = new Set(['.html', '.js', '.css', '.wasm', '.ttf', '.txt', '.webmanifest']);

export function compressedCopies(files) {
  const copies = new Map();
  for (const [name, bytes] of files) {
    if (!COMPRESSED.has(extname(name))) continue;
    copies.set(`${name}.gz`, gzipSync(bytes, { level: 9 }));
    copies.set(`${name}.br`, brotliCompressSync(bytes, {
      params: { [constants.BROTLI_PARAM_QUALITY]: constants.BROTLI_MAX_QUALITY, [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length },
    }));
  }
  return copies;
}
