// The key table: each key pressed in the page, as the PC key the program
// takes. The keys that a browser would otherwise keep for itself (F1, F5,
// Tab, Backspace, Alt+letter, ...) reach the program and do nothing to the page.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { test } from 'node:test';
import { pathToFileURL } from 'node:url';

import { SITE, openPage, routeHarness, siteName, useBrowser } from './support/browser.mjs';
import { PC_COLOURS, showsText } from './support/screen.mjs';

const shared = useBrowser({ keepKeysTaken: true });

const extended = (scan) => [0, scan];
const character = (code) => [code, 0];

// Playwright's key name, and the PC key the program sees.
const KEYS = [
  ['ArrowUp', extended(72)], ['ArrowDown', extended(80)], ['ArrowLeft', extended(75)], ['ArrowRight', extended(77)],
  ['Home', extended(71)], ['End', extended(79)], ['PageUp', extended(73)], ['PageDown', extended(81)],
  ['Insert', extended(82)], ['Delete', extended(83)],
  ['F1', extended(59)], ['F2', extended(60)], ['F5', extended(63)], ['F10', extended(68)],
  ['F11', extended(133)], ['F12', extended(134)],
  ['Shift+F1', extended(84)], ['Control+F1', extended(94)], ['Alt+F1', extended(104)],
  ['Control+Home', extended(119)], ['Control+ArrowLeft', extended(115)], ['Alt+ArrowUp', extended(152)],
  ['Backspace', character(8)], ['Tab', character(9)], ['Shift+Tab', extended(15)],
  ['Control+Enter', character(10)], ['Alt+Enter', extended(28)], ['Alt+Escape', extended(1)],
  ['Alt+h', extended(35)], ['Alt+x', extended(45)], ['Alt+a', extended(30)], ['Alt+m', extended(50)],
  ['Alt+1', extended(120)], ['Alt+9', extended(128)], ['Alt+0', extended(129)],
  ['Control+a', character(1)], ['Control+c', character(3)], ['Control+z', character(26)],
  ['a', character(97)], ['Shift+A', character(65)], ['7', character(55)], ['Space', character(32)],
  ['é', character(130)], ['£', character(156)],
  // Kept by the browser: its developer tools.
  ['Control+Shift+I', null],
  // Last, as they move on: Enter chooses the colour display, Esc then ends the run.
  ['Enter', character(13)], ['Escape', character(27)],
];

test('every key of the table reaches the program as its PC key, and the page stays', async () => {
  const page = await openPage(shared.context, shared.url, '?memfs');
  await page.waitForFunction(showsText, { row: 13, col: 30, text: '  COLOR OR EGA  ', look: { fg: PC_COLOURS[1], bg: PC_COLOURS[7] } });
  await page.evaluate(() => (window.sameDocument = true));

  // Characters outside Playwright's US layout come as a keyboard with them on its keys sends them.
  const cdp = await shared.context.newCDPSession(page);
  for (const [key] of KEYS) {
    if (/^[\x20-\x7e]|^.{2,}/u.test(key)) {
      await page.keyboard.press(key);
    } else {
      await cdp.send('Input.dispatchKeyEvent', { type: 'keyDown', key, text: key, unmodifiedText: key });
      await cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', key });
    }
  }
  const expected = KEYS.filter(([, pc]) => pc).map(([key, pc]) => [key, pc]);
  await page.waitForFunction(() => window.kespPage.state === 'ended');
  const taken = await page.evaluate(() => window.kespPage.keysTaken);
  assert.deepEqual(taken.map((pc, i) => [expected[i]?.[0], pc]), expected);
  assert.equal(await page.evaluate(() => window.sameDocument), true, 'a key reloaded or left the page');
});

