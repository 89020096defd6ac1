// A phone, portrait and landscape, with a touch screen and no keyboard: the
// whole tour by taps on the key bar and letters typed through the system
// keyboard's text field, the screen in the window and never under the bar;
// and the latches.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { openPage, resizeTo, useBrowser } from './support/browser.mjs';
import { showsText } from './support/screen.mjs';
import { readTourSteps, walkSteps } from './support/tour.mjs';

const PHONE = { isMobile: true, hasTouch: true, deviceScaleFactor: 3 };
const VIEWS = [['portrait', { width: 390, height: 844 }], ['landscape', { width: 844, height: 390 }]];
const TITLE_SCREEN = { row: 13, col: 30, text: '  COLOR OR EGA  ' };

const shared = useBrowser({ ...PHONE, keepKeysTaken: true });

// The key bar's button for a key of the tour's steps.
const BAR_NAMES = { Escape: 'Esc', Enter: 'Enter', ArrowUp: 'Up', ArrowDown: 'Down', ArrowLeft: 'Left',
                    ArrowRight: 'Right', Home: 'Home', End: 'End', PageUp: 'PgUp', PageDown: 'PgDn', Tab: 'Tab' };

const bar = (page, name) => page.getByRole('button', { name, exact: true });

// A tap on the bar, or a character through the system keyboard's field
// (which a tap on the Keyboard button focuses, as a phone's keyboard types).
async function tapKey(page, key) {
  if (BAR_NAMES[key]) return bar(page, BAR_NAMES[key]).tap();
  if (await page.evaluate(() => document.activeElement.id !== 'typing')) await bar(page, 'Keyboard').tap();
  return page.keyboard.insertText(key === 'Space' ? ' ' : key);
}

// The screen's box, the bar's, and the window's.
const layout = (page) => page.evaluate(() => {
  const box = (selector) => document.querySelector(selector).getBoundingClientRect().toJSON();
  return { frame: box('#frame'), bar: box('#key-bar'), width: innerWidth, height: innerHeight };
});

const overlaps = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;

// Whether the screen lies in the window: the page fits it to a new window
// size when it has seen it, which may be after the title screen shows.
const inWindow = () => {
  const frame = document.querySelector('#frame').getBoundingClientRect();
  return frame.left >= 0 && frame.top >= 0 && frame.right <= innerWidth && frame.bottom <= innerHeight;
};

for (const [view, viewport] of VIEWS) {
  test(`the tour by touch alone, ${view}`, async () => {
    const page = await openPage(shared.context, shared.url, '?memfs');
    await resizeTo(page, viewport);
    await page.waitForFunction(showsText, TITLE_SCREEN);
    await page.waitForFunction(inWindow).catch(() => {});  // what is not in it by then is reported below
    const { frame, bar: keys, width, height } = await layout(page);
    assert.ok(frame.left >= 0 && frame.top >= 0 && frame.right <= width && frame.bottom <= height, `the screen is in the window: ${JSON.stringify(frame)}`);
    assert.ok(!overlaps(frame, keys), 'the key bar does not cover the screen');
    const limiting = view === 'portrait' ? frame.width / width : frame.height / height;
    assert.ok(limiting >= 0.9, `the screen fills ${(100 * limiting).toFixed(1)} % of the ${view === 'portrait' ? 'width' : 'height'}`);
    await walkSteps(page, readTourSteps(), { press: tapKey });
    await page.close();
  });
}

test('Alt and Ctrl hold for the next key, of the bar or typed, and then let go', async () => {
  const page = await openPage(shared.context, shared.url, '?memfs');
  await page.waitForFunction(showsText, TITLE_SCREEN);
  await bar(page, 'Alt').tap();
  assert.equal(await bar(page, 'Alt').getAttribute('aria-pressed'), 'true');
  await tapKey(page, 'h');
  assert.equal(await bar(page, 'Alt').getAttribute('aria-pressed'), 'false');
  await bar(page, 'Ctrl').tap();
  await tapKey(page, 'a');
  await bar(page, 'Ctrl').tap();
  await bar(page, 'Home').tap();
  await bar(page, 'F10').tap();
  await page.waitForFunction(() => window.kespPage.keysTaken.length >= 4);
  assert.deepEqual(await page.evaluate(() => window.kespPage.keysTaken), [[0, 35], [1, 0], [0, 119], [0, 68]]);
  await page.close();
});

test('each key of the bar is a button named as the key', async () => {
  const page = await openPage(shared.context, shared.url, '?memfs');
  const names = await page.$$eval('#key-bar button', (buttons) => buttons.map((button) => button.getAttribute('aria-label') ?? button.textContent));
  const keys = ['Esc', 'Enter', 'Tab', 'Up', 'Down', 'Left', 'Right', 'Home', 'End', 'PgUp', 'PgDn', 'Alt', 'Ctrl',
                ...Array.from({ length: 10 }, (_, n) => `F${n + 1}`), 'Keyboard'];
  assert.deepEqual([...names].sort(), [...keys].sort());
  for (const name of keys) assert.equal(await bar(page, name).count(), 1, name);
  await page.close();
});
