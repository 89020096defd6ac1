// The self-running tour in the browser: played once at a high pace to the
// end page, every screen of the tests' tour shown on the way and the control
// file as it was; stopped by a key or a click in the middle of a chapter,
// the next key acting as typed; the kiosk's fresh run after two minutes
// without a key, the page's clock sped past them; "Watch the tour" while the
// title screen waits; a tour the address asks for that cannot be.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';

import { REPOSITORY, downloadPrintout, loadPage, openPage, useBrowser } from './support/browser.mjs';
import { PC_COLOURS, showsText } from './support/screen.mjs';
import { readTourSteps } from './support/tour.mjs';

const shared = useBrowser();

const HIGH_PACE = 'pace=200';
const WHOLE_TOUR_MS = 60000;
const HIGHLIGHT = { fg: PC_COLOURS[1], bg: PC_COLOURS[7] };
const TITLE_SCREEN = { row: 13, col: 30, text: '  COLOR OR EGA  ', look: HIGHLIGHT };
const FIRST_PAGE = { row: 5, col: 27, text: 'QUICK AND EASY ESTIMATING' };
const SUB_MENU = [
  { row: 15, col: 19, text: '  A SIMPLIFIED OPERATING ENVIRONMENT        ', look: HIGHLIGHT },
  { row: 16, col: 19, text: '  AN INTEGRATED KPD COST ITEM DATABASE      ', look: HIGHLIGHT },
];
const TOPIC_MENU = { row: 17, col: 22, text: "  WHAT'S THIS SYSTEM ALL ABOUT ?  ", look: HIGHLIGHT };

// Run in the page before its scripts: the text of the 25 rows over the
// picture, each time they have changed.
function recordRows() {
  window.rowsSeen = [];
  new MutationObserver(() => {
    window.rowsSeen.push(Array.from(document.querySelectorAll('#screen .row'), (row) => row.textContent));
  }).observe(document, { subtree: true, childList: true, characterData: true });
}

const statusText = (page) => page.evaluate(() => document.getElementById('status-text').textContent);
const ended = (page, timeout = WHOLE_TOUR_MS) =>
  page.waitForFunction(() => window.kespPage.state === 'ended', null, { timeout });

test('played once at a high pace, the tour shows every screen of its table and ends with the run', async () => {
  const page = await shared.context.newPage();
  await page.addInitScript(recordRows);
  await loadPage(page, shared.url, `?memfs&tour=once&${HIGH_PACE}`);
  await ended(page);

  const seen = await page.evaluate(() => window.rowsSeen);
  let at = 0;
  for (const { fact } of readTourSteps()) {
    if (fact.end) break;
    const shows = (rows) => [...(rows[fact.row - 1] ?? '')].slice(fact.col - 1, fact.col - 1 + [...fact.text].length).join('') === fact.text;
    while (at < seen.length && !shows(seen[at])) at++;
    assert.ok(at < seen.length, `never shown: "${fact.text}" at ${fact.row},${fact.col}`);
  }
  const printout = (await downloadPrintout(page)).toString('latin1');
  assert.equal(printout.split('\f').length - 1, 4, 'the three reports and the master list');
  const controlFile = Buffer.from(await page.evaluate(() => window.kespPage.file('TOLBCNTL.FIL')));
  assert.ok(controlFile.equals(readFileSync(join(REPOSITORY, 'data/TOLBCNTL.FIL'))), 'the control file keeps its bytes');
  assert.equal(await statusText(page), '');
});

const STOPS = [
  ['a key', (page) => page.keyboard.press('ArrowDown')],
  ['a click on the screen', (page) => page.click('#screen')],
];
for (const [what, stop] of STOPS) {
  test(`${what} in the middle of a chapter stops the tour at that screen; the next key acts as typed`, async () => {
    const page = await openPage(shared.context, shared.url, '?memfs&tour=once&pace=4');
    await page.waitForFunction(showsText, FIRST_PAGE);
    assert.match(await statusText(page), /^The tour plays by itself/);
    await stop(page);
    await page.waitForFunction(() => document.getElementById('status-text').textContent.includes('stopped'));
    assert.equal(await statusText(page), 'The tour has stopped in “The tutorial”: the keys are yours.');
    assert.ok(await page.evaluate(showsText, FIRST_PAGE), 'the screen the tour had reached');
    for (const [key, shown] of [['Enter', SUB_MENU[0]], ['ArrowDown', SUB_MENU[1]], ['Escape', TOPIC_MENU]]) {
      await page.keyboard.press(key);
      await page.waitForFunction(showsText, shown);
    }
    await page.keyboard.press('Escape');
    await ended(page);
  });
}

test('a kiosk with nobody at it for two minutes ends the run and plays the tour again in a fresh one', async () => {
  const page = await shared.context.newPage();
  await page.clock.install();
  await loadPage(page, shared.url, '?memfs&tour&pace=4');
  await page.waitForFunction(showsText, FIRST_PAGE);
  await page.keyboard.press('Escape');  // a visitor takes over, and goes
  await page.waitForFunction(() => document.getElementById('status-text').textContent.includes('stopped'));
  await page.clock.fastForward('02:00');
  await page.waitForFunction(showsText, TITLE_SCREEN);
  await page.waitForFunction(showsText, FIRST_PAGE);
  assert.match(await statusText(page), /^The tour plays by itself/);
});

test('"Watch the tour" is offered while the title screen waits, and plays the tour once', async () => {
  const page = await openPage(shared.context, shared.url, `?memfs&${HIGH_PACE}`);
  await page.waitForFunction(showsText, TITLE_SCREEN);
  const watch = page.getByRole('button', { name: 'Watch the tour' });
  assert.ok(await watch.isVisible());
  await page.keyboard.press('ArrowDown');
  await watch.waitFor({ state: 'hidden' });

  await loadPage(page, shared.url, `?memfs&${HIGH_PACE}&program=KESPMENU`);
  assert.ok(await watch.isHidden(), 'not offered where the run starts elsewhere');
  await loadPage(page, shared.url, `?memfs&${HIGH_PACE}`);
  await watch.click();
  await page.waitForURL(/tour=once/);
  await page.waitForFunction(() => window.kespPage?.state === 'running');
  assert.ok(await watch.isHidden(), 'not offered while the tour plays');
  await ended(page);
});

test('a tour the address asks for that cannot be is refused before the screen starts', async () => {
  const cases = [
    ['?memfs&tour&pace=0', 'pace=0 in the address is not a positive number (2 plays the tour twice as fast)'],
    ['?memfs&tour=once&pace=fast', 'pace=fast in the address is not a positive number (2 plays the tour twice as fast)'],
    ['?memfs&tour=twice', 'tour=twice in the address: the tour is ?tour, or ?tour=once to play it once'],
    // What the message repeats is shown with its control characters escaped.
    ['?memfs&tour=%0Atwice%1B', 'tour=\\ntwice\\x1b in the address: the tour is ?tour, or ?tour=once to play it once'],
    ['?memfs&tour&pace=2%0D', 'pace=2\\r in the address is not a positive number (2 plays the tour twice as fast)'],
  ];
  for (const [query, message] of cases) {
    const page = await openPage(shared.context, shared.url, query);
    await page.waitForFunction(() => window.kespPage.state === 'failed');
    assert.equal(await page.textContent('#failure'), message, query);
    assert.equal(await page.evaluate(() => window.kespPage.frames), 0, `${query}: no screen`);
    await page.close();
  }
});
