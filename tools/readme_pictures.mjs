// The README's pictures as PNG files in docs/, a step of `make pictures`:
// each page of OUT that draws a screen's cells (written by
// build/bin/readme_pictures from docs/<name>.cells), photographed at its
// size; the printed report's PDF page, drawn by pdftoppm; and the browser
// edition on a phone, its page started afresh at a phone's size, scale and
// touch screen, with the text of what it shows beside the picture
// (docs/phone.page, which a browser test holds the page against).
//   node tools/readme_pictures.mjs OUT DOCS SITE
import { execFileSync } from 'node:child_process';
import { readdirSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { basename, dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

import { serveSite } from './serve-site.mjs';

const REPOSITORY = resolve(dirname(fileURLToPath(import.meta.url)), '..');
// playwright-core and the chromium it drives, as the browser tests have them.
const { chromium } = createRequire(join(REPOSITORY, 'tests/web/package.json'))('playwright-core');
const { chromiumExecutable } = await import(pathToFileURL(join(REPOSITORY, 'tests/web/support/browser.mjs')).href);
const { PHONE, PHONE_PAGE, describePage, openPhonePage } =
  await import(pathToFileURL(join(REPOSITORY, 'tests/web/support/phone_picture.mjs')).href);
const FLAGS = ['--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-component-update'];

const [out, docs, site] = process.argv.slice(2).map((path) => resolve(path));

async function screens(browser) {
  const page = await browser.newPage({ viewport: { width: 1200, height: 800 } });
  for (const file of readdirSync(out).filter((name) => name.endsWith('.html')).sort()) {
    await page.goto(pathToFileURL(join(out, file)).href);
    await page.evaluate(() => document.fonts.ready);
    const picture = join(docs, `${basename(file, '.html')}.png`);
    await page.locator('#frame').screenshot({ path: picture });
    console.log(picture);
  }
  await page.close();
}

function printouts() {
  for (const file of readdirSync(out).filter((name) => name.endsWith('.pdf')).sort()) {
    const picture = join(docs, basename(file, '.pdf'));
    execFileSync('pdftoppm', ['-png', '-r', '60', '-f', '1', '-l', '1', '-singlefile', join(out, file), picture]);
    console.log(`${picture}.png`);
  }
}

// The tutorial's title screen, on a fresh start with its files in memory,
// and the text of what the page shows.
async function phone(browser) {
  const { server, url } = await serveSite(site, 0);
  try {
    const context = await browser.newContext({ ...PHONE });
    const page = await openPhonePage(context, url);
    const picture = join(docs, 'phone.png');
    await page.screenshot({ path: picture });
    writeFileSync(join(docs, PHONE_PAGE), await describePage(page));
    console.log(picture);
    await context.close();
  } finally {
    server.close();
  }
}

// Running as root, chromium has no sandbox to start.
const browser = await chromium.launch({
  executablePath: chromiumExecutable(),
  args: FLAGS,
  chromiumSandbox: process.getuid?.() !== 0,
});
try {
  await screens(browser);
  printouts();
  await phone(browser);
} finally {
  await browser.close();
}
