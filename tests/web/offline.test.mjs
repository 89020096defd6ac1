// The site kept by its service worker: loaded once, it runs the tour with
// the network gone; a rebuilt site is a new version, which the page offers
// and which then replaces the old cache.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { cpSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { after, afterEach, before, test } from 'node:test';

import { serveSite } from '../../tools/serve-site.mjs';
import { REPOSITORY, SITE, loadPage, openBrowser, openPage } from './support/browser.mjs';
import { readTourSteps, walkSteps } from './support/tour.mjs';

const SITE_FILES = join(dirname(SITE), 'site-files');
let folder;
let live;
let site;
let browser;

before(async () => {
  folder = mkdtempSync(join(tmpdir(), 'kesp-offline-'));
  live = join(folder, 'live');
  cpSync(SITE, live, { recursive: true });
  site = await serveSite(live);
  browser = await openBrowser({ serviceWorkers: 'allow' });
});
afterEach(() => assert.deepEqual(browser.violations.splice(0), [], 'the page broke the content security policy'));
after(async () => {
  await browser?.close();
  site?.server.close();
  rmSync(folder, { recursive: true, force: true });
});

// The cache names the page's origin holds, once the worker controls the page.
async function keptIn(page) {
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  return page.evaluate(() => caches.keys());
}

const cacheOf = (siteFolder) => readFileSync(join(siteFolder, 'sw.js'), 'utf8').match(/"cache":"([^"]+)"/)[1];

test('loaded once, the site runs the tour offline', async () => {
  const page = await openPage(browser.context, site.url, '?memfs');
  assert.deepEqual(await keptIn(page), [cacheOf(live)]);
  await browser.context.setOffline(true);
  try {
    await loadPage(page, site.url, '?memfs');
    assert.equal(await page.evaluate(() => window.kespPage.state), 'running');
    await walkSteps(page, readTourSteps());
  } finally {
    await browser.context.setOffline(false);
  }
  await page.close();
});

test('a rebuilt site is offered as a newer version, and once taken it replaces the old cache', async () => {
  const page = await openPage(browser.context, site.url, '?memfs');
  const before = await keptIn(page);
  assert.deepEqual(before, [cacheOf(live)]);

  // The same build with one file changed, assembled as the build does it.
  const files = join(folder, 'files');
  cpSync(SITE_FILES, files, { recursive: true });
  writeFileSync(join(files, 'page.css'), `${readFileSync(join(files, 'page.css'), 'utf8')}\n/* rebuilt */\n`);
  const rebuilt = join(folder, 'rebuilt');
  execFileSync(process.execPath, [join(REPOSITORY, 'package/browser/assemble_site.mjs'), files, rebuilt, '1.0.0']);
  assert.notEqual(cacheOf(rebuilt), cacheOf(live), 'the new build is a new cache');
  for (const name of readdirSync(live)) rmSync(join(live, name));
  cpSync(rebuilt, live, { recursive: true });

  await loadPage(page, site.url, '?memfs');
  await page.waitForFunction(() => document.getElementById('status-text').textContent.includes('newer version'));
  // Taking it reloads the page: what follows is asked of the new one.
  await Promise.all([page.waitForEvent('load'), page.click('#use-new-version')]);
  await page.waitForFunction((cache) => caches.keys().then((names) => names.join() === cache), cacheOf(rebuilt));
  await page.waitForFunction(() => window.kespPage?.state === 'running');
  const stylesheets = await page.$$eval('link[rel=stylesheet]', (links) => links.map((link) => link.getAttribute('href')));
  assert.ok(stylesheets.every((href) => readdirSync(rebuilt).includes(href)), `the new build's page: ${stylesheets}`);
  await page.close();
});
