// The display: the console's cells painted on a canvas in the PC's sixteen
// colours, with the border colour around them, and the same cells as lines
// of text laid over the picture (transparent), one text a row, for screen
// readers, selecting and copying. The screen's size, the looks of the
// attributes and the glyphs are the C++'s (rules.js).
import { COLOUR_LOOKS, COLUMNS, GLYPHS, MONOCHROME_LOOKS, PALETTE, ROWS } from './rules.js';
import { fittedCell } from './fit.js';

const FONT = '"KESP Mono", monospace';
const BLINK_PHASE_MS = 267;
// The glyph whose box is the cell's: the full block fills the font's ascent,
// descent and advance, as the box-drawing characters do.
const FULL_BLOCK = '\u2588';
// The monochrome display's underline: a line an eighth of the cell deep, at its foot.
const UNDERLINE_TOP = 7 / 8;

export class Display {
  constructor(frame, screen, monochrome) {
    this.frame = frame;
    this.screen = screen;
    // The stylesheet sizes the picture in cells.
    frame.style.setProperty('--columns', COLUMNS);
    frame.style.setProperty('--rows', ROWS);
    this.monochrome = monochrome;
    this.looks = monochrome ? MONOCHROME_LOOKS : COLOUR_LOOKS;
    this.glyphs = GLYPHS.map((codePoint) => String.fromCodePoint(codePoint));
    this.shown = new Uint32Array(ROWS * COLUMNS).fill(0xffffffff);  // nothing shown yet
    this.blinkOff = false;
    this.blinkTimer = 0;
    this.fontReady = false;

    this.canvas = screen.appendChild(document.createElement('canvas'));
    this.canvas.setAttribute('aria-hidden', 'true');
    this.context = this.canvas.getContext('2d', { alpha: false });
    this.rows = [];
    for (let row = 0; row < ROWS; row++) {
      const line = screen.appendChild(document.createElement('div'));
      line.className = 'row';
      this.rows.push(line);
    }
    this.cursor = screen.appendChild(document.createElement('div'));
    this.cursor.id = 'cursor';
    this.cursor.hidden = true;
    this.cursorAt = null;
    // Painted once the face has come (a face that does not come: the browser's monospace).
    this.ready = document.fonts.load(`16px ${FONT}`, FULL_BLOCK).catch(() => {}).then(() => {
      this.fontReady = true;
      this.resize();
    });
  }

  // Shows the cells that differ from what is shown: `cells` holds the 16-bit
  // words, character in the low byte and attribute in the high byte.
  present(cells, cursorRow, cursorColumn, cursorShown, border) {
    for (let row = 0; row < ROWS; row++) {
      let textChanged = false;
      for (let i = row * COLUMNS; i < (row + 1) * COLUMNS; i++) {
        const cell = cells[i];
        const before = this.shown[i];
        if (cell === before) continue;
        if (before > 0xffff || (cell ^ before) & 0xff) textChanged = true;
        this.shown[i] = cell;
        this.paint(i);
      }
      if (textChanged) this.rows[row].textContent = this.rowText(row);
    }
    // The monochrome display has no border colour.
    this.frame.style.backgroundColor = PALETTE[this.monochrome ? 0 : border & 15];
    this.cursorAt = cursorShown ? { row: cursorRow, column: cursorColumn } : null;
    this.placeCursor();
    this.keepBlinking();
  }

  rowText(row) {
    let text = '';
    for (let i = row * COLUMNS; i < (row + 1) * COLUMNS; i++) text += this.glyphs[this.shown[i] & 0xff];
    return text;
  }

  // Paints one cell: its background, then its glyph scaled to fill the cell
  // exactly, so that box lines join their neighbours' at any size.
  paint(i) {
    const cell = this.shown[i];
    if (!this.fontReady || cell > 0xffff) return;
    const { context, metrics } = this;
    const column = i % COLUMNS;
    const row = (i - column) / COLUMNS;
    const [x0, x1, y0, y1] = [this.left[column], this.left[column + 1], this.top[row], this.top[row + 1]];
    const look = this.looks[cell >> 8];
    context.setTransform(1, 0, 0, 1, 0, 0);
    context.fillStyle = PALETTE[look.bg];
    context.fillRect(x0, y0, x1 - x0, y1 - y0);
    if (look.blink && this.blinkOff) return;
    context.fillStyle = PALETTE[look.fg];
    if (look.underline) {
      const top = y0 + Math.round((y1 - y0) * UNDERLINE_TOP);
      context.fillRect(x0, top, x1 - x0, Math.max(1, Math.round((y1 - y0) / 8)));
    }
    const glyph = this.glyphs[cell & 0xff];
    if (glyph === ' ') return;
    context.font = look.boldFace ? this.boldFont : this.font;
    context.setTransform((x1 - x0) / metrics.width, 0, 0, (y1 - y0) / metrics.height, x0, y0);
    context.fillText(glyph, 0, metrics.ascent);
  }

