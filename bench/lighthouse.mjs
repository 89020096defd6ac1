// The site as nginx serves it (web/deploy/): its size raw, gzipped and with
// Brotli; the first screen online, again, and offline from its service
// worker; and Lighthouse's marks with the mobile and the desktop preset,
// against their targets. Needs the web build (make web), the browser tests'
// packages (tests/web, npm ci) and nginx.
//   node bench/lighthouse.mjs
import { existsSync, readdirSync, statSync } from 'node:fs';
import { join } from 'node:path';

import { audit } from '../tests/web/support/auditor.mjs';
import { SITE, loadPage, openBrowser } from '../tests/web/support/browser.mjs';
import { startNginx } from '../tests/web/support/nginx.mjs';

const LOADS = 5;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Bytes of the site as it goes over the wire: each file, or its compressed copy where the build wrote one.
function siteBytes(copy) {
  const files = readdirSync(SITE).filter((name) => !/\.(gz|br)$/.test(name));
  return files.reduce((sum, name) => {
    const compressed = copy && join(SITE, `${name}.${copy}`);
    return sum + statSync(compressed && existsSync(compressed) ? compressed : join(SITE, name)).size;
  }, 0);
}

// Milliseconds from navigation to the program's first frame, over LOADS loads.
async function firstScreens(page, url) {
  const times = [];
  for (let i = 0; i < LOADS; i++) {
    await loadPage(page, url, '?memfs');
    times.push(await page.evaluate(() => window.kespPage.firstFrameAt));
  }
  return times;
}

const rows = [];
const row = (measure, value, target = '', met = true) => rows.push([measure, String(value), target, met ? 'yes' : 'NO']);

row('site, raw (KB)', (siteBytes(null) / 1024).toFixed(1));
row('site, gzip (KB)', (siteBytes('gz') / 1024).toFixed(1));
row('site, brotli (KB)', (siteBytes('br') / 1024).toFixed(1));

const nginx = await startNginx(SITE);
try {
  const browser = await openBrowser({ serviceWorkers: 'allow' });
  try {
    const page = await browser.context.newPage();
    await loadPage(page, nginx.url, '?memfs');
    const first = await page.evaluate(() => window.kespPage.firstFrameAt);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    row('first screen, first visit (ms)', first.toFixed(1));
    row('first screen, online, median (ms)', median(await firstScreens(page, nginx.url)).toFixed(1));
    await browser.context.setOffline(true);
    row('first screen, offline, median (ms)', median(await firstScreens(page, nginx.url)).toFixed(1));
  } finally {
    await browser.close();
  }

  // The targets: mobile performance 90, desktop 98; every other category
  // 100, on mobile with every audit but the font size's (80 columns across a
  // phone are some 8 px, which the key bar and the system keyboard make usable).
  const TARGETS = { mobile: { performance: 90 }, desktop: { performance: 98 } };
  for (const preset of ['mobile', 'desktop']) {
    const { scores, metrics, shortfalls } = await audit(`${nginx.url}?memfs`, preset);
    for (const [category, score] of Object.entries(scores)) {
      const target = TARGETS[preset][category] ?? 100;
      const excused = preset === 'mobile' && shortfalls[category].every((id) => id === 'font-size');
      row(`lighthouse ${preset} ${category}`, score, `>= ${target}`, score >= target || excused);
      if (shortfalls[category].length > 0) row(`  short of full marks`, shortfalls[category].join(' '), '', true);
    }
    for (const [metric, value] of Object.entries(metrics)) row(`lighthouse ${preset} ${metric}`, value);
  }
} finally {
  await nginx.stop();
}

console.log(`${'site and auditor measure'.padEnd(42)} ${'value'.padStart(9)} ${'target'.padStart(8)}  met`);
for (const [measure, value, target, met] of rows) {
  console.log(`${measure.padEnd(42)} ${value.padStart(9)} ${target.padStart(8)}  ${met}`);
}
