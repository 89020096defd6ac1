// The whole package in the browser: the tour that the terminal's tour walks,
// and what it printed, byte for byte what the terminal edition prints for the
// same keys.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { downloadPrintout, openPage, useBrowser } from './support/browser.mjs';
import { terminalPrintout } from './support/terminal_edition.mjs';
import { readTourSteps, walkSteps } from './support/tour.mjs';

const shared = useBrowser();
const steps = readTourSteps();

test('the tour from the tutorial through every menu and demonstration and back, and its printout', async () => {
  const terminal = terminalPrintout('kesptext', steps);
  terminal.catch(() => {});  // awaited below
  const page = await openPage(shared.context, shared.url, '?memfs');
  await walkSteps(page, steps);

  const printout = await downloadPrintout(page);
  const expected = await terminal;
  assert.ok(expected.length > 0, 'the terminal edition printed nothing');
  assert.ok(printout.equals(expected), `the download (${printout.length} bytes) differs from the terminal edition's printout (${expected.length} bytes)`);
});
