// The page's display on its own, in a harness page beside the site's files:
// every attribute as tests/screen/attribute_looks.txt says it looks (the
// terminal edition is checked against the same file), in colour and in
// monochrome, and blinking.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';

import { REPOSITORY, useBrowser } from './support/browser.mjs';
import { PC_COLOURS } from './support/screen.mjs';

const shared = useBrowser();

const HARNESS = `<!doctype html>
<link rel="stylesheet" href="page.css">
<link rel="stylesheet" href="palette.css">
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

// The file's lines: { attribute, colour: { fg, bg, blink }, monochrome: Set of words }.
function readLooks() {
  const lines = readFileSync(join(REPOSITORY, 'tests/screen/attribute_looks.txt'), 'utf8').split('\n');
  return lines.filter((line) => line !== '' && !line.startsWith('#')).map((line) => {
    const [, attribute, fg, bg, blink, words] = line.match(/^([0-9A-F]{2}) +(\d+) on (\d) ?(blink)? *\| (.*)$/);
    return {
      attribute: parseInt(attribute, 16),
      colour: { fg: Number(fg), bg: Number(bg), blink: blink === 'blink' },
      monochrome: new Set(words.split(' ').filter((word) => word !== 'plain')),
    };
  });
}

// What a cell of each look shows in the page: its colours as CSS colours,
// whether its character is in a bold face, underlined and blinking.
function colourShows({ fg, bg, blink }) {
  return { fg: PC_COLOURS[fg], bg: PC_COLOURS[bg], boldFace: false, underline: false, blink };
}

// Grey on black; bright white when bold; black on light grey reversed, in a
// bold face when bold too; an invisible cell only black.
function monochromeShows(words) {
  if (words.has('invisible')) return { fg: PC_COLOURS[0], bg: PC_COLOURS[0] };
  const reverse = words.has('reverse');
  const bold = words.has('bold');
  return {
    fg: PC_COLOURS[reverse ? 0 : bold ? 15 : 7],
    bg: PC_COLOURS[reverse ? 7 : 0],
    boldFace: reverse && bold,
    underline: words.has('underline'),
    blink: words.has('blink'),
  };
}

// Run in the page: what the first `count` cells show, with the blinking
// characters in their dark phase.
function cellsShown(count) {
  const screen = document.getElementById('screen');
  const cells = [...screen.querySelectorAll('.row > span')].slice(0, count);
  const hex = (css) => `#${css.match(/\d+/g).slice(0, 3).map((n) => Number(n).toString(16).padStart(2, '0')).join('').toUpperCase()}`;
  const blinkOff = screen.classList.contains('blink-off');
  screen.classList.add('blink-off');
  const shown = cells.map((cell) => {
    const style = getComputedStyle(cell);
    return {
      fg: hex(style.color),
      bg: hex(style.backgroundColor),
      boldFace: Number(style.fontWeight) >= 600,
      underline: style.textDecorationLine.includes('underline'),
      blink: style.webkitTextFillColor === 'rgba(0, 0, 0, 0)',
    };
  });
  screen.classList.toggle('blink-off', blinkOff);
  return shown;
}

test('each of the 256 attributes shows the look of tests/screen/attribute_looks.txt', async (t) => {
  const looks = readLooks();
  assert.deepEqual(looks.map(({ attribute }) => attribute), Array.from({ length: 256 }, (_, n) => n));
  const page = await harness();
  for (const [display, monochrome, expectation] of [['in colour', false, (look) => colourShows(look.colour)],
                                                     ['in monochrome', true, (look) => monochromeShows(look.monochrome)]]) {
    await t.test(display, async () => {
      await page.evaluate(({ attributes, monochrome }) => window.showAttributes(attributes, monochrome),
                          { attributes: looks.map(({ attribute }) => attribute), monochrome });
      const shown = await page.evaluate(cellsShown, looks.length);
      const differences = looks.flatMap((look, i) => {
        const expected = expectation(look);
        const seen = Object.fromEntries(Object.keys(expected).map((key) => [key, shown[i][key]]));
        return JSON.stringify(seen) === JSON.stringify(expected) ? [] : [{ attribute: look.attribute.toString(16), expected, seen }];
      });
      assert.deepEqual(differences, []);
    });
  }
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
