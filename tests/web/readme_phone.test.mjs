// The README's picture of the browser edition on a phone against the page as
// it is now: the text make pictures kept beside docs/phone.png
// (docs/phone.page) is what the page shows now at the phone's size. A change
// to what a phone shows fails here until make pictures has made the picture
// and its text again.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';

import { REPOSITORY, useBrowser } from './support/browser.mjs';
import { PHONE, PHONE_PAGE, describePage, openPhonePage } from './support/phone_picture.mjs';

const shared = useBrowser(PHONE);

test('docs/phone.png shows the page a phone shows now', async () => {
  const page = await openPhonePage(shared.context, shared.url);
  const kept = readFileSync(join(REPOSITORY, 'docs', PHONE_PAGE), 'utf8');
  assert.equal(await describePage(page), kept, `docs/phone.png and docs/${PHONE_PAGE} are not what a phone shows now: `
    + 'make pictures makes them again');
  await page.close();
});
