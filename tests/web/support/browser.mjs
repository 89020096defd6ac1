// Headless Chromium for the browser edition's tests and benchmark: the
// system's chromium (no browser download), a fresh profile for each browser,
// the site served by our own static server on a free loopback port.
import { accessSync, constants, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { delimiter, dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, before } from 'node:test';
import { chromium } from 'playwright-core';

import { serveSite } from '../../../tools/serve-site.mjs';

export const REPOSITORY = resolve(dirname(fileURLToPath(import.meta.url)), '../../..');
export const SITE = process.env.KESP_SITE ?? join(REPOSITORY, 'build-web/site');

// The flags for a closed network: without the background services' flags
// chromium keeps trying connections that are refused.
const FLAGS = [
  '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync',
];

function executable(path) {
  try {
    accessSync(path, constants.X_OK);
    return true;
  } catch {
    return false;
  }
}

// The chromium to drive: KESP_CHROMIUM, else chromium on PATH. Where that is
// a launcher script (Debian's prints shell errors in some environments), the
// browser binary it starts, which the package installs beside it.
export function chromiumExecutable() {
  if (process.env.KESP_CHROMIUM) return process.env.KESP_CHROMIUM;
  for (const folder of (process.env.PATH ?? '').split(delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const path = join(folder, name);
      if (!executable(path)) continue;
      const binary = resolve(folder, '../lib', name, name);
      const isScript = readFileSync(path).subarray(0, 2).toString() === '#!';
      return isScript && executable(binary) ? binary : path;
    }
  }
  throw new Error('no chromium on PATH: install it (apt-get install chromium) or set KESP_CHROMIUM');
}

// A browser with a new, empty profile, removed again by close().
export async function openBrowser() {
  const profile = mkdtempSync(join(tmpdir(), 'kesp-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumExecutable(),
    headless: true,
    args: FLAGS,
    // Playwright passes --no-sandbox itself without the sandbox, which root needs.
    chromiumSandbox: process.getuid?.() !== 0,
    viewport: { width: 1024, height: 700 },
    acceptDownloads: true,
  });
  return {
    context,
    async close() {
      await context.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// The site on a free loopback port.
export async function startSite() {
  return serveSite(SITE, 0);
}

// A new page at `query` (for example "?memfs&program=KESPMENU"), loaded.
export async function openPage(context, url, query = '?memfs') {
  const page = await context.newPage();
  page.on('pageerror', (error) => console.error(`page error: ${error.message}`));
  return loadPage(page, url, query);
}

// `page` at `query`, loaded.
export async function loadPage(page, url, query) {
  await page.goto(`${url}${query}`);
  await page.waitForFunction(() => window.kespPage && window.kespPage.state !== 'loading');
  return page;
}

// For a test file: the site and a browser for all its tests, gone after them.
export function useBrowser() {
  const shared = {};
  before(async () => {
    Object.assign(shared, await startSite());
    shared.browser = await openBrowser();
    shared.context = shared.browser.context;
  });
  after(async () => {
    await shared.browser?.close();
    shared.server?.close();
  });
  return shared;
}

// Opens the printout view, downloads PRINTOUT.TXT from it and closes it again:
// the downloaded bytes.
export async function downloadPrintout(page) {
  await page.click('#open-printout');
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#download-printout')]);
  const bytes = readFileSync(await download.path());
  await page.click('#close-printout');
  return bytes;
}
