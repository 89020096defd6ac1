// A picture of each program's first screen, saved in the build folder
// (build-web/screenshots/) for people to look at, and read back: a cell of
// the text it shows is drawn in that cell's colours, and the border in the
// border colour. A demonstration program started on its own only hands back
// to the shell, so its first screen is the one the shell's menus lead to.
import assert from 'node:assert/strict';
import { mkdirSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { test } from 'node:test';

import { SITE, openPage, useBrowser } from './support/browser.mjs';
import { decodePng } from './support/png.mjs';
import { PC_COLOURS, showsText } from './support/screen.mjs';
import { walkSteps } from './support/tour.mjs';

const shared = useBrowser();
const FOLDER = join(dirname(SITE), 'screenshots');

const HIGHLIGHT = { fg: PC_COLOURS[1], bg: PC_COLOURS[7] };
const MAIN_MENU = { row: 7, col: 11, text: '  Estimating           ', look: HIGHLIGHT };
const FIRST_SCREENS = [
  { program: 'KESPTEXT', start: 'KESPTEXT', steps: [], shows: { row: 13, col: 30, text: '  COLOR OR EGA  ', look: HIGHLIGHT } },
  { program: 'KESPMENU', start: 'KESPMENU', steps: [], shows: MAIN_MENU },
  { program: 'KESPDEMO', start: 'KESPMENU', steps: [{ keys: ['Enter', 'Enter'], fact: { row: 17, col: 23, text: 'You may change the name' } }] },
  { program: 'KESPDMO1', start: 'KESPMENU', steps: [{ keys: ['p', 'Enter'], fact: { row: 3, col: 35, text: 'Report Title' } }] },
  { program: 'KESPDMO2', start: 'KESPMENU', steps: [{ keys: ['n', 'Enter'], fact: { row: 3, col: 29, text: 'KPD Data Base Maintenance' } }] },
];

// Run in the page: the box of a cell and its colours, and a point of the
// border with the border's colour.
function cellAndBorder({ row, col }) {
  const canvas = document.querySelector('#screen canvas').getBoundingClientRect();
  const [width, height] = [canvas.width / 80, canvas.height / 25];
  const box = new DOMRect(canvas.left + (col - 1) * width, canvas.top + (row - 1) * height, width, height);
  const frame = document.getElementById('frame').getBoundingClientRect();
  const { fg, bg } = window.kespPage.cell(row, col);
  const border = getComputedStyle(document.getElementById('frame')).backgroundColor;
  return { box: box.toJSON(), fg, bg, borderAt: { x: Math.ceil(frame.left) + 2, y: Math.ceil(frame.top) + 2 }, border };
}

function hex(css) {
  return `#${css.match(/\d+/g).slice(0, 3).map((n) => Number(n).toString(16).padStart(2, '0')).join('').toUpperCase()}`;
}

// How many pixels inside the box (less its edge, where neighbours may blur in) have each colour.
function coloursIn(picture, box) {
  const counts = new Map();
  for (let y = Math.ceil(box.top) + 1; y < Math.floor(box.bottom) - 1; y++) {
    for (let x = Math.ceil(box.left) + 1; x < Math.floor(box.right) - 1; x++) {
      const colour = picture.colourAt(x, y);
      counts.set(colour, (counts.get(colour) ?? 0) + 1);
    }
  }
  return counts;
}

test('each program\'s first screen', async (t) => {
  mkdirSync(FOLDER, { recursive: true });
  for (const { program, start, steps, shows } of FIRST_SCREENS) {
    await t.test(program, async () => {
      const page = await openPage(shared.context, shared.url, `?memfs&program=${start}`);
      await page.waitForFunction(showsText, shows ?? MAIN_MENU);
      await walkSteps(page, steps);
      await page.evaluate(() => document.fonts.ready);
      const fact = steps.at(-1)?.fact ?? shows;
      const col = fact.col + fact.text.search(/\S/);  // the first cell with a character drawn
      const expected = await page.evaluate(cellAndBorder, { row: fact.row, col });
      const png = await page.screenshot();
      writeFileSync(join(FOLDER, `${program}.png`), png);

      const picture = decodePng(png);
      assert.equal(picture.width, page.viewportSize().width);
      const counts = coloursIn(picture, expected.box);
      const [mostPixels] = [...counts].sort(([, a], [, b]) => b - a)[0];
      assert.equal(mostPixels, expected.bg, `the cell at ${fact.row},${col} is mostly its background`);
      assert.ok(counts.has(expected.fg), `the character at ${fact.row},${col} is drawn in ${expected.fg}: ${[...counts.keys()]}`);
      assert.equal(picture.colourAt(expected.borderAt.x, expected.borderAt.y), hex(expected.border), 'the border');
      await page.close();
    });
  }
});
