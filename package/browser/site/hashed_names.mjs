// Names with a hash of their content for the files a browser may keep for
// ever (the WebAssembly, the scripts, the stylesheets, the font), and every
// reference to them in the site's text files changed to match. A file is
// named after the files it refers to have been, so that its hash covers
// theirs: a change anywhere renames everything that leads to it.
import { createHash } from 'node:crypto';
import { extname } from 'node:path';

const HASHED = new Set(['.js', '.css', '.wasm', '.ttf']);
const TEXT = new Set(['.html', '.js', '.css', '.webmanifest']);
// Files that keep their names: the page, and the service worker, whose
// address is what a browser checks for a new version.
const FIXED = new Set(['index.html', 'sw.js']);

export const contentHash = (bytes) => createHash('sha256').update(bytes).digest('hex').slice(0, 10);

export const isHashed = (name) => HASHED.has(extname(name)) && !FIXED.has(name);
export const isText = (name) => TEXT.has(extname(name));

// `name.HASH.ext`.
function hashedName(name, bytes) {
  const ext = extname(name);
  return `${name.slice(0, -ext.length)}.${contentHash(bytes)}${ext}`;
}

// A reference to `name`: the name alone between quotes, brackets or a slash
// on its left and a quote, bracket, query or fragment on its right.
function reference(name) {
  const escaped = name.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
  return new RegExp(`(?<=["'(/])${escaped}(?=["')?#])`, 'g');
}

// `files`: Map of name to bytes. The same files under their new names, and
// the map of old names to new.
export function nameByContent(files) {
  const names = [...files.keys()];
  const mentions = new Map(names.map((name) => [name, isText(name)
    ? names.filter((other) => other !== name && isHashed(other) && reference(other).test(files.get(name).toString('utf8')))
    : []]));
  const renamed = new Map();
  const out = new Map();
  const visiting = new Set();
  const visit = (name) => {
    if (renamed.has(name)) return;
    if (visiting.has(name)) throw new Error(`${name} refers to itself through the files it names`);
    visiting.add(name);
    for (const other of mentions.get(name)) visit(other);
    let bytes = files.get(name);
    if (mentions.get(name).length > 0) {
      let text = bytes.toString('utf8');
      for (const other of mentions.get(name)) text = text.replace(reference(other), renamed.get(other));
      bytes = Buffer.from(text, 'utf8');
    }
    const newName = isHashed(name) ? hashedName(name, bytes) : name;
    renamed.set(name, newName);
    out.set(newName, bytes);
    visiting.delete(name);
  };
  for (const name of names) visit(name);
  return { files: out, renamed };
}
