// Speed of the browser edition in headless Chromium; prints one table of
// figures against their targets. Needs the web build (make web) and the
// browser tests' packages (tests/web, npm ci).
//   node bench/browser.mjs
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';

import { SITE, loadPage, openBrowser, openPage, startSite } from '../tests/web/support/browser.mjs';
import { showsText } from '../tests/web/support/screen.mjs';
import { readTourSteps, walkSteps } from '../tests/web/support/tour.mjs';

const LOADS = 10;
const KEYS = 50;
const MAIN_MENU = { row: 7, col: 11, text: '  Estimating           ' };

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const max = (values) => Math.max(...values);

// Milliseconds from navigation to the first frame the program drew.
async function firstScreens(context, url, query) {
  const page = await context.newPage();
  const times = [];
  for (let i = 0; i < LOADS; i++) {
    await loadPage(page, url, query);
    times.push(await page.evaluate(() => window.kespPage.firstFrameAt));
  }
  await page.close();
  return times;
}

// For each key: the milliseconds from its keydown to the frame holding its
// change, and whether that frame was drawn before the page's next animation frame.
async function keyLatencies(context, url) {
  const page = await openPage(context, url, '?memfs&program=KESPMENU');
  await page.waitForFunction(showsText, MAIN_MENU);
  await page.evaluate(() => {
    window.latencies = [];
    document.addEventListener('keydown', (event) => {
      const pressed = event.timeStamp;
      const framesBefore = window.kespPage.frames;
      requestAnimationFrame(() => {
        const drawn = window.kespPage.frames > framesBefore;
        window.latencies.push({ ms: window.kespPage.lastFrameAt - pressed, inFrame: drawn });
      });
    }, true);
  });
  for (let i = 0; i < KEYS; i++) {
    await page.keyboard.press(i % 2 === 0 ? 'ArrowDown' : 'ArrowUp');
    await page.waitForFunction((n) => window.latencies.length === n, i + 1, { polling: 'raf' });
  }
  const latencies = await page.evaluate(() => window.latencies);
  await page.close();
  return latencies;
}

// Seconds of the page's main thread busy while the program waits for 2 s.
async function idleSeconds(context, url) {
  const page = await openPage(context, url, '?memfs&program=KESPMENU');
  await page.waitForFunction(showsText, MAIN_MENU);
  const cdp = await context.newCDPSession(page);
  await cdp.send('Performance.enable');
  const busy = async () => (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
  const before = await busy();
  await page.waitForTimeout(2000);
  const seconds = (await busy()) - before;
  await page.close();
  return seconds;
}

async function tourSeconds(context, url) {
  const page = await openPage(context, url, '?memfs');
  const started = performance.now();
  await walkSteps(page, readTourSteps());
  const seconds = (performance.now() - started) / 1000;
  await page.close();
  return seconds;
}

const rows = [];
const row = (measure, value, target, met) => rows.push([measure, value, target, met ? 'yes' : 'NO']);

const wasm = readFileSync(join(SITE, 'kesp.wasm'));
const gzipped = gzipSync(wasm, { level: 9 }).length;
row('wasm (KB)', (wasm.length / 1024).toFixed(1), '<= 400', wasm.length <= 400 * 1024);
row('wasm gzipped (KB)', (gzipped / 1024).toFixed(1), '<= 120', gzipped <= 120 * 1024);
row('script kesp.js (KB)', (readFileSync(join(SITE, 'kesp.js')).length / 1024).toFixed(1), '', true);

const site = await startSite();
const browser = await openBrowser();
try {
  const { context } = browser;
  const inMemory = await firstScreens(context, site.url, '?memfs');
  row('first screen, ?memfs, first load (ms)', inMemory[0].toFixed(1), '<= 200', inMemory[0] <= 200);
  row('first screen, ?memfs, median (ms)', median(inMemory).toFixed(1), '<= 200', median(inMemory) <= 200);
  row('first screen, ?memfs, slowest (ms)', max(inMemory).toFixed(1), '', true);
  const stored = await firstScreens(context, site.url, '');
  row('first screen, IndexedDB, median (ms)', median(stored).toFixed(1), '<= 200', median(stored) <= 200);

  const latencies = await keyLatencies(context, site.url);
  const ms = latencies.map((latency) => latency.ms);
  const inFrame = latencies.filter((latency) => latency.inFrame).length;
  row('key to cells, median (ms)', median(ms).toFixed(2), '<= 16', median(ms) <= 16);
  row('key to cells, slowest (ms)', max(ms).toFixed(2), '<= 16', max(ms) <= 16);
  row(`keys drawn by the next frame (of ${KEYS})`, String(inFrame), String(KEYS), inFrame === KEYS);

  row('page busy while idle for 2 s (s)', (await idleSeconds(context, site.url)).toFixed(3), '', true);

  const tour = await tourSeconds(context, site.url);
  row('whole tour in the browser (s)', tour.toFixed(2), '< 10', tour < 10);
} finally {
  await browser.close();
  site.server.close();
}

console.log(`${'browser measure'.padEnd(42)} ${'value'.padStart(9)} ${'target'.padStart(8)}  met`);
for (const [measure, value, target, met] of rows) {
  console.log(`${measure.padEnd(42)} ${value.padStart(9)} ${target.padStart(8)}  ${met}`);
}
