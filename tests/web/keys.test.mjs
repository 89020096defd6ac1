// The key table: each key pressed in the page, as the PC key the program
// takes. The keys that a browser would otherwise keep for itself (F1, F5,
// Tab, Backspace, Alt+letter, ...) reach the program and do nothing to the page.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { openPage, useBrowser } from './support/browser.mjs';
import { PC_COLOURS, showsText } from './support/screen.mjs';

const shared = useBrowser();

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
