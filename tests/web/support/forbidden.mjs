// What a web server must not serve from a site folder, planted in one: links
// to a file and to a folder beside the site, to the system's /etc and to a
// file of the site itself, each compressed copy of the file a link too; and
// names that start with a dot. The /.well-known/ folder is served.
import { mkdirSync, symlinkSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { brotliCompressSync, gzipSync } from 'node:zlib';

// What every forbidden file holds, which no answer may carry.
export const FORBIDDEN_TEXT = 'not a file of the site\n';
export const WELL_KNOWN = { path: '/.well-known/security.txt', text: 'Contact: mailto:security@example.org\n' };

// The paths that must be refused (403 or 404), each with its reason.
export const REFUSED = [
  ['/linked.txt', 'a link to a file outside'],
  ['/linked-folder/secret.txt', 'a link to a folder outside'],
  ['/linked-folder/', 'the index of a folder outside'],
  ['/etclink/passwd', 'a link to /etc'],
  ['/index-link.html', 'a link to a file of the site'],
  ['/.secret', 'a dot name'],
  ['/.git/config', 'a file in a dot folder'],
  ['/%2egit/config', 'a dot folder named by an escape'],
  ['/.well-known/.hidden', 'a dot name in /.well-known/'],
];

// Plants them in `site` (which holds index.html), the outside files beside it.
export function plantForbidden(site) {
  const outside = join(dirname(site), 'outside');
  mkdirSync(join(outside, 'folder'), { recursive: true });
  const copies = { '': FORBIDDEN_TEXT, '.gz': gzipSync(FORBIDDEN_TEXT), '.br': brotliCompressSync(FORBIDDEN_TEXT) };
  for (const [copy, bytes] of Object.entries(copies)) {
    writeFileSync(join(outside, `secret.txt${copy}`), bytes);
    symlinkSync(join(outside, `secret.txt${copy}`), join(site, `linked.txt${copy}`));
  }
  writeFileSync(join(outside, 'folder', 'secret.txt'), FORBIDDEN_TEXT);
  writeFileSync(join(outside, 'folder', 'index.html'), FORBIDDEN_TEXT);
  symlinkSync(join(outside, 'folder'), join(site, 'linked-folder'));
  symlinkSync('/etc', join(site, 'etclink'));
  symlinkSync('index.html', join(site, 'index-link.html'));
  writeFileSync(join(site, '.secret'), FORBIDDEN_TEXT);
  mkdirSync(join(site, '.git'));
  writeFileSync(join(site, '.git', 'config'), FORBIDDEN_TEXT);
  mkdirSync(join(site, '.well-known'));
  writeFileSync(join(site, WELL_KNOWN.path), WELL_KNOWN.text);
  writeFileSync(join(site, '.well-known', '.hidden'), FORBIDDEN_TEXT);
}
