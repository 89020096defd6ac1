// The program's folder: where the programs find the control file and write
// the printer's file (rules.js names both). It lives in the browser's
// IndexedDB (emscripten's IDBFS), read in before the run and written back
// whenever something in it has changed; in memory only, and empty at the
// start, when asked for.
import { CONTROL_FILE } from './rules.js';

export const FOLDER = '/demo';

export class ProgramFolder {
  // `shippedControlFile` is a promise of the bytes the site ships, for a
  // folder that holds no control file yet.
  constructor(FS, inMemory, shippedControlFile) {
    this.FS = FS;
    this.inMemory = inMemory;
    this.shippedControlFile = shippedControlFile;
    this.stored = '';
    this.writing = Promise.resolve();
    this.onStoreFailed = () => {};
  }

  async open() {
    const { FS } = this;
    FS.mkdir(FOLDER);
    if (!this.inMemory) {
      FS.mount(FS.filesystems.IDBFS, {}, FOLDER);
      try {
        await this.sync(true);
        this.stored = this.signature();
      } catch (error) {
        // No storage (turned off, or a private window that refuses it): the
        // run goes on with the folder in memory.
        this.inMemory = true;
        this.onStoreFailed(error);
      }
    }
    FS.chdir(FOLDER);
    if (!FS.analyzePath(CONTROL_FILE).exists) FS.writeFile(CONTROL_FILE, await this.shippedControlFile);
  }

  path(name) {
    return `${FOLDER}/${name}`;
  }

  // Names, sizes and times of the folder's files: what a write changes.
  signature() {
    const { FS } = this;
    return FS.readdir(FOLDER)
      .filter((name) => name !== '.' && name !== '..')
      .map((name) => {
        const status = FS.stat(this.path(name));
        return `${name}:${status.size}:${status.mtime.getTime()}`;
      })
      .join('/');
  }

  // Writes the folder back to the browser's storage if it has changed since
  // it was last written; the promise settles when it has been written.
  store() {
    if (this.inMemory) return this.writing;
    const now = this.signature();
    if (now === this.stored) return this.writing;
    this.stored = now;
    this.writing = this.writing.then(() => this.sync(false)).catch((error) => {
      this.stored = '';  // try again at the next chance
      this.onStoreFailed(error);
    });
    return this.writing;
  }

  sync(populate) {
    return new Promise((resolve, reject) => {
      this.FS.syncfs(populate, (error) => (error ? reject(error) : resolve()));
    });
  }
}
