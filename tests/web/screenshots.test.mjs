// A picture of each program's first screen, saved in the build folder
// (build-web/screenshots/) for people to look at. A demonstration program
// started on its own only hands back to the shell, so its first screen is the
// one the shell's menus lead to.
import assert from 'node:assert/strict';
import { mkdirSync, statSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { test } from 'node:test';

import { SITE, openPage, useBrowser } from './support/browser.mjs';
import { showsText } from './support/screen.mjs';
import { walkSteps } from './support/tour.mjs';

const shared = useBrowser();
const FOLDER = join(dirname(SITE), 'screenshots');

const MAIN_MENU = { row: 7, col: 11, text: '  Estimating           ' };
const FIRST_SCREENS = [
  { program: 'KESPTEXT', start: 'KESPTEXT', steps: [], shows: { row: 13, col: 30, text: '  COLOR OR EGA  ' } },
  { program: 'KESPMENU', start: 'KESPMENU', steps: [], shows: MAIN_MENU },
  { program: 'KESPDEMO', start: 'KESPMENU', steps: [{ keys: ['Enter', 'Enter'], fact: { row: 17, col: 23, text: 'You may change the name' } }] },
  { program: 'KESPDMO1', start: 'KESPMENU', steps: [{ keys: ['p', 'Enter'], fact: { row: 3, col: 35, text: 'Report Title' } }] },
  { program: 'KESPDMO2', start: 'KESPMENU', steps: [{ keys: ['n', 'Enter'], fact: { row: 3, col: 29, text: 'KPD Data Base Maintenance' } }] },
];

test('each program\'s first screen', async (t) => {
  mkdirSync(FOLDER, { recursive: true });
  for (const { program, start, steps, shows } of FIRST_SCREENS) {
    await t.test(program, async () => {
      const page = await openPage(shared.context, shared.url, `?memfs&program=${start}`);
      await page.waitForFunction(showsText, shows ?? MAIN_MENU);
      await walkSteps(page, steps);
      await page.evaluate(() => document.fonts.ready);
      const file = join(FOLDER, `${program}.png`);
      await page.screenshot({ path: file });
      assert.ok(statSync(file).size > 0);
      await page.close();
    });
  }
});
