// The keyboard: the page's key presses as the PC keys a program reads, each
// [character, scan code], the scan code 0 for a character key and the
// character 0 for an extended key. Keys pressed while the program is busy wait
// in the type-ahead queue, as at a PC, with the pointer events the page hands
// it among them in the order they came. The PC's key table is the C++'s (rules.js).
import { ALT, CTRL, NAMED_KEYS, SHIFT, TYPEWRITER_KEYS } from './rules.js';

// The place of a typed letter, digit, minus or equals on the keyboard, which
// Ctrl and Alt with it go by.
function placeOf(character) {
  if (/^[a-z]$/i.test(character)) return `Key${character.toUpperCase()}`;
  if (/^[0-9]$/.test(character)) return `Digit${character}`;
  return { '-': 'Minus', '=': 'Equal' }[character];
}

// The modifiers an event holds, as the index into a key's codes.
const held = (event) => (event.shiftKey ? SHIFT : 0) | (event.ctrlKey ? CTRL : 0) | (event.altKey ? ALT : 0);

// The PC key of a keydown event, or null for a key the browser keeps (and
// for characters the PC's character set lacks). `characterCode` gives the
// PC character of a Unicode character.
export function pcKey(event, characterCode) {
  if (event.isComposing || event.metaKey) return null;
  const named = NAMED_KEYS[event.key];
  if (named) return named[held(event)];
  const altGraph = event.getModifierState('AltGraph');
  if ((event.altKey || event.ctrlKey) && !altGraph) {
    if (!event.altKey) {
      // Ctrl+Shift+letter stays the browser's (its developer tools, its windows).
      if (event.shiftKey) return null;
      // Ctrl+C over selected text copies it.
      if (event.code === 'KeyC' && String(getSelection()) !== '') return null;
    }
    return TYPEWRITER_KEYS[event.code]?.[held(event)] ?? null;
  }
  if ([...event.key].length !== 1) return null;
  const code = characterCode(event.key);
  return code === undefined ? null : [code, 0];
}

export class Keyboard {
  // With `keepTaken`, every key the program takes is kept in `taken`, for a
  // test; otherwise nothing of a key outlives its taking.
  constructor(characterCode, { keepTaken = false } = {}) {
    this.characterCode = characterCode;
    this.queue = [];
    this.touched = false;  // the screen was touched or clicked since the last wait ended
    this.wakeUp = null;
    this.taken = keepTaken ? [] : null;
  }

  // Takes a keydown event for the program, or leaves it to the browser.
  press(event) {
    const key = pcKey(event, this.characterCode);
    if (!key) return false;
    event.preventDefault();
    this.push(key);
    return true;
  }

  // A key named as KeyboardEvent.key names it, with the modifiers `held`.
  named(name, held = 0) {
    this.push(NAMED_KEYS[name][held]);
  }

  // A character typed without a key event (the system keyboard of a phone),
  // with the modifiers `held`; one the PC cannot type gives nothing.
  type(character, held = 0) {
    if (held & (CTRL | ALT)) {
      this.push(TYPEWRITER_KEYS[placeOf(character)]?.[held] ?? null);
    } else {
      const code = this.characterCode(character);
      this.push(code === undefined ? null : [code, 0]);
    }
  }

  push(key) {
    if (!key) return;
    this.queue.push(key);
    this.wakeUp?.();
  }

  // A touch or click on the screen: the person at it is there, though no key came.
  touch() {
    this.touched = true;
    this.wakeUp?.();
  }

  // Resolves with true once a key is waiting or the screen has been touched
  // (the wait takes the touch), or with false when `milliseconds` (unless
  // negative) pass first.
  arrived(milliseconds = -1) {
    if (this.queue.length > 0 || this.touched) {
      this.touched = false;
      return Promise.resolve(true);
    }
    return new Promise((resolve) => {
      const timer = milliseconds >= 0 ? setTimeout(() => {
        this.wakeUp = null;
        resolve(false);
      }, milliseconds) : null;
      this.wakeUp = () => {
        clearTimeout(timer);
        this.wakeUp = null;
        this.touched = false;
        resolve(true);
      };
    });
  }

  // A pointer event on the screen's cell at `row` (1-25) and `column`
  // (1-80), for the program to give its meaning: `action` 1 press, 2
  // release, 3 wheel up, 4 wheel down; `button` 0 left, 1 middle, 2 right.
  pointer(row, column, action, button = 0) {
    this.queue.push({ row, column, action, button });
    this.wakeUp?.();
  }

  // Moves the waiting keys and pointer events, as many as `records` holds, into
  // it in the order they came, four bytes each (screen/browser/browser_backend.cpp):
  // a key as 0, the character and the scan code; a pointer event as its
  // action, button, row and column. Returns how many.
  take(records) {
    const count = Math.min(this.queue.length, records.length / 4);
    for (const [i, entry] of this.queue.splice(0, count).entries()) {
      if (Array.isArray(entry)) {
        const [ch, scan] = entry;
        records.set([0, ch, scan, 0], 4 * i);
        this.taken?.push([ch, scan]);
      } else {
        records.set([entry.action, entry.button, entry.row, entry.column], 4 * i);
      }
    }
    return count;
  }

  // Forgets what was typed, for a new run.
  clear() {
    this.queue.length = 0;
    this.touched = false;
  }
}
