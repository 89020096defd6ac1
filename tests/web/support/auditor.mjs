// Lighthouse on the system's chromium, with its mobile or desktop preset:
// the four categories' scores, the metrics, and the audits that fell short.
import { launch } from 'chrome-launcher';
import lighthouse from 'lighthouse';
import desktopConfig from 'lighthouse/core/config/desktop-config.js';

import { chromiumExecutable } from './browser.mjs';

const CATEGORIES = ['performance', 'accessibility', 'best-practices', 'seo'];
const METRICS = ['first-contentful-paint', 'largest-contentful-paint', 'total-blocking-time', 'speed-index',
                 'cumulative-layout-shift', 'interactive'];

export async function audit(url, preset) {
  const chrome = await launch({
    chromePath: chromiumExecutable(),
    chromeFlags: ['--headless=new', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
                  '--disable-sync', ...(process.getuid?.() === 0 ? ['--no-sandbox'] : [])],
  });
  try {
    const { lhr } = await lighthouse(url, { port: chrome.port, output: 'json', logLevel: 'error' },
                                     preset === 'desktop' ? desktopConfig : undefined);
    return {
      scores: Object.fromEntries(CATEGORIES.map((id) => [id, Math.round(lhr.categories[id].score * 100)])),
      metrics: Object.fromEntries(METRICS.map((id) => [id, lhr.audits[id].displayValue])),
      shortfalls: Object.fromEntries(CATEGORIES.map((id) => [id, lhr.categories[id].auditRefs
        .filter((ref) => ref.weight > 0 && lhr.audits[ref.id].score !== null && lhr.audits[ref.id].score < 1)
        .map((ref) => ref.id)])),
      lhr,
    };
  } finally {
    await chrome.kill();
  }
}
