// The tour of the whole package (tests/e2e/tour.steps, which the terminal's
// tour walks in tmux), read and walked in the page.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';

import { REPOSITORY } from './browser.mjs';
import { PC_COLOURS, showsText } from './screen.mjs';

export const TOUR_STEPS = join(REPOSITORY, 'tests/e2e/tour.steps');

// The steps: { keys: tmux key names, fact: { row, col, text, look } or
// { end: true } }, a look being { fg, bg } in PC colours.
export function readTourSteps(file = TOUR_STEPS) {
  const looks = {};
  const steps = [];
  readFileSync(file, 'utf8').split('\n').forEach((line, index) => {
    if (line === '' || line.startsWith('#')) return;
    const where = `${file}:${index + 1}`;
    const look = line.match(/^look (\S+) ([0-9A-Fa-f]{2})$/);
    if (look) {
      const attribute = parseInt(look[2], 16);
      looks[look[1]] = { fg: attribute & 15, bg: (attribute >> 4) & 7 };
      return;
    }
    const [keys, fact] = line.split(/\|(.*)/s);
    if (fact === undefined) throw new Error(`${where}: no |`);
    const step = { keys: keys.trim().split(/\s+/).filter((key) => key !== '-'), fact: null };
    const parts = fact.trim().match(/^(\d+) (\d+) (\S+) "(.*)"$/);
    if (fact.trim() === 'end') step.fact = { end: true };
    else if (!parts) throw new Error(`${where}: no row, column, look and quoted text`);
    else {
      const [, row, col, name, text] = parts;
      if (name !== '-' && !looks[name]) throw new Error(`${where}: no look named ${name}`);
      step.fact = { row: Number(row), col: Number(col), text, look: name === '-' ? null : looks[name] };
    }
    steps.push(step);
  });
  return steps;
}

// tmux's key names as Playwright names the same keys.
const PLAYWRIGHT_KEYS = {
  Up: 'ArrowUp', Down: 'ArrowDown', Left: 'ArrowLeft', Right: 'ArrowRight',
  PPage: 'PageUp', NPage: 'PageDown', IC: 'Insert', DC: 'Delete', BSpace: 'Backspace', BTab: 'Shift+Tab',
};

function playwrightKey(name) {
  return PLAYWRIGHT_KEYS[name] ?? name.replace(/^C-/, 'Control+').replace(/^M-/, 'Alt+');
}

function describe(index, step) {
  const { fact } = step;
  const what = fact.end ? 'the end of the run' : `"${fact.text}" at ${fact.row},${fact.col}${fact.look ? ' in its look' : ''}`;
  return `step ${index + 1} (${step.keys.join(' ')}): ${what}`;
}

// Whether the page shows the fact now.
async function holds(page, fact) {
  if (fact.end) return page.evaluate(() => window.kespPage.state === 'ended');
  return page.evaluate(showsText, expectation(fact));
}

function expectation(fact) {
  const look = fact.look && { fg: PC_COLOURS[fact.look.fg], bg: PC_COLOURS[fact.look.bg] };
  return { row: fact.row, col: fact.col, text: fact.text, look };
}

// Presses a key of the steps (a tmux key name) on the page's keyboard.
const pressOnKeyboard = (page, key) => page.keyboard.press(playwrightKey(key));

// Walks the steps: each its keys, pressed one after the other without
// waiting, then a wait until its fact holds. A fact that held before its keys
// would prove nothing, so that fails the step too. `press` gives the keys
// another way (taps on the key bar).
export async function walkSteps(page, steps, { timeout = 10000, press = pressOnKeyboard } = {}) {
  for (const [index, step] of steps.entries()) {
    if (step.keys.length > 0 && (await holds(page, step.fact))) {
      throw new Error(`${describe(index, step)} held before the step`);
    }
    for (const key of step.keys) await press(page, key);
    try {
      if (step.fact.end) {
        await page.waitForFunction(() => window.kespPage.state === 'ended', null, { timeout });
      } else {
        await page.waitForFunction(showsText, expectation(step.fact), { timeout, polling: 'raf' });
      }
    } catch {
      throw new Error(`${describe(index, step)} not shown; the screen:\n${await page.evaluate(screenText)}`);
    }
  }
}

function screenText() {
  const rows = [];
  for (let row = 1; row <= 25; row++) {
    let text = '';
    for (let col = 1; col <= 80; col++) text += window.kespPage.cell(row, col).ch;
    rows.push(text);
  }
  return rows.join('\n');
}
