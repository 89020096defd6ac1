// The display: the console's 25 x 80 cells drawn as text, one element per
// cell and one element per row (so that screen readers and copying see the
// text), in the PC's sixteen colours, with the border colour around them. The
// looks of the attributes and the glyphs are the C++'s (rules.js).
import { COLOUR_LOOKS, GLYPHS, MONOCHROME_LOOKS, PALETTE } from './rules.js';

export const ROWS = 25;
export const COLUMNS = 80;

// The colour classes of a look (palette.css), blinking, underline and bold face (page.css).
function className(look) {
  return `f${look.fg} b${look.bg}${look.blink ? ' k' : ''}${look.underline ? ' u' : ''}${look.boldFace ? ' w' : ''}`;
}

const BLINK_PHASE_MS = 267;

export class Display {
  constructor(frame, screen, monochrome) {
    this.frame = frame;
    this.screen = screen;
    this.monochrome = monochrome;
    this.looks = monochrome ? MONOCHROME_LOOKS : COLOUR_LOOKS;
    this.classes = this.looks.map(className);
    this.glyphs = GLYPHS.map((codePoint) => String.fromCodePoint(codePoint));
    this.shown = new Uint32Array(ROWS * COLUMNS).fill(0xffffffff);  // nothing drawn yet
    this.cells = [];
    this.blinking = 0;
    this.blinkTimer = 0;
    for (let row = 0; row < ROWS; row++) {
      const line = document.createElement('div');
      line.className = 'row';
      for (let col = 0; col < COLUMNS; col++) this.cells.push(line.appendChild(document.createElement('span')));
      screen.append(line);
    }
    this.cursor = screen.appendChild(document.createElement('div'));
    this.cursor.id = 'cursor';
    this.cursor.hidden = true;
  }

  // Draws the cells that differ from what is shown: `cells` holds the 16-bit
  // words, character in the low byte and attribute in the high byte.
  present(cells, cursorRow, cursorColumn, cursorShown, border) {
    for (let i = 0; i < cells.length; i++) {
      const cell = cells[i];
      const before = this.shown[i];
      if (cell === before) continue;
      const element = this.cells[i];
      const fresh = before > 0xffff;
      if (fresh || (cell ^ before) & 0xff) element.textContent = this.glyphs[cell & 0xff];
      if (fresh || (cell ^ before) & 0xff00) {
        const attribute = cell >> 8;
        element.className = this.classes[attribute];
        this.blinking += (this.looks[attribute].blink ? 1 : 0) - (!fresh && this.looks[before >> 8].blink ? 1 : 0);
      }
      this.shown[i] = cell;
    }
    // The monochrome display has no border colour.
    this.frame.style.backgroundColor = PALETTE[this.monochrome ? 0 : border & 15];
    this.placeCursor(cursorRow, cursorColumn, cursorShown);
    this.keepBlinking();
  }

  placeCursor(row, column, shown) {
    this.cursor.hidden = !shown;
    if (!shown) return;
    this.cursor.style.left = `calc(${column - 1} * var(--cell))`;
    this.cursor.style.top = `calc(${2 * row} * var(--cell) - var(--cell) / 3)`;
    this.cursor.style.color = PALETTE[this.looks[this.shown[(row - 1) * COLUMNS + column - 1] >> 8].fg];
  }

  // The blinking phase runs only while some cell blinks.
  keepBlinking() {
    if (this.blinking > 0 && !this.blinkTimer) {
      this.blinkTimer = setInterval(() => this.screen.classList.toggle('blink-off'), BLINK_PHASE_MS);
    } else if (this.blinking === 0 && this.blinkTimer) {
      clearInterval(this.blinkTimer);
      this.blinkTimer = 0;
      this.screen.classList.remove('blink-off');
    }
  }

  // The character, foreground and background shown at a 1-based row and
  // column, the colours as the page computes them.
  cellAt(row, column) {
    const element = this.cells[(row - 1) * COLUMNS + column - 1];
    const style = getComputedStyle(element);
    return { ch: element.textContent, fg: hexColour(style.color), bg: hexColour(style.backgroundColor) };
  }

  // Scales the picture to fill `stage` as far as it can, keeping its
  // proportions, now and whenever the stage changes size: the largest cell
  // width in whole device pixels with which the frame fits (with its border
  // it is 82 2/3 cell widths across and 52 2/3 down).
  fitInto(stage) {
    const fit = () => {
      const ratio = devicePixelRatio || 1;
      const across = stage.clientWidth / (80 + 8 / 3);
      const down = stage.clientHeight / (50 + 8 / 3);
      const cell = Math.max(1, Math.floor(Math.min(across, down) * ratio)) / ratio;
      this.frame.style.setProperty('--cell', `${cell}px`);
    };
    new ResizeObserver(fit).observe(stage);
    fit();
  }
}

function hexColour(cssColour) {
  const [r, g, b] = cssColour.match(/\d+/g).map(Number);
  return `#${[r, g, b].map((n) => n.toString(16).padStart(2, '0')).join('').toUpperCase()}`;
}
