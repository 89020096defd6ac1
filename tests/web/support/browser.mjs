// Headless Chromium for the browser edition's tests and benchmark: the
// system's chromium (no browser download), a fresh profile for each browser,
// the site served by our own static server on a free loopback port under the
// site's content security policy, and every violation of it a failure.
import assert from 'node:assert/strict';
import { accessSync, constants, mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { delimiter, dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, afterEach, before } from 'node:test';
import { chromium } from 'playwright-core';

import { CONTENT_SECURITY_POLICY, serveSite } from '../../../tools/serve-site.mjs';

export const REPOSITORY = resolve(dirname(fileURLToPath(import.meta.url)), '../../..');
export const SITE = process.env.KESP_SITE ?? join(REPOSITORY, 'build-web/site');

// The name a file of the page's has in the site, where the build has put a
// hash of its content into it (display.js as display.0123456789.js).
export function siteName(name, site = SITE) {
  const dot = name.lastIndexOf('.');
  const pattern = new RegExp(`^${name.slice(0, dot)}(\\.[0-9a-f]{10})?\\${name.slice(dot)}$`);
  const found = readdirSync(site).filter((file) => pattern.test(file));
  if (found.length !== 1) throw new Error(`${found.length} files in ${site} for ${name}`);
  return found[0];
}

// What each page reports breaking the content security policy, as the
// browser tells the page.
const REPORT_VIOLATIONS = () => document.addEventListener('securitypolicyviolation', (event) =>
  console.error(`content security policy violated: ${event.violatedDirective} ${event.blockedURI}`));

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

// A browser with a new, empty profile, removed again by close(); `options`
// are Playwright's for the context (a phone's viewport and touch screen).
// The service worker is left out unless asked for, so that what a test sends
// the page is what the page gets. `violations` lists every breach of the
// content security policy its pages have reported. With `keepKeysTaken` its
// pages keep every key the program takes (window.kespPage.keysTaken), which
// a page does not otherwise.
export async function openBrowser({ keepKeysTaken = false, ...options } = {}) {
  const profile = mkdtempSync(join(tmpdir(), 'kesp-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumExecutable(),
    headless: true,
    args: FLAGS,
    // Playwright passes --no-sandbox itself without the sandbox, which root needs.
    chromiumSandbox: process.getuid?.() !== 0,
    viewport: { width: 1024, height: 700 },
    acceptDownloads: true,
    serviceWorkers: 'block',
    ...options,
  });
  const violations = [];
  await context.addInitScript(REPORT_VIOLATIONS);
  if (keepKeysTaken) await context.addInitScript(() => (window.kespKeepKeysTaken = true));
  const watch = (page) => page.on('console', (message) => {
    if (message.text().startsWith('content security policy violated')) violations.push(`${page.url()}: ${message.text()}`);
  });
  context.pages().forEach(watch);
  context.on('page', watch);
  return {
    context,
    violations,
    async close() {
      await context.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// Serves `html` at `name` and `script` at `name`.js beside the site's files
// (a test's own page, which imports the site's modules), under the policy.
export async function routeHarness(page, name, html, script) {
  const headers = { 'content-security-policy': CONTENT_SECURITY_POLICY };
  await page.route(`**/${name}`, (route) => route.fulfill({ contentType: 'text/html', headers, body: html }));
  await page.route(`**/${name}.js`, (route) => route.fulfill({ contentType: 'text/javascript', headers, body: script }));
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

// Resizes the page's window and waits until the page has fitted the picture
// to it: the stage, laid out for the new size, has the size the page last
// fitted the picture to.
export async function resizeTo(page, viewport) {
  await page.setViewportSize(viewport);
  await page.waitForFunction(({ width, height }) => {
    const stage = document.getElementById('stage');
    const fitted = window.kespPage.fittedTo();
    return innerWidth === width && innerHeight === height
      && fitted.width === stage.clientWidth && fitted.height === stage.clientHeight;
  }, viewport);
}

// For a test file: the site and a browser for all its tests, gone after
// them; no test may leave a breach of the content security policy.
export function useBrowser(options = {}) {
  const shared = {};
  before(async () => {
    Object.assign(shared, await startSite());
    shared.browser = await openBrowser(options);
    shared.context = shared.browser.context;
  });
  afterEach(() => {
    const { violations } = shared.browser;
    assert.deepEqual(violations.splice(0), [], 'the page broke the content security policy');
  });
  after(async () => {
    await shared.browser?.close();
    shared.server?.close();
  });
  return shared;
}

// Opens the printout view, downloads PRINTOUT.TXT from it (offered by the
// printer file's name, as the terminal edition names it) and closes it
// again: the downloaded bytes.
export async function downloadPrintout(page) {
  await page.click('#open-printout');
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#download-printout')]);
  assert.equal(download.suggestedFilename(), 'PRINTOUT.TXT');
  const bytes = readFileSync(await download.path());
  await page.click('#close-printout');
  return bytes;
}
