// How large a cell the picture gets in the space it has. The frame is the
// screen's columns and 2 2/3 cell widths of border across, and its rows,
// each two cell widths high, and the same border down. Whole device pixels a
// cell keep every cell alike and its edges sharp; where they would leave more
// than a tenth of the window's limiting side unused, the picture is scaled
// smoothly to fill the space instead.
import { COLUMNS, ROWS } from './rules.js';

export const FRAME_ACROSS = COLUMNS + 8 / 3;
export const FRAME_DOWN = 2 * ROWS + 8 / 3;
const LEAST_FILLED_WITH_WHOLE_PIXELS = 0.9;

// `width` and `height` are the space's, `windowWidth` and `windowHeight` the
// window's, all in CSS pixels; `ratio` is device pixels a CSS pixel. The
// cell's width in CSS pixels.
export function fittedCell({ width, height, windowWidth, windowHeight, ratio }) {
  const across = width / FRAME_ACROSS;
  const down = height / FRAME_DOWN;
  const smooth = Math.max(Math.min(across, down), 1 / ratio);
  const whole = Math.floor(smooth * ratio) / ratio;
  const [windowLength, cellsAlong] = across <= down ? [windowWidth, FRAME_ACROSS] : [windowHeight, FRAME_DOWN];
  return whole * cellsAlong >= LEAST_FILLED_WITH_WHOLE_PIXELS * windowLength ? whole : smooth;
}
