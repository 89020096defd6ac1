// The page around the program: the monochrome display, the end of a run and
// a new start, failures, and the printout as paper.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { downloadPrintout, openPage, useBrowser } from './support/browser.mjs';
import { PC_COLOURS, cellsAt, showsText } from './support/screen.mjs';
import { walkSteps } from './support/tour.mjs';

const shared = useBrowser();

const TITLE_SCREEN = { row: 13, col: 30, text: '  COLOR OR EGA  ', look: { fg: PC_COLOURS[1], bg: PC_COLOURS[7] } };

test('?mono shows the monochrome display: the highlight reversed, text grey on black, a black border', async () => {
  const page = await openPage(shared.context, shared.url, '?memfs&mono');
  await page.waitForFunction(showsText, { ...TITLE_SCREEN, look: null });
  const highlight = await cellsAt(page, 13, 30, 16);
  const other = await cellsAt(page, 14, 30, 16);
  assert.deepEqual(new Set(highlight.map(({ fg, bg }) => `${fg} on ${bg}`)), new Set(['0 on 7']));
  assert.deepEqual(new Set(other.map(({ fg, bg }) => `${fg} on ${bg}`)), new Set(['7 on 0']));
  assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById('frame')).backgroundColor), 'rgb(0, 0, 0)');
});

test('the picture fills the window as far as it fits, keeping its proportions', async () => {
  const page = await openPage(shared.context, shared.url, '?memfs');
  // An observer of the stage made after the page's own is told of a new size
  // after it: once it has been, the page has fitted the picture to that size.
  await page.evaluate(() => {
    window.stageSizes = 0;
    new ResizeObserver(() => window.stageSizes++).observe(document.getElementById('stage'));
  });
  await page.waitForFunction(() => window.stageSizes > 0);
  for (const viewport of [{ width: 640, height: 480 }, { width: 1600, height: 1200 }, { width: 1900, height: 500 }]) {
    const sizes = await page.evaluate(() => window.stageSizes);
    await page.setViewportSize(viewport);
    await page.waitForFunction((before) => window.stageSizes > before, sizes);
    const { frame, stage, cell } = await page.evaluate(() => {
      const box = (id) => document.getElementById(id).getBoundingClientRect().toJSON();
      return { frame: box('frame'), stage: box('stage'), cell: document.querySelector('.row > span').getBoundingClientRect().toJSON() };
    });
    assert.ok(frame.width <= stage.width && frame.height <= stage.height, `${JSON.stringify(viewport)}: the picture overflows`);
    assert.ok(frame.width > stage.width - 90 || frame.height > stage.height - 60, `${JSON.stringify(viewport)}: the picture could be larger`);
    assert.equal(cell.height, 2 * cell.width, 'cells twice as high as wide');
  }
});

test('the page runs under a strict content security policy: its own scripts and styles only', async () => {
  const page = await shared.context.newPage();
  const policy = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; object-src 'none'; base-uri 'none'";
  await page.route(/\/(\?.*)?$/, async (route) => {
    const response = await route.fetch();
    await route.fulfill({ response, headers: { ...response.headers(), 'content-security-policy': policy } });
  });
  await page.addInitScript(() => {
    window.violations = [];
    document.addEventListener('securitypolicyviolation', (event) => window.violations.push(`${event.violatedDirective} ${event.blockedURI}`));
  });
  await page.goto(`${shared.url}?memfs`);
  await page.waitForFunction(showsText, TITLE_SCREEN);
  assert.deepEqual(await page.evaluate(() => window.violations), []);
  await page.close();
});

test('the end of the run shows the end page, and Start again starts the run anew', async () => {
  const page = await openPage(shared.context, shared.url, '?memfs');
  await page.waitForFunction(showsText, TITLE_SCREEN);
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => window.kespPage.state === 'ended');
  assert.equal(await page.isVisible('#frame'), false);
  assert.match(await page.textContent('#ended'), /The demonstration has ended/);
  await page.click('#ended .start-again');
  await page.waitForFunction(showsText, TITLE_SCREEN);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'frame');
});

