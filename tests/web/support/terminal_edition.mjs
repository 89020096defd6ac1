// The terminal edition walking the same steps, in a tmux server of its own
// (its socket in a folder of its own, removed afterwards), for what it prints.
import { execFile } from 'node:child_process';
import { copyFileSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { promisify } from 'node:util';

import { REPOSITORY } from './browser.mjs';
import { tmuxKey } from './tour.mjs';

const run = promisify(execFile);
const BIN = process.env.KESP_BIN ?? join(REPOSITORY, 'build/bin');
const STEP_LIMIT_MS = 10000;

const quoted = (text) => `'${text.replaceAll("'", "'\\''")}'`;

// The screen's rows as arrays of characters.
function rowsOf(screen) {
  return screen.split('\n').map((line) => [...line]);
}

function holds(screen, fact) {
  if (fact.end) return screen.includes('exit=0');
  const row = rowsOf(screen)[fact.row - 1] ?? [];
  return [...fact.text].every((glyph, i) => (row[fact.col - 1 + i] ?? ' ') === glyph);
}

// Runs `program` (kesptext, ...) through `steps` in 80 x 25 and returns the
// bytes of the PRINTOUT.TXT it wrote (empty when it printed nothing).
export async function terminalPrintout(program, steps) {
  const folder = mkdtempSync(join(tmpdir(), 'kesp-terminal-'));
  const tmux = (...args) => run('tmux', ['-S', join(folder, 'tmux.sock'), '-f', '/dev/null', '-u', ...args],
                                { encoding: 'utf8' });
  try {
    copyFileSync(join(REPOSITORY, 'data/TOLBCNTL.FIL'), join(folder, 'TOLBCNTL.FIL'));
    // The shell stays a while after its report: a pane that dies at once can lose its last lines.
    const command = `cd ${quoted(folder)} && env -u KESP_PRINTER -u NO_COLOR ${quoted(join(BIN, program))}; echo exit=$?; sleep 60`;
    await tmux('start-server', ';', 'set-option', '-g', 'status', 'off', ';',
               'set-option', '-g', 'default-terminal', 'tmux-256color', ';', 'new-session', '-d', '-x', '80', '-y', '25', command);
    const screen = async () => (await tmux('capture-pane', '-p')).stdout;
    for (const [index, step] of steps.entries()) {
      if (step.keys.length > 0) await tmux('send-keys', ...step.keys.map(tmuxKey));
      const deadline = Date.now() + STEP_LIMIT_MS;
      let shown;
      while (!holds((shown = await screen()), step.fact)) {
        if (Date.now() > deadline) throw new Error(`terminal edition, step ${index + 1} not shown:\n${shown}`);
        await new Promise((wake) => setTimeout(wake, 10));
      }
    }
    try {
      return readFileSync(join(folder, 'PRINTOUT.TXT'));
    } catch {
      return Buffer.alloc(0);
    }
  } finally {
    await tmux('kill-server').catch(() => {});
    rmSync(folder, { recursive: true, force: true });
  }
}
