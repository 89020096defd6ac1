// Makes the site from the build's files: the WebAssembly, scripts,
// stylesheets and font named by their content, the icons and the manifest,
// the service worker that keeps this build for offline use in a cache named
// by a hash of the whole site, and the precompressed copies. Run by the build:
//   node package/browser/assemble_site.mjs FILES SITE VERSION
// FILES is the folder of the page's files as built; SITE is made anew.
import { mkdirSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

import { compressedCopies } from './site/compressed_copies.mjs';
import { contentHash, nameByContent } from './site/hashed_names.mjs';
import { iconFiles } from './site/icons.mjs';

const MANIFEST = 'manifest.webmanifest';
const WORKER_SOURCE = new URL('./site/service_worker.js', import.meta.url);

const [filesFolder, site, version] = process.argv.slice(2);
if (!filesFolder || !site || !version) {
  console.error('usage: node package/browser/assemble_site.mjs FILES SITE VERSION');
  process.exit(2);
}

const files = new Map(readdirSync(filesFolder).map((name) => [name, readFileSync(join(filesFolder, name))]));
const { PALETTE, BORDER_COLOUR } = await import(pathToFileURL(join(filesFolder, 'rules.js')));

// The manifest's theme is the border colour; its icons are drawn here.
const manifest = JSON.parse(files.get(MANIFEST).toString('utf8'));
manifest.theme_color = PALETTE[BORDER_COLOUR];
files.set(MANIFEST, Buffer.from(`${JSON.stringify(manifest, null, 2)}\n`));
for (const [name, bytes] of iconFiles(manifest, PALETTE, BORDER_COLOUR)) files.set(name, bytes);

const named = nameByContent(files).files;

// The worker's cache is named by the version and a hash of every file of the site.
const everything = [...named.keys()].sort();
const siteHash = contentHash(Buffer.concat(everything.flatMap((name) => [Buffer.from(`${name}\0`), named.get(name)])));
const worker = `const SITE = ${JSON.stringify({ cache: `kesp-${version}-${siteHash}`, files: everything })};\n\n`;
named.set('sw.js', Buffer.concat([Buffer.from(worker), readFileSync(WORKER_SOURCE)]));

rmSync(site, { recursive: true, force: true });
mkdirSync(site, { recursive: true });
for (const [name, bytes] of [...named, ...compressedCopies(named)]) writeFileSync(join(site, name), bytes);
