// The printout: what has been printed so far (the printer's file in the
// program's folder, as rules.js names it) shown as paper, 132 columns and a
// new sheet at every form feed, for the browser's own printing; and the file
// itself as a download, byte for byte.
import { PRINTER_FILE } from './rules.js';

const FORM_FEED = 0x0c;

// The sheets of a printer file: the text between form feeds, each line as
// the printer shows it (`glyphs` gives each character's glyph). The line end
// that follows a form feed belongs to the form feed.
export function sheetsOf(bytes, glyphs) {
  const sheets = [];
  let start = 0;
  while (start < bytes.length) {
    let end = bytes.indexOf(FORM_FEED, start);
    if (end < 0) end = bytes.length;
    sheets.push(textOf(bytes.subarray(start, end), glyphs));
    start = end + 1;
    if (bytes[start] === 0x0d && bytes[start + 1] === 0x0a) start += 2;
  }
  return sheets.filter((sheet, n) => sheet !== '' || n < sheets.length - 1);
}

function textOf(bytes, glyphs) {
  let text = '';
  for (const byte of bytes) {
    if (byte === 0x0a) text += '\n';
    else if (byte >= 0x20) text += glyphs[byte];
    // the other control characters move the paper or the head: nothing to show
  }
  return text.replace(/\n$/, '');
}

export class PrintoutView {
  // `folder` is the program folder, `glyphs()` the characters' glyphs.
  constructor(dialog, folder, glyphs) {
    this.dialog = dialog;
    this.folder = folder;
    this.glyphs = glyphs;
    this.sheets = dialog.querySelector('#sheets');
    this.download = dialog.querySelector('#download-printout');
    this.download.download = PRINTER_FILE;
    this.download.textContent = `Download ${PRINTER_FILE}`;
    dialog.querySelector('#print-printout').addEventListener('click', () => print());
    dialog.querySelector('#clear-printout').addEventListener('click', () => this.clear());
    dialog.querySelector('#close-printout').addEventListener('click', () => dialog.close());
    this.download.addEventListener('click', () => this.offerDownload());
  }

  bytes() {
    const path = this.folder.path(PRINTER_FILE);
    return this.folder.FS.analyzePath(path).exists ? this.folder.FS.readFile(path) : new Uint8Array();
  }

  open() {
    const sheets = sheetsOf(this.bytes(), this.glyphs());
    this.sheets.replaceChildren(...sheets.map((text) => {
      const sheet = document.createElement('div');
      sheet.className = 'sheet';
      sheet.textContent = text;
      return sheet;
    }));
    if (sheets.length === 0) {
      const empty = document.createElement('p');
      empty.className = 'empty-printout';
      empty.textContent = 'Nothing has been printed yet.';
      this.sheets.append(empty);
    }
    this.dialog.showModal();
  }

  // The link's address is made at the click, so that it holds the file as it is then.
  offerDownload() {
    URL.revokeObjectURL(this.download.href);
    this.download.href = URL.createObjectURL(new Blob([this.bytes()], { type: 'text/plain' }));
  }

  // Empties the printer file (it stays, so that a printer still holding it open goes on appending to it).
  clear() {
    const path = this.folder.path(PRINTER_FILE);
    if (this.folder.FS.analyzePath(path).exists) this.folder.FS.truncate(path, 0);
    this.folder.store();
    this.open();
  }
}
