// The page's display on its own, in a harness page beside the site's files,
// read back from the canvas's pixels: every attribute as
// tests/screen/attribute_looks.txt says it looks (the terminal edition is
// checked against the same file), in colour and in monochrome, and blinking.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';

import { REPOSITORY, routeHarness, siteName, useBrowser } from './support/browser.mjs';
import { PC_COLOURS } from './support/screen.mjs';

const shared = useBrowser();

const HARNESS = `<!doctype html>
<link rel="stylesheet" href="${siteName('page.css')}">
<link rel="stylesheet" href="${siteName('palette.css')}">
<div id="frame"><div id="screen"></div></div>
<script type="module" src="harness.html.js"></script>`;

// Cells of 12 x 24 pixels. Each attribute given shows in two cells: the
// upper half block from row 1 on (its top half in the foreground, its bottom
// half in the background, the underline at its foot) and the letter A from
// row 6 on (how much ink it takes tells a bold face).
const SCRIPT = `
  import { Display } from './${siteName('display.js')}';
  const LETTERS = 400;
  window.showAttributes = async (attributes, monochrome) => {
    const screen = document.getElementById('screen');
    screen.replaceChildren();
    const display = new Display(document.getElementById('frame'), screen, monochrome);
    display.setCellSize(12);
    const cells = new Uint16Array(25 * 80).fill(0x0720);
    attributes.forEach((attribute, i) => {
      cells[i] = (attribute << 8) | 0xdf;
      cells[LETTERS + i] = (attribute << 8) | 0x41;
    });
    display.present(cells, 1, 1, false, 0);
    await display.ready;
    window.display = display;
  };
  // What the first count cells show: the colours of the block's halves and
  // foot, the letter's ink as a share of its cell, and whether the block is
  // drawn in the blinking characters' dark phase.
  window.cellsShown = (count) => {
    const { display } = window;
    // The blinking phase may be dark just now: read the bright one, drawn
    // afresh, before the dark one.
    display.blinkOff = false;
    display.paintAll();
    const canvas = document.querySelector('#screen canvas');
    const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
    const colourAt = (x, y) => '#' + [0, 1, 2].map((c) => pixels.data[(y * canvas.width + x) * 4 + c].toString(16).padStart(2, '0')).join('').toUpperCase();
    const channels = (colour) => [1, 3, 5].map((at) => parseInt(colour.slice(at, at + 2), 16));
    const ink = (i, fg, bg) => {
      const [x0, y0] = [(i % 80) * 12, Math.floor(i / 80) * 24];
      const [f, b] = [channels(fg), channels(bg)];
      const span = Math.max(...f.map((v, c) => Math.abs(v - b[c])));
      if (span === 0) return 0;
      let sum = 0;
      // Above the underline's place.
      for (let y = y0; y < y0 + 20; y++) for (let x = x0; x < x0 + 12; x++) {
        const c = channels(colourAt(x, y));
        sum += Math.max(...c.map((v, k) => Math.abs(v - b[k]))) / span;
      }
      return sum / (12 * 20);
    };
    const shown = Array.from({ length: count }, (_, i) => {
      const [x, y] = [(i % 80) * 12 + 6, Math.floor(i / 80) * 24];
      const fg = colourAt(x, y + 5);
      const bg = colourAt(x, y + 16);
      return { fg, bg, underline: fg !== bg && colourAt(x, y + 22) === fg, ink: ink(400 + i, fg, bg) };
    });
    display.blinkOff = true;
    display.paintAll();
    const off = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
    shown.forEach((cell, i) => {
      const at = (Math.floor(i / 80) * 24 * canvas.width + (i % 80) * 12 + 6 + 5 * canvas.width) * 4;
      cell.blink = cell.fg !== cell.bg && [0, 1, 2].every((c) => off.data[at + c] === channels(cell.bg)[c]);
    });
    display.blinkOff = false;
    display.paintAll();
    return shown;
  };
  window.harnessReady = true;
`;

async function harness() {
  const page = await shared.context.newPage();
  await routeHarness(page, 'harness.html', HARNESS, SCRIPT);
  await page.goto(`${shared.url}harness.html`);
  await page.waitForFunction(() => window.harnessReady);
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

// What a cell of each look shows: its colours, whether its character is in
// a bold face, underlined and blinking.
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

test('each of the 256 attributes shows the look of tests/screen/attribute_looks.txt', async (t) => {
  const looks = readLooks();
  assert.deepEqual(looks.map(({ attribute }) => attribute), Array.from({ length: 256 }, (_, n) => n));
  const page = await harness();
  for (const [display, monochrome, expectation] of [['in colour', false, (look) => colourShows(look.colour)],
                                                     ['in monochrome', true, (look) => monochromeShows(look.monochrome)]]) {
    await t.test(display, async () => {
      await page.evaluate(({ attributes, monochrome }) => window.showAttributes(attributes, monochrome),
                          { attributes: looks.map(({ attribute }) => attribute), monochrome });
      const shown = await page.evaluate((count) => window.cellsShown(count), looks.length);
      // A bold face takes clearly more ink than the lightest letter drawn.
      const lightest = Math.min(...shown.filter((cell) => cell.ink > 0).map((cell) => cell.ink));
      const differences = looks.flatMap((look, i) => {
        const expected = expectation(look);
        // A character in its background's colour shows nothing to blink.
        if (expected.fg === expected.bg) delete expected.blink;
        const seen = { ...shown[i], boldFace: shown[i].ink > 1.12 * lightest };
        const picked = Object.fromEntries(Object.keys(expected).map((key) => [key, seen[key]]));
        return JSON.stringify(picked) === JSON.stringify(expected) ? [] : [{ attribute: look.attribute.toString(16), expected, seen }];
      });
      assert.deepEqual(differences, []);
    });
  }
  await page.close();
});

test('blinking cells blink together and the others stay', async () => {
  const page = await harness();
  await page.evaluate(() => window.showAttributes([0x87, 0x07, 0x9e], false));
  // Whether each of the three blocks shows its foreground.
  const phase = (expected) => page.waitForFunction((expected) => {
    const canvas = document.querySelector('#screen canvas');
    const context = canvas.getContext('2d');
    const drawn = [0, 1, 2].map((i) => {
      const [r, g, b] = context.getImageData(i * 12 + 6, 5, 1, 1).data;
      const [R, G, B] = context.getImageData(i * 12 + 6, 16, 1, 1).data;
      return r !== R || g !== G || b !== B;
    });
    return JSON.stringify(drawn) === JSON.stringify(expected);
  }, expected, { polling: 'raf' });
  await phase([false, true, false]);
  await phase([true, true, true]);
  await phase([false, true, false]);
  await page.close();
});
