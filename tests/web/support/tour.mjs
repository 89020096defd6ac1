// The tour of the whole package (data/tour-steps.txt, the table the package
// plays and the terminal's tour walks in tmux), read and walked in the page.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';

import { REPOSITORY } from './browser.mjs';
import { PC_COLOURS, showsText } from './screen.mjs';

export const TOUR_STEPS = join(REPOSITORY, 'data/tour-steps.txt');

// The steps as the tests walk them: { keys, fact }, the keys of the table
// up to each step that says what the screen shows, and that: { row, col,
// text, look } (a look { fg, bg } in PC colours, or null for any) or
// { end: true }. The keys are named as the PC key table and Playwright name
// them (Space for the blank); the tests' control file holds the colour
// record, so the choice of the monitor type is no key.
export function readTourSteps(file = TOUR_STEPS) {
  const steps = [];
  let keys = [];
  readFileSync(file, 'utf8').split('\n').forEach((text, index) => {
    const line = text.trim();
    if (line === '' || line.startsWith('#') || line.startsWith('chapter ')) return;
    const [fields, fact] = line.split(/\|(.*)/s);
    const [key] = fields.trim().split(/\s+/);
    if (key !== '-' && key !== 'MonitorType') keys.push(key);
    if (fact === undefined) return;
    const parts = fact.trim().match(/^(\d+) (\d+) (\S+) "(.*)"$/);
    let shown;
    if (fact.trim() === 'end') shown = { end: true };
    else if (!parts) throw new Error(`${file}:${index + 1}: no row, column, attribute and quoted text`);
    else {
      const [, row, col, attribute, said] = parts;
      const look = attribute === '-' ? null : { fg: parseInt(attribute, 16) & 15, bg: (parseInt(attribute, 16) >> 4) & 7 };
      shown = { row: Number(row), col: Number(col), text: said, look };
    }
    steps.push({ keys, fact: shown });
    keys = [];
  });
  return steps;
}

// The keys of the PC key table that tmux names otherwise.
const TMUX_KEYS = {
  ArrowUp: 'Up', ArrowDown: 'Down', ArrowLeft: 'Left', ArrowRight: 'Right',
  PageUp: 'PPage', PageDown: 'NPage', Insert: 'IC', Delete: 'DC', Backspace: 'BSpace',
};

export const tmuxKey = (name) => TMUX_KEYS[name] ?? name;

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

// Presses a key of the steps on the page's keyboard.
const pressOnKeyboard = (page, key) => page.keyboard.press(key);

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