test('Ctrl+C over selected text is the browser\'s copy; without a selection it is the program\'s', async () => {
  const page = await openPage(shared.context, shared.url, '?memfs');
  await page.waitForFunction(showsText, { row: 13, col: 30, text: '  COLOR OR EGA  ' });
  await page.evaluate(() => getSelection().selectAllChildren(document.querySelector('#screen .row')));
  await page.keyboard.press('Control+c');
  await page.evaluate(() => getSelection().removeAllRanges());
  await page.keyboard.press('Control+c');
  await page.keyboard.press('a');
  await page.waitForFunction(() => window.kespPage.keysTaken.length >= 2);
  assert.deepEqual(await page.evaluate(() => window.kespPage.keysTaken), [character(3), character(97)]);
});

test('the page has the keyboard focus at once', async () => {
  const page = await openPage(shared.context, shared.url, '?memfs');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'frame');
});

// The PC key table as the C++ states it (screen/pc_keys.h), which the build
// writes into the site for the page.
const rules = await import(pathToFileURL(join(SITE, siteName('rules.js'))));

const KEY_HARNESS = '<!doctype html><script type="module" src="keys.html.js"></script>';
const KEY_SCRIPT = `
  import { pcKey } from './${siteName('keyboard.js')}';
  // The PC key of every key pressed but the modifiers themselves.
  window.pressed = [];
  document.addEventListener('keydown', (event) => {
    if (['Shift', 'Control', 'Alt'].includes(event.key)) return;
    window.pressed.push(pcKey(event, () => undefined));
    event.preventDefault();
  });
`;

// Playwright's name for a key with the modifiers `held` (the table's bits).
function withModifiers(key, held) {
  const modifiers = [['Shift', rules.SHIFT], ['Control', rules.CTRL], ['Alt', rules.ALT]];
  return [...modifiers.filter(([, bit]) => held & bit).map(([name]) => name), key].join('+');
}

test('every key of the PC key table gives the table\'s code with every combination of modifiers', async () => {
  const page = await shared.context.newPage();
  await routeHarness(page, 'keys.html', KEY_HARNESS, KEY_SCRIPT);
  await page.goto(`${shared.url}keys.html`);
  await page.waitForFunction(() => window.pressed);
  const combinations = Array.from({ length: 8 }, (_, held) => held);
  // A typewriter key types its character alone or with Shift, and Ctrl+Shift
  // with it stays the browser's: the table decides Alt with it, and Ctrl alone.
  const decided = combinations.filter((held) => held & rules.ALT || held === rules.CTRL);
  const presses = [
    ...Object.entries(rules.NAMED_KEYS).flatMap(([key, codes]) => combinations.map((held) => [withModifiers(key, held), codes[held]])),
    ...Object.entries(rules.TYPEWRITER_KEYS).flatMap(([place, codes]) => decided.map((held) => [withModifiers(place, held), codes[held]])),
  ];
  assert.ok(presses.length > 300);
  for (const [key] of presses) await page.keyboard.press(key);
  const pressed = await page.evaluate(() => window.pressed);
  assert.deepEqual(pressed.map((pc, i) => [presses[i]?.[0], pc]), presses);
  await page.close();
});

test('keys typed while the page loads reach the program once it runs, typed characters among them', async () => {
  const page = await shared.context.newPage();
  let release;
  const loaded = new Promise((resolve) => (release = resolve));
  await page.route('**/kesp.*.wasm', async (route) => {
    await loaded;
    await route.continue();
  });
  await page.goto(`${shared.url}?memfs`, { waitUntil: 'domcontentloaded' });
  const typed = [['a', character(97)], ['Shift+Z', character(90)], ['Alt+x', extended(45)], ['ArrowDown', extended(80)]];
  for (const [key] of typed) await page.keyboard.press(key);
  assert.equal(await page.evaluate(() => window.kespPage.state), 'loading');
  release();
  await page.waitForFunction((count) => window.kespPage.keysTaken.length >= count, typed.length);
  assert.deepEqual(await page.evaluate(() => window.kespPage.keysTaken), typed.map(([, pc]) => pc));
  await page.close();
});