test('a failure shows its message on the page', async (t) => {
  const cases = [
    ['a program the package does not have', '?memfs&program=NOSUCH', null, /NOSUCH is not part of this build/],
    ['the program that cannot be loaded', '?memfs', '**/kesp.wasm', /could not be loaded/],
    ['the control file that cannot be loaded', '?memfs', '**/TOLBCNTL.FIL', /TOLBCNTL\.FIL could not be loaded/],
  ];
  for (const [name, query, blocked, message] of cases) {
    await t.test(name, async () => {
      const page = await shared.context.newPage();
      if (blocked) await page.route(blocked, (route) => route.fulfill({ status: 404, body: '' }));
      await page.goto(`${shared.url}${query}`);
      await page.waitForFunction(() => window.kespPage?.state === 'failed');
      assert.match(await page.textContent('#failed'), message);
      assert.equal(await page.isVisible('#failed .start-again'), true);
      await page.close();
    });
  }
});

// Two reports from the Print Menu: the detail report and the subdivision report.
const PRINT_TWO_REPORTS = [
  { keys: ['p'], fact: { row: 10, col: 26, text: '  Detail Report                 ' } },
  { keys: ['Enter'], fact: { row: 3, col: 35, text: 'Report Title' } },
  { keys: ['Space'], fact: { row: 14, col: 21, text: '  You may print the cost items which you have entered   ' } },
  { keys: ['p'], fact: { row: 10, col: 26, text: '  Detail Report                 ' } },
  { keys: ['Down', 'Enter'], fact: { row: 10, col: 6, text: 'Reports require a wide carriage printer' } },
  { keys: ['Space'], fact: { row: 13, col: 21, text: '  In the Tallyframe, Subdivisions are' } },
  { keys: ['p'], fact: { row: 11, col: 26, text: '  Subdivision Report            ' } },
];

test('the printout view shows what was printed as sheets of 132 columns, a sheet per form feed, and prints as such', async () => {
  const page = await openPage(shared.context, shared.url, '?memfs&program=KESPMENU');
  await page.waitForFunction(showsText, { row: 7, col: 11, text: '  Estimating           ' });
  await walkSteps(page, PRINT_TWO_REPORTS);

  const printed = (await downloadPrintout(page)).toString('latin1');
  const jobs = printed.split('\f\r\n');
  assert.equal(jobs.length, 3, 'two jobs, each ended by its form feed');
  assert.equal(jobs[2], '');

  await page.click('#open-printout');
  const sheets = await page.$$eval('#sheets .sheet', (elements) => elements.map((sheet) => sheet.textContent));
  assert.deepEqual(sheets, jobs.slice(0, 2).map((job) => job.replace(/\r\n$/, '').replaceAll('\r\n', '\n')));
  assert.ok(sheets.every((sheet) => sheet.split('\n').some((line) => line.length > 100)), 'the wide lines are there');

  // On paper: only the sheets, each on its own landscape page, 132 columns across.
  await page.emulateMedia({ media: 'print' });
  assert.equal(await page.isVisible('#stage'), false);
  const pdf = (await page.pdf({ preferCSSPageSize: true })).toString('latin1');
  assert.equal(pdf.match(/\/Type\s*\/Page\b/g).length, 2);
  const widest = await page.$$eval('#sheets .sheet', (elements) => Math.max(...elements.map((sheet) => {
    const range = document.createRange();
    range.selectNodeContents(sheet);
    return range.getBoundingClientRect().width;
  })));
  const letterLandscapeInside = (11 - 2 * 12 / 25.4) * 96;  // inches less the margins, in CSS pixels
  assert.ok(widest < letterLandscapeInside, `the widest line takes ${widest} px`);
});

test('Clear empties the printout, and what is printed afterwards still shows', async () => {
  const page = await openPage(shared.context, shared.url, '?memfs&program=KESPMENU');
  await page.waitForFunction(showsText, { row: 7, col: 11, text: '  Estimating           ' });
  await walkSteps(page, PRINT_TWO_REPORTS.slice(0, 4));
  await page.click('#open-printout');
  await page.click('#clear-printout');
  assert.match(await page.textContent('#sheets'), /Nothing has been printed yet/);
  await page.click('#close-printout');
  await walkSteps(page, PRINT_TWO_REPORTS.slice(4));
  const printed = (await downloadPrintout(page)).toString('latin1');
  assert.equal(printed.split('\f\r\n').length, 2, 'the second job alone');
});
