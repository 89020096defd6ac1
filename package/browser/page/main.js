// The browser edition's page: runs the package's WebAssembly with the page as
// its display, keyboard, printer and disk. Settings in the address:
// ?program=NAME starts at that program (the tutorial by default),
// ?mono shows the monochrome display, ?memfs keeps the files in memory only,
// ?keys shows the key bar where there is no touch screen, ?tour plays the
// self-running tour again and again (?tour=once: once), &pace=2 twice as
// fast. The program checks the tour's settings and plays it.
import createKesp from './kesp.js';
import { bell } from './bell.js';
import { Display } from './display.js';
import { KeyBar, keyBarWanted } from './key_bar.js';
import { Keyboard } from './keyboard.js';
import { keepForOffline } from './offline.js';
import { PrintoutView } from './printout.js';
import { COLUMNS, CONTROL_FILE, FIRST_PROGRAM, ROWS } from './rules.js';
import { ProgramFolder } from './storage.js';

const settings = new URLSearchParams(location.search);
const firstProgram = (settings.get('program') || FIRST_PROGRAM).toUpperCase();
const monochrome = settings.has('mono');
const inMemory = settings.has('memfs');
const tour = settings.get('tour');  // null: no tour
const pace = settings.get('pace');

const element = (id) => document.getElementById(id);
const frame = element('frame');
frame.setAttribute('aria-label', `The demonstration's screen, ${ROWS} rows of ${COLUMNS} characters`);
const display = new Display(frame, element('screen'), monochrome);
// The PC character of each glyph, for typed text. Character 0 shares the
// blank's glyph; a typed blank is character 32.
const cp437 = new Map(display.glyphs.map((glyph, ch) => [glyph, ch]).slice(1));
// A test that reads the keys the program has taken sets kespKeepKeysTaken
// before the page's scripts run.
const keyboard = new Keyboard((text) => cp437.get(text), { keepTaken: window.kespKeepKeysTaken === true });
if (keyBarWanted(settings)) {
  document.body.classList.add('with-keys');
  new KeyBar(element('key-bar'), element('typing'), keyboard);
}

// What the page shows in each state: the loading notice, the screen, the end
// of the run or a failure.
const VIEWS = { loading: 'loading', running: 'frame', ended: 'ended', failed: 'failed' };
const hook = { state: 'loading', firstFrameAt: 0, lastFrameAt: 0, frames: 0 };
function show(state, message = '') {
  hook.state = state;
  for (const [shownIn, id] of Object.entries(VIEWS)) element(id).hidden = state !== shownIn;
  element('failure').textContent = message;
  if (state === 'running') frame.focus();
  else document.querySelector(`#${state} .start-again`)?.focus();
}

// A message at the foot of the page, with a button for what it offers.
function tell(message, offered = null) {
  element('status-text').textContent = message;
  const button = element('use-new-version');
  button.hidden = !offered;
  button.onclick = offered;
}

// The tour beside the screen: the offer to watch it while a run's title
// screen waits for its first key, and what the tour is doing in the status line.
const watchTour = element('watch-tour');
const offersTour = tour === null && firstProgram === FIRST_PROGRAM;
let tourTold = false;
function tellOfTour(message) {
  tourTold = message !== '';
  tell(message);
}
watchTour.addEventListener('click', () => {
  settings.delete('program');
  settings.set('tour', 'once');
  location.search = settings.toString();
});

// What a key led to, for a screen reader: the program's text in code page 437.
// The same text again is still a new announcement.
const announcement = element('announcement');
function announce(bytes) {
  const text = Array.from(bytes, (ch) => display.glyphs[ch]).join('');
  announcement.textContent = text === announcement.textContent ? `${text}\u00a0` : text;
}

const shippedControlFile = fetch(CONTROL_FILE).then((response) => {
  if (!response.ok) throw new Error(`the shipped ${CONTROL_FILE} could not be loaded (${response.status})`);
  return response.arrayBuffer().then((buffer) => new Uint8Array(buffer));
});
shippedControlFile.catch(() => {});  // reported when it is needed

let kesp = null;
let folder = null;  // once it is open
let printout = null;
let failure = '';
let aborted = false;

