// The page's display on its own, in a harness page beside the site's files:
// every attribute in the sixteen PC colours, the monochrome display's rules
// and blinking.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { useBrowser } from './support/browser.mjs';
import { PC_COLOURS, cellsAt } from './support/screen.mjs';

const shared = useBrowser();

const HARNESS = `<!doctype html>
<link rel="stylesheet" href="page.css">
<div id="frame"><div id="screen"></div></div>
<script type="module">
  import { Display } from './display.js';
  // Shows one cell of each attribute given, from row 1, column 1 on, the character 'A'.
  window.showAttributes = (attributes, monochrome) => {
    const screen = document.getElementById('screen');
    screen.replaceChildren();
    const display = new Display(document.getElementById('frame'), screen, monochrome);
    const cells = new Uint16Array(25 * 80).fill(0x0720);
    attributes.forEach((attribute, i) => (cells[i] = (attribute << 8) | 0x41));
    display.present(cells, 1, 1, false, 0);
    window.kespPage = { cell: (row, column) => display.cellAt(row, column) };
  };
</script>`;

async function harness() {
  const page = await shared.context.newPage();
  await page.route('**/harness.html', (route) => route.fulfill({ contentType: 'text/html', body: HARNESS }));
  await page.goto(`${shared.url}harness.html`);
  await page.waitForFunction(() => window.showAttributes);
  return page;
}

// The cells of `attributes`, shown from row 1 on, as { fg, bg } PC colour numbers.
async function looksOf(page, attributes, monochrome) {
  await page.evaluate(({ attributes, monochrome }) => window.showAttributes(attributes, monochrome), { attributes, monochrome });
  const looks = [];
  for (let start = 0; start < attributes.length; start += 80) {
    const cells = await cellsAt(page, start / 80 + 1, 1, Math.min(80, attributes.length - start));
    looks.push(...cells.map(({ fg, bg }) => ({ fg, bg })));
  }
  return looks;
}

test('each of the 256 attributes shows its foreground and background in the PC colours', async () => {
  const page = await harness();
  const attributes = Array.from({ length: 256 }, (_, n) => n);
  const looks = await looksOf(page, attributes, false);
  assert.deepEqual(looks, attributes.map((a) => ({ fg: a & 15, bg: (a >> 4) & 7 })));
  await page.close();
});

test('the monochrome display: grey, bright, reversed, nothing', async () => {
  const page = await harness();
  // attribute, then how it shows: foreground and background
  const cases = [
    [0x07, 7, 0], [0x0f, 15, 0], [0x17, 7, 0], [0x1f, 15, 0], [0x70, 0, 7], [0x78, 0, 7], [0xf0, 0, 7],
    [0x01, 7, 0], [0x09, 15, 0], [0x00, 0, 0], [0x08, 0, 0], [0x80, 0, 0], [0x88, 0, 0], [0x47, 7, 0],
  ];
  const looks = await looksOf(page, cases.map(([attribute]) => attribute), true);
  assert.deepEqual(looks, cases.map(([, fg, bg]) => ({ fg, bg })));
  const underlined = await page.evaluate(() =>
    [...document.querySelectorAll('.row:first-child span')].slice(0, 9).map((cell) => cell.classList.contains('u')));
  assert.deepEqual(underlined, [false, false, false, false, false, false, false, true, true]);
  await page.close();
});

test('blinking cells blink together and the others stay', async () => {
  const page = await harness();
  await page.evaluate(() => window.showAttributes([0x87, 0x07, 0x9e], false));
  const shown = () => page.evaluate(() =>
    [...document.querySelectorAll('.row:first-child span')].slice(0, 3)
      .map((cell) => getComputedStyle(cell).webkitTextFillColor !== 'rgba(0, 0, 0, 0)'));
  const seen = new Set();
  for (let i = 0; i < 30 && seen.size < 2; i++) {
    seen.add(JSON.stringify(await shown()));
    await page.waitForTimeout(50);
  }
  assert.deepEqual([...seen].sort(), [JSON.stringify([false, true, false]), JSON.stringify([true, true, true])]);
  await page.close();
});
