// The keyboard: the page's key presses as the PC keys a program reads, each
// [character, scan code], the scan code 0 for a character key and the
// character 0 for an extended key. Keys pressed while the program is busy wait
// in the type-ahead queue, as at a PC.

const extended = (scan) => [0, scan];
const character = (code) => [code, 0];

// Keys by KeyboardEvent.key: plain, with Shift, with Ctrl, with Alt.
const NAMED_KEYS = {
  ArrowUp: [extended(72), extended(72), extended(141), extended(152)],
  ArrowDown: [extended(80), extended(80), extended(145), extended(160)],
  ArrowLeft: [extended(75), extended(75), extended(115), extended(155)],
  ArrowRight: [extended(77), extended(77), extended(116), extended(157)],
  Home: [extended(71), extended(71), extended(119), extended(151)],
  End: [extended(79), extended(79), extended(117), extended(159)],
  PageUp: [extended(73), extended(73), extended(132), extended(153)],
  PageDown: [extended(81), extended(81), extended(118), extended(161)],
  Insert: [extended(82), extended(82), extended(146), extended(162)],
  Delete: [extended(83), extended(83), extended(147), extended(163)],
  Enter: [character(13), character(13), character(10), extended(28)],
  Escape: [character(27), character(27), character(27), extended(1)],
  Backspace: [character(8), character(8), character(127), extended(14)],
  Tab: [character(9), extended(15), extended(148), extended(165)],
  F1: [extended(59), extended(84), extended(94), extended(104)],
  F2: [extended(60), extended(85), extended(95), extended(105)],
  F3: [extended(61), extended(86), extended(96), extended(106)],
  F4: [extended(62), extended(87), extended(97), extended(107)],
  F5: [extended(63), extended(88), extended(98), extended(108)],
  F6: [extended(64), extended(89), extended(99), extended(109)],
  F7: [extended(65), extended(90), extended(100), extended(110)],
  F8: [extended(66), extended(91), extended(101), extended(111)],
  F9: [extended(67), extended(92), extended(102), extended(112)],
  F10: [extended(68), extended(93), extended(103), extended(113)],
  F11: [extended(133), extended(135), extended(137), extended(139)],
  F12: [extended(134), extended(136), extended(138), extended(140)],
};

// The PC scan code of each letter key, as Alt+letter gives it (by
// KeyboardEvent.code, the key's place, whatever the layout prints on it).
const LETTER_SCAN_CODES = {
  KeyQ: 16, KeyW: 17, KeyE: 18, KeyR: 19, KeyT: 20, KeyY: 21, KeyU: 22, KeyI: 23, KeyO: 24, KeyP: 25,
  KeyA: 30, KeyS: 31, KeyD: 32, KeyF: 33, KeyG: 34, KeyH: 35, KeyJ: 36, KeyK: 37, KeyL: 38,
  KeyZ: 44, KeyX: 45, KeyC: 46, KeyV: 47, KeyB: 48, KeyN: 49, KeyM: 50,
};

// Alt with the top row's digits, minus and equals.
const ALT_DIGIT_CODES = {
  Digit1: 120, Digit2: 121, Digit3: 122, Digit4: 123, Digit5: 124, Digit6: 125, Digit7: 126,
  Digit8: 127, Digit9: 128, Digit0: 129, Minus: 130, Equal: 131,
};

// The PC key of a keydown event, or null for a key the browser keeps (and
// for characters the PC's character set lacks). `characterCode` gives the
// PC character of a Unicode character.
export function pcKey(event, characterCode) {
  if (event.isComposing || event.metaKey) return null;
  const named = NAMED_KEYS[event.key];
  if (named) return named[event.altKey ? 3 : event.ctrlKey ? 2 : event.shiftKey ? 1 : 0];
  const altGraph = event.getModifierState('AltGraph');
  if (event.altKey && !altGraph) {
    const scan = LETTER_SCAN_CODES[event.code] ?? ALT_DIGIT_CODES[event.code];
    return scan ? extended(scan) : null;
  }
  if (event.ctrlKey && !altGraph) {
    // Ctrl+Shift+letter stays the browser's (its developer tools, its windows).
    if (event.shiftKey || !(event.code in LETTER_SCAN_CODES)) return null;
    // Ctrl+C over selected text copies it.
    if (event.code === 'KeyC' && String(getSelection()) !== '') return null;
    return character(event.code.charCodeAt(3) - 64);
  }
  if ([...event.key].length !== 1) return null;
  const code = characterCode(event.key);
  return code === undefined ? null : character(code);
}

export class Keyboard {
  constructor(characterCode) {
    this.characterCode = characterCode;
    this.queue = [];
    this.wakeUp = null;
    this.taken = [];  // every key the program has taken, for the test hook
  }

  // Takes a keydown event for the program, or leaves it to the browser.
  press(event) {
    const key = pcKey(event, this.characterCode);
    if (!key) return false;
    event.preventDefault();
    this.queue.push(key);
    this.wakeUp?.();
    return true;
  }

  // Resolves once a key is waiting.
  arrived() {
    if (this.queue.length > 0) return Promise.resolve();
    return new Promise((resolve) => {
      this.wakeUp = () => {
        this.wakeUp = null;
        resolve();
      };
    });
  }

  // Moves the waiting keys, as many as `pairs` holds, into it as
  // (character, scan code) byte pairs; returns how many.
  take(pairs) {
    const count = Math.min(this.queue.length, pairs.length / 2);
    for (const [i, [ch, scan]] of this.queue.splice(0, count).entries()) {
      pairs[2 * i] = ch;
      pairs[2 * i + 1] = scan;
      this.taken.push([ch, scan]);
    }
    return count;
  }

  // Forgets what was typed, for a new run.
  clear() {
    this.queue.length = 0;
  }
}
