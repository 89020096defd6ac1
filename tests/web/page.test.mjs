// The page around the program: the monochrome display, the end of a run and
// a new start, failures, and the printout as paper.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { CONTENT_SECURITY_POLICY } from '../../tools/serve-site.mjs';
import { downloadPrintout, openPage, resizeTo, useBrowser } from './support/browser.mjs';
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

// The page's boxes and the window's size after a resize to `viewport`.
async function boxesAt(page, viewport) {
  await resizeTo(page, viewport);
  return page.evaluate(() => {
    const box = (element) => element.getBoundingClientRect().toJSON();
    return { frame: box(document.getElementById('frame')), stage: box(document.getElementById('stage')),
             canvas: box(document.querySelector('#screen canvas')), row: box(document.querySelector('#screen .row')),
             window: { width: document.documentElement.clientWidth, height: document.documentElement.clientHeight } };
  });
}

test('the picture fills at least nine tenths of the window\'s limiting side at any size, keeping its proportions', async () => {
  const page = await openPage(shared.context, shared.url, '?memfs');
  const viewports = [{ width: 640, height: 480 }, { width: 1600, height: 1200 }, { width: 1900, height: 500 }];
  for (let width = 600; width <= 720; width += 10) viewports.push({ width, height: 520 });
  for (const viewport of viewports) {
    const { frame, stage, canvas, row, window } = await boxesAt(page, viewport);
    const where = JSON.stringify(viewport);
    assert.ok(frame.width <= stage.width + 0.5 && frame.height <= stage.height + 0.5, `${where}: the picture overflows`);
    const filled = Math.max(frame.width / window.width, frame.height / window.height);
    assert.ok(filled >= 0.9, `${where}: the picture fills ${(100 * filled).toFixed(1)} % of the window's limiting side`);
    assert.ok(Math.abs(canvas.height - 25 * row.height) < 1 && Math.abs(canvas.width / 80 - row.height / 2) < 0.05,
              `${where}: cells twice as high as wide, the rows over them`);
  }
});

test('a picture in whole device pixels a cell wherever that fills nine tenths of the window', async () => {
  const page = await openPage(shared.context, shared.url, '?memfs');
  // 600 wide: 7 pixels a cell fill 96 %; 660 wide: 7 would fill only 88 %, so the picture is scaled to fill.
  for (const [width, whole] of [[600, true], [660, false]]) {
    const { canvas } = await boxesAt(page, { width, height: 520 });
    assert.equal(Number.isInteger(canvas.width / 80), whole, `${width} wide: ${canvas.width / 80} pixels a cell`);
  }
});

test('the page is served under the content security policy, and a breach of it is caught', async () => {
  const page = await shared.context.newPage();
  const response = await page.goto(`${shared.url}?memfs`);
  assert.equal(response.headers()['content-security-policy'], CONTENT_SECURITY_POLICY);
  await page.waitForFunction(showsText, TITLE_SCREEN);
  const reported = page.waitForEvent('console', (message) => message.text().includes('content security policy violated'));
  await page.evaluate(() => document.head.append(Object.assign(document.createElement('style'), { textContent: 'p {}' })));
  await reported;
  assert.match(shared.browser.violations.splice(0).join('\n'), /style-src/);
  await page.close();
});

test('a desktop shows no key bar unless the address asks for it', async () => {
  for (const [query, shown] of [['?memfs', false], ['?memfs&keys', true]]) {
    const page = await openPage(shared.context, shared.url, query);
    assert.equal(await page.isVisible('#key-bar'), shown, query);
    await page.close();
  }
});

test('the end of the run shows the end page, and Start again starts the run anew', async () => {
  const page = await openPage(shared.context, shared.url, '?memfs');
  await page.waitForFunction(showsText, TITLE_SCREEN);
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => window.kespPage.state === 'ended');
  assert.equal(await page.evaluate(() => window.kespPage.keysTaken), null, 'a page keeps no key unless a test asks');
  assert.equal(await page.isVisible('#frame'), false);
  assert.match(await page.textContent('#ended'), /The demonstration has ended/);
  await page.click('#ended .start-again');
  await page.waitForFunction(showsText, TITLE_SCREEN);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'frame');
});

test('a failure shows its message on the page', async (t) => {
  const cases = [
    ['a program the package does not have, named with those it has', '?memfs&program=NOSUCH', null,
      /NOSUCH is not part of this build: the programs are KESPTEXT, KESPMENU, KESPDEMO, KESPDMO1 and KESPDMO2/],
    ['the program that cannot be loaded', '?memfs', '**/kesp.*.wasm', /could not be loaded/],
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
  { keys: ['ArrowDown', 'Enter'], fact: { row: 10, col: 6, text: 'Reports require a wide carriage printer' } },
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
