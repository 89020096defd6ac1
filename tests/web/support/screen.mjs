// Reading the page's cells through its test hook (window.kespPage.cell).

// The PC's sixteen colours, as the page must show them.
export const PC_COLOURS = [
  '#000000', '#0000AA', '#00AA00', '#00AAAA', '#AA0000', '#AA00AA', '#AA5500', '#AAAAAA',
  '#555555', '#5555FF', '#55FF55', '#55FFFF', '#FF5555', '#FF55FF', '#FFFF55', '#FFFFFF',
];

// Run in the page: whether `text` stands from `row`, `col`, every cell of it
// in `look` ({ fg, bg } as colours) when there is one.
export function showsText({ row, col, text, look }) {
  return [...text].every((glyph, i) => {
    const cell = window.kespPage.cell(row, col + i);
    return cell.ch === glyph && (!look || (cell.fg === look.fg && cell.bg === look.bg));
  });
}

// The cells from `row`, `col` on: [{ ch, fg, bg }], colours as PC numbers
// (-1 for a colour that is not one of them).
export async function cellsAt(page, row, col, count = 1) {
  const cells = await page.evaluate(({ row, col, count }) =>
    Array.from({ length: count }, (_, i) => window.kespPage.cell(row, col + i)), { row, col, count });
  return cells.map(({ ch, fg, bg }) => ({ ch, fg: PC_COLOURS.indexOf(fg), bg: PC_COLOURS.indexOf(bg) }));
}

// The text from `row`, `col` on.
export async function textAt(page, row, col, length) {
  return (await cellsAt(page, row, col, length)).map((cell) => cell.ch).join('');
}
