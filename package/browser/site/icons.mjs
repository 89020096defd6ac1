// The site's icons: a PC screen in the PC's colours (a menu with its
// highlight bar in a double frame, on the border colour), drawn from one
// small picture at each size the manifest and the page ask for.
import { icoOf, palettePng } from './png.mjs';

// Each character a pixel: the PC colour's number in hex; 'b' stands for the border colour.
const PICTURE = [
  'bbbbbbbbbbbbbbbb',
  'bbbbbbbbbbbbbbbb',
  'bb111111111111bb',
  'bb1ffffffffff1bb',
  'bb1f11111111f1bb',
  'bb1f17777771f1bb',
  'bb1f11111111f1bb',
  'bb1f1ff1fff1f1bb',
  'bb1f11111111f1bb',
  'bb1f1fff1ff1f1bb',
  'bb1f11111111f1bb',
  'bb1ffffffffff1bb',
  'bb111111111111bb',
  'bbbbbbbbbbbbbbbb',
  'bbbbbbbbbbbbbbbb',
  'bbbbbbbbbbbbbbbb',
];

// The picture scaled to `size` pixels square, nearest pixel.
function picturePng(size, palette, border) {
  const cells = PICTURE.length;
  return palettePng(size, palette, (x, y) => {
    const ch = PICTURE[Math.floor((y * cells) / size)][Math.floor((x * cells) / size)];
    return ch === 'b' ? border : parseInt(ch, 16);
  });
}

// The files: each icon the manifest names (`sizes` as "NxN"), the touch
// icon and the favicon with three sizes in it.
export function iconFiles(manifest, palette, border) {
  const files = new Map();
  for (const icon of manifest.icons) files.set(icon.src, picturePng(parseInt(icon.sizes, 10), palette, border));
  files.set('apple-touch-icon.png', picturePng(180, palette, border));
  files.set('favicon.ico', icoOf([16, 32, 48].map((size) => ({ size, png: picturePng(size, palette, border) }))));
  return files;
}
