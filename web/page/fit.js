// How large a cell the picture gets in the space it has. The frame, border
// included, is 82 2/3 cell widths across and 52 2/3 down. Whole device
// pixels a cell keep every cell alike and its edges sharp; where they would
// leave more than a tenth of the window's limiting side unused, the picture
// is scaled smoothly to fill the space instead.
export const FRAME_ACROSS = 80 + 8 / 3;
export const FRAME_DOWN = 50 + 8 / 3;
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
