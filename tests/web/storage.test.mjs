// The files in the browser's real storage (IndexedDB, a fresh profile): the
// shipped control file on first use, and the monitor choice kept over a reload.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { loadPage, openPage, useBrowser } from './support/browser.mjs';
import { PC_COLOURS, cellsAt, showsText } from './support/screen.mjs';

const shared = useBrowser();

// The colour of the general help window's frame (the control record's window
// frame attribute) in the shell.
async function helpFrameBackground(page) {
  await page.waitForFunction(showsText, { row: 7, col: 11, text: '  Estimating           ' });
  await page.keyboard.press('h');
  await page.waitForFunction(showsText, { row: 8, col: 12, text: '╔═' });
  const [corner] = await cellsAt(page, 8, 12);
  return corner.bg;
}

test('the shipped colour record on first use; the monochrome choice after a reload', async () => {
  const page = await openPage(shared.context, shared.url, '?program=KESPMENU');
  assert.equal(await helpFrameBackground(page), 4, 'the shipped record: frames 47h');

  await loadPage(page, shared.url, '');
  await page.waitForFunction(showsText, { row: 13, col: 30, text: '  COLOR OR EGA  ', look: { fg: PC_COLOURS[1], bg: PC_COLOURS[7] } });
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('Enter');
  await page.waitForFunction(showsText, { row: 5, col: 27, text: 'QUICK AND EASY ESTIMATING' });
  await page.evaluate(() => window.kespPage.stored());

  await loadPage(page, shared.url, '?program=KESPMENU');
  assert.equal(await helpFrameBackground(page), 0, 'the monochrome record: frames 07h');
});
