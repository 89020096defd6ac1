// The key bar for touch screens: the PC keys a phone or tablet has no key
// for, Alt and Ctrl as latches for the next key, and a button that brings up
// the system keyboard, whose letters and digits reach the program through a
// text field. Shown where the pointer is coarse or there is a touch screen,
// and wherever the address asks for it (?keys).
import { ALT, CTRL } from './rules.js';

// Each key: its accessible name (also its place in the bar's grid), what it
// shows, and the key table's name for it, or the modifier it latches.
const BAR_KEYS = [
  { name: 'Esc', key: 'Escape' },
  { name: 'Tab', key: 'Tab' },
  { name: 'Home', key: 'Home' },
  { name: 'Up', label: '↑', key: 'ArrowUp' },
  { name: 'End', key: 'End' },
  { name: 'PgUp', key: 'PageUp' },
  { name: 'Ctrl', latch: CTRL },
  { name: 'Alt', latch: ALT },
  { name: 'Left', label: '←', key: 'ArrowLeft' },
  { name: 'Down', label: '↓', key: 'ArrowDown' },
  { name: 'Right', label: '→', key: 'ArrowRight' },
  { name: 'PgDn', key: 'PageDown' },
  ...Array.from({ length: 10 }, (_, n) => ({ name: `F${n + 1}`, key: `F${n + 1}` })),
  { name: 'Enter', label: 'Enter ↵', key: 'Enter' },
];

export function keyBarWanted(settings) {
  return settings.has('keys') || matchMedia('(pointer: coarse)').matches || navigator.maxTouchPoints > 0;
}

export class KeyBar {
  // `bar` is the element that gets the keys, `typing` the text field of the
  // system keyboard; `keyboard` takes what they give.
  constructor(bar, typing, keyboard) {
    this.keyboard = keyboard;
    this.typing = typing;
    this.held = 0;
    this.latches = [];
    for (const entry of BAR_KEYS) bar.append(this.button(entry));
    const show = this.button({ name: 'Keyboard', label: 'abc 123' });
    show.addEventListener('click', () => typing.focus());
    bar.append(show);
    typing.addEventListener('input', () => {
      const text = typing.value;
      typing.value = '';
      for (const character of text) this.keyboard.type(character, this.release());
    });
    bar.hidden = false;
  }

  button({ name, label, key, latch }) {
    const button = document.createElement('button');
    button.type = 'button';
    button.textContent = label ?? name;
    if (label) button.setAttribute('aria-label', name);
    button.style.gridArea = name.toLowerCase();
    // The focus stays where it is (on the system keyboard's field, which keeps it up).
    button.addEventListener('pointerdown', (event) => event.preventDefault());
    if (latch) {
      button.setAttribute('aria-pressed', 'false');
      button.addEventListener('click', () => this.latch(button, latch));
      this.latches.push({ button, latch });
    } else if (key) {
      button.addEventListener('click', () => this.keyboard.named(key, this.release()));
    }
    return button;
  }

  latch(button, modifier) {
    this.held ^= modifier;
    button.setAttribute('aria-pressed', String((this.held & modifier) !== 0));
  }

  // The modifiers latched for this key, which it uses up.
  release() {
    const held = this.held;
    this.held = 0;
    for (const { button } of this.latches) button.setAttribute('aria-pressed', 'false');
    return held;
  }
}
