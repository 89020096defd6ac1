// The README's picture of the browser edition on a phone, docs/phone.png,
// and the text kept beside it, docs/phone.page: what the page shows at the
// phone's size part by part (the header's text, the screen's rows, the key
// bar's keys row by row, where each part stands), without a pixel of the
// fonts, which differ from machine to machine. make pictures writes both
// from the same page (tools/readme_pictures.mjs); a browser test holds the
// page as it is now against the text.
import { devices } from 'playwright-core';

// A Pixel 7 in portrait: its window, scale, user agent and touch screen.
const { defaultBrowserType, ...pixel7 } = devices['Pixel 7'];
export const PHONE = pixel7;
export const PHONE_PAGE = 'phone.page';

// The page at `url` started afresh in `context`, its title screen shown in its face.
export async function openPhonePage(context, url) {
  const page = await context.newPage();
  await page.goto(`${url}?memfs`);
  await page.waitForFunction(() => window.kespPage && window.kespPage.state !== 'loading');
  await page.waitForFunction(() => document.getElementById('screen').textContent.includes('COLOR OR EGA'));
  await page.evaluate(() => document.fonts.ready);
  return page;
}

// Run in the page: its parts as docs/phone.page keeps them.
function describe() {
  const shown = (element) => element && !element.hidden && element.getClientRects().length > 0;
  // The text of what is shown of `node`: its hidden parts (a button not on offer) left out.
  const visibleText = (node) => (node.nodeType === Node.TEXT_NODE ? node.textContent
    : shown(node) ? [...node.childNodes].map(visibleText).join('') : '');
  const words = (element) => visibleText(element).replace(/\s+/g, ' ').trim();
  const box = (element) => element.getBoundingClientRect();
  const where = (part, other, name) => {
    if (part.top >= other.bottom - 1) return `below ${name}`;
    return part.left >= other.right - 1 ? `right of ${name}` : `over ${name}`;
  };
  const touch = matchMedia('(pointer: coarse)').matches ? ', a touch screen' : '';
  const lines = [`window: ${innerWidth} x ${innerHeight}${touch}`];
  const header = document.querySelector('header');
  lines.push(`header: ${[...header.children].filter(shown).map(words).join(' | ')}`);
  const frame = document.getElementById('frame');
  lines.push(`screen, ${where(box(frame), box(header), 'the header')}:`);
  for (const row of frame.querySelectorAll('.row')) lines.push(`  |${row.textContent}|`);
  const bar = document.getElementById('key-bar');
  if (shown(bar)) {
    lines.push(`key bar, ${where(box(bar), box(frame), 'the screen')}:`);
    const rows = new Map();
    for (const key of [...bar.querySelectorAll('button')].filter(shown)) {
      const top = Math.round(box(key).top);
      rows.set(top, [...(rows.get(top) ?? []), words(key)]);
    }
    for (const [, keys] of [...rows].sort(([a], [b]) => a - b)) lines.push(`  ${keys.join(' | ')}`);
  }
  const status = words(document.getElementById('status'));
  if (status) lines.push(`status line: ${status}`);
  return `${lines.join('\n')}\n`;
}

// What `page` shows, as the text docs/phone.page keeps.
export function describePage(page) {
  return page.evaluate(describe);
}