  paintAll() {
    for (let i = 0; i < ROWS * COLUMNS; i++) this.paint(i);
  }

  // The cell's size in CSS pixels (`cell` is a column's width, half a row's
  // height): the canvas gets whole device pixels, each cell's edges on them.
  setCellSize(cell) {
    this.cell = cell;
    this.frame.style.setProperty('--cell', `${cell}px`);
    this.resize();
  }

  resize() {
    if (!this.cell) return;
    const ratio = devicePixelRatio || 1;
    const width = Math.round(COLUMNS * this.cell * ratio);
    const height = Math.round(2 * ROWS * this.cell * ratio);
    this.canvas.width = width;
    this.canvas.height = height;
    this.canvas.style.width = `${width / ratio}px`;
    this.canvas.style.height = `${height / ratio}px`;
    this.left = Array.from({ length: COLUMNS + 1 }, (_, n) => Math.round((n * width) / COLUMNS));
    this.top = Array.from({ length: ROWS + 1 }, (_, n) => Math.round((n * height) / ROWS));
    if (!this.fontReady) return;
    // The font at the size whose full block is a row high, and its box.
    const size = 100;
    this.context.setTransform(1, 0, 0, 1, 0, 0);
    this.context.font = `${size}px ${FONT}`;
    const block = this.context.measureText(FULL_BLOCK);
    const scale = height / ROWS / (block.actualBoundingBoxAscent + block.actualBoundingBoxDescent);
    this.font = `${size * scale}px ${FONT}`;
    this.boldFont = `bold ${this.font}`;
    this.metrics = {
      width: block.width * scale,
      height: (block.actualBoundingBoxAscent + block.actualBoundingBoxDescent) * scale,
      ascent: block.actualBoundingBoxAscent * scale,
    };
    // The lines of text over the picture take the same places: the type as
    // high, each character's advance a cell.
    const em = this.cell * 2 / ((block.actualBoundingBoxAscent + block.actualBoundingBoxDescent) / size);
    this.frame.style.setProperty('--type', `${em}px`);
    this.frame.style.setProperty('--spacing', `${this.cell - (block.width / size) * em}px`);
    this.context.textBaseline = 'alphabetic';
    this.paintAll();
  }

  placeCursor() {
    const at = this.cursorAt;
    this.cursor.hidden = !at;
    if (!at) return;
    this.cursor.style.left = `calc(${at.column - 1} * var(--cell))`;
    this.cursor.style.top = `calc(${2 * at.row} * var(--cell) - var(--cell) / 3)`;
    this.cursor.style.color = PALETTE[this.looks[this.shown[(at.row - 1) * COLUMNS + at.column - 1] >> 8].fg];
  }

  // The blinking phase runs only while some cell blinks; all blink together, as on the PC.
  keepBlinking() {
    const blinking = this.blinkingCells();
    if (blinking.length > 0 && !this.blinkTimer) {
      this.blinkTimer = setInterval(() => {
        this.blinkOff = !this.blinkOff;
        for (const i of this.blinkingCells()) this.paint(i);
      }, BLINK_PHASE_MS);
    } else if (blinking.length === 0 && this.blinkTimer) {
      clearInterval(this.blinkTimer);
      this.blinkTimer = 0;
      this.blinkOff = false;
    }
  }

  blinkingCells() {
    const cells = [];
    for (let i = 0; i < ROWS * COLUMNS; i++) if (this.shown[i] <= 0xffff && this.looks[this.shown[i] >> 8].blink) cells.push(i);
    return cells;
  }

  // The character, foreground and background shown at a 1-based row and
  // column, the colours as '#RRGGBB'.
  cellAt(row, column) {
    const cell = this.shown[(row - 1) * COLUMNS + column - 1];
    if (cell > 0xffff) return { ch: ' ', fg: PALETTE[7], bg: PALETTE[0] };
    const look = this.looks[cell >> 8];
    return { ch: this.glyphs[cell & 0xff], fg: PALETTE[look.fg], bg: PALETTE[look.bg] };
  }

  // Scales the picture to fill `stage`, now and whenever its size changes;
  // `fittedTo` is the stage's size it was last fitted to.
  fitInto(stage) {
    const fit = () => {
      const space = { width: stage.clientWidth, height: stage.clientHeight };
      this.setCellSize(fittedCell({
        ...space,
        windowWidth: document.documentElement.clientWidth,
        windowHeight: document.documentElement.clientHeight,
        ratio: devicePixelRatio || 1,
      }));
      this.fittedTo = space;
    };
    new ResizeObserver(fit).observe(stage);
    fit();
  }
}
