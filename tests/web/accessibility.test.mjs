// What a screen reader finds, read from Chromium's accessibility tree: the
// screen a labelled region of 25 lines, each the text of its row, and a
// polite live region telling what each key led to, never the whole screen.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { openPage, useBrowser } from './support/browser.mjs';
import { showsText } from './support/screen.mjs';

const shared = useBrowser();

// The tree's nodes that are not ignored, and a look-up by id.
async function accessibilityTree(page) {
  const cdp = await shared.context.newCDPSession(page);
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  await cdp.detach();
  const byId = new Map(nodes.map((node) => [node.nodeId, node]));
  return { nodes: nodes.filter((node) => !node.ignored), byId };
}

// The text under a node: its static texts, in order.
function textUnder(node, byId) {
  if (node.role?.value === 'StaticText') return node.name.value;
  return (node.childIds ?? []).map((id) => byId.get(id)).filter((child) => child && !child.ignored)
    .map((child) => textUnder(child, byId)).join('');
}

const screenRows = (page) => page.evaluate(() => Array.from({ length: 25 }, (_, row) =>
  Array.from({ length: 80 }, (_, col) => window.kespPage.cell(row + 1, col + 1).ch).join('')));

test('the screen is a labelled region of 25 lines, each its row\'s text', async () => {
  const page = await openPage(shared.context, shared.url, '?memfs&program=KESPMENU');
  await page.waitForFunction(showsText, { row: 7, col: 11, text: '  Estimating           ' });
  const { nodes, byId } = await accessibilityTree(page);
  const regions = nodes.filter((node) => node.role?.value === 'region');
  assert.deepEqual(regions.map((node) => node.name.value), ['The demonstration\'s screen, 25 rows of 80 characters']);
  // Inside the region, past any node that only holds another.
  const shown = (node) => (node.childIds ?? []).map((id) => byId.get(id)).filter((child) => child && !child.ignored);
  let lines = shown(regions[0]);
  while (lines.length === 1) lines = shown(lines[0]);
  assert.equal(lines.length, 25);
  lines.forEach((line) => assert.deepEqual(shown(line).map((node) => node.role.value), ['StaticText'], 'one text a line'));
  assert.deepEqual(lines.map((line) => textUnder(line, byId)), await screenRows(page));
  await page.close();
});

test('a polite live region tells the entry a key moves the highlight to, and the title a key opens', async () => {
  const page = await openPage(shared.context, shared.url, '?memfs&program=KESPMENU');
  await page.waitForFunction(showsText, { row: 7, col: 11, text: '  Estimating           ' });
  const told = async (expected) => {
    await page.waitForFunction((text) => document.getElementById('announcement').textContent.trim() === text, expected);
    const { nodes, byId } = await accessibilityTree(page);
    const live = nodes.filter((node) => node.properties?.some((p) => p.name === 'live' && p.value.value === 'polite')
      && !byId.get(node.parentId)?.properties?.some((p) => p.name === 'live'));
    return live.map((node) => textUnder(node, byId).trim()).filter((text) => text !== '');
  };
  assert.deepEqual(await told('Estimating Main Menu. Estimating'), ['Estimating Main Menu. Estimating']);
  await page.keyboard.press('ArrowDown');
  assert.deepEqual(await told('Display An Estimate'), ['Display An Estimate']);
  await page.keyboard.press('Enter');
  assert.deepEqual(await told('Display Menu. Detail Report'), ['Display Menu. Detail Report']);
  await page.close();
});