// What the program's back end calls (screen/browser/browser_backend.cpp).
const page = {
  present(cells, cursorRow, cursorColumn, cursorShown, border) {
    display.present(cells, cursorRow, cursorColumn, cursorShown, border);
    hook.lastFrameAt = performance.now();
    if (!hook.firstFrameAt) {
      hook.firstFrameAt = hook.lastFrameAt;
      // Once the first screen stands, the site is kept for offline use.
      setTimeout(() => keepForOffline(tell));
    }
    hook.frames++;
  },
  announce,
  keysArrived(milliseconds) {
    folder.store();  // what the program wrote before this wait
    return keyboard.arrived(milliseconds);
  },
  takeKeys(records) {
    const count = keyboard.take(records);
    if (count > 0) watchTour.hidden = true;
    return count;
  },
  tourPlaying: () => tellOfTour('The tour plays by itself: a key, or a tap or click on the screen, stops it and gives you the keys.'),
  tourStopped: (chapter) => tellOfTour(`The tour has stopped in “${chapter}”: the keys are yours.`),
  bell,
  failed(message) {
    failure = message;
  },
};

async function run() {
  failure = '';
  show('running');
  watchTour.hidden = !offersTour;
  let status;
  try {
    status = await kesp.ccall('kesp_run', 'number', ['string', 'number', 'string', 'string'],
                              [firstProgram, monochrome ? 1 : 0, tour, pace], { async: true });
  } catch (error) {
    status = 1;
    failure ||= String(error.message ?? error);
  }
  await folder.store();
  watchTour.hidden = true;
  if (tourTold) tellOfTour('');
  show(status === 0 ? 'ended' : 'failed', failure);
}

async function start() {
  try {
    kesp = await createKesp({
      page,
      // The module is gone after an abort, and a run in it never returns.
      onAbort(what) {
        aborted = true;
        failure ||= hook.state === 'loading' ? `The demonstration could not be loaded: ${what}` : `The program stopped: ${what}`;
        show('failed', failure);
      },
      printErr: (text) => console.warn(text),
    });
    const opening = new ProgramFolder(kesp.FS, inMemory, shippedControlFile);
    opening.onStoreFailed = (error) =>
      tell(`The browser's storage did not take the files (${error.message ?? error}); they are kept only until this page closes.`);
    await opening.open();
    folder = opening;
  } catch (error) {
    show('failed', `The demonstration could not be loaded: ${error.message ?? error}`);
    return;
  }
  printout = new PrintoutView(element('printout'), folder, () => display.glyphs);
  await run();
}

document.addEventListener('keydown', (event) => {
  // Keys typed while the page loads wait for the program, as typed-ahead keys do.
  if (hook.state === 'ended' || hook.state === 'failed' || event.target.closest?.('button, a, dialog')) return;
  keyboard.press(event);
});
// A lone Alt would move the focus to the browser's menu.
document.addEventListener('keyup', (event) => {
  if (hook.state === 'running' && event.key === 'Alt') event.preventDefault();
});
// A touch or click on the screen: someone is at it, which ends the program's wait (and stops a tour).
frame.addEventListener('pointerdown', () => {
  frame.focus();
  keyboard.touch();
});

for (const again of document.querySelectorAll('.start-again')) {
  // After an abort the module is gone: a new page makes a new one.
  again.addEventListener('click', () => {
    if (aborted || !kesp || !folder) {
      location.reload();
      return;
    }
    keyboard.clear();
    run();
  });
}

// The view gives the focus back to what had it when it opened: the screen.
element('open-printout').addEventListener('click', () => {
  if (hook.state === 'running') frame.focus();
  printout?.open();
});
addEventListener('error', (event) => {
  // The browser's report of a resize that took two frames is no failure.
  if (!String(event.message).startsWith('ResizeObserver loop')) show('failed', `The page failed: ${event.message}`);
});
addEventListener('unhandledrejection', (event) => show('failed', `The page failed: ${event.reason?.message ?? event.reason}`));

// The test hook: what a cell shows, the keys the program has taken (where
// kept), the stage's size the picture was last fitted to, when the files
// have reached the browser's storage, and what a file of the program's
// folder holds.
window.kespPage = Object.assign(hook, {
  cell: (row, column) => display.cellAt(row, column),
  keysTaken: keyboard.taken,
  fittedTo: () => display.fittedTo,
  stored: () => folder?.store(),
  file: (name) => Array.from(kesp.FS.readFile(folder.path(name))),
});

display.fitInto(element('stage'));
start();
