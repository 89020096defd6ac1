"""A window's picture, as the X server holds it, and the terminal's cells read
back from its pixels.

A picture comes from `xwd` (the X window dump format: a header, a colour map,
then the pixels row by row) and is kept as PNG, which this module writes with
the standard library alone.
"""

import collections
import struct
import zlib

from display import Failure, run_x_tool

# Two colours within this distance on every channel are the same colour:
# enough for the rounding of a renderer, far less than between any two
# colours of a palette.
TOLERANCE = 24


class Picture:
    """The rows of a width x height image, each pixel as 0xRRGGBB."""

    def __init__(self, width, height, pixels):
        self.width, self.height, self.pixels = width, height, pixels

    def crop(self, left, top, width, height):
        rows = self.pixels[top:top + height]
        return Picture(width, height, [row[left:left + width] for row in rows])

    def png(self):
        raw = b"".join(b"\0" + b"".join(pixel.to_bytes(3, "big") for pixel in row) for row in self.pixels)

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b"")


def read_xwd(data):
    """The picture of an xwd dump in the TrueColor form every X server
    offers at 24 bits: 32 bits a pixel, the masks saying where each channel is."""
    fields = struct.unpack(">25I", data[:100])
    header_size, width, height = fields[0], fields[4], fields[5]
    byte_order, bits_per_pixel, bytes_per_line = fields[7], fields[11], fields[12]
    masks = fields[14:17]
    colour_map_entries = fields[19]
    if bits_per_pixel != 32:
        raise ValueError(f"an xwd dump of {bits_per_pixel} bits a pixel, not 32")
    start = header_size + 12 * colour_map_entries
    order = "<" if byte_order == 0 else ">"
    if masks != (0xFF0000, 0xFF00, 0xFF):
        raise ValueError(f"an xwd dump with the channels at {masks}, not red, green, blue")
    pixels = [[value & 0xFFFFFF for value in struct.unpack_from(f"{order}{width}I", data, start + y * bytes_per_line)]
              for y in range(height)]
    return Picture(width, height, pixels)


def take(environment, window):
    """The picture of a window as it is on the screen now, without the
    window's X border."""
    dump = run_x_tool(["xwd", "-silent", "-id", str(window)], environment)
    if len(dump) < 100:
        raise Failure(f"xwd took no picture of window {window}")
    picture = read_xwd(dump)
    border = struct.unpack(">I", dump[96:100])[0]
    return picture.crop(border, border, picture.width - 2 * border, picture.height - 2 * border)


def channels(colour):
    return colour >> 16 & 0xFF, colour >> 8 & 0xFF, colour & 0xFF


def distance(a, b):
    return max(abs(x - y) for x, y in zip(channels(a), channels(b)))


def close(a, b):
    return distance(a, b) <= TOLERANCE


def blend(colour, background, ink):
    """How far `colour` is on the way from `background` to `ink` (0 to 1 for
    a mixture of the two), and how far it is off that way, per channel."""
    offset = [x - y for x, y in zip(channels(colour), channels(background))]
    way = [x - y for x, y in zip(channels(ink), channels(background))]
    length = sum(x * x for x in way)
    share = sum(x * y for x, y in zip(offset, way)) / length if length else 0.0
    return share, max(abs(x - share * y) for x, y in zip(offset, way))


class Grid:
    """Where the cells are in a picture: the top left corner of the first
    and the size of each, in pixels."""

    def __init__(self, left, top, cell_width, cell_height, rows, columns):
        self.left, self.top = left, top
        self.cell_width, self.cell_height = cell_width, cell_height
        self.rows, self.columns = rows, columns

    def cell_pixels(self, picture, row, column):
        x = self.left + column * self.cell_width
        y = self.top + row * self.cell_height
        return [pixel for line in picture.pixels[y:y + self.cell_height] for pixel in line[x:x + self.cell_width]]

    def __repr__(self):
        return (f"{self.columns} x {self.rows} cells of {self.cell_width} x {self.cell_height} px "
                f"from ({self.left}, {self.top})")


def find_grid(picture, outside, rows, columns):
    """The grid of a picture whose cells are all in colours other than
    `outside`, the colour of the window's margin: the box of every other
    pixel, divided into the cells."""
    inside = [(x, y) for y, line in enumerate(picture.pixels) for x, pixel in enumerate(line) if not close(pixel, outside)]
    if not inside:
        raise ValueError("no cell is drawn")
    left = min(x for x, _ in inside)
    right = max(x for x, _ in inside) + 1
    top = min(y for _, y in inside)
    bottom = max(y for _, y in inside) + 1
    if (right - left) % columns or (bottom - top) % rows:
        raise ValueError(f"the drawn box {right - left} x {bottom - top} px is no whole number of {columns} x {rows} cells")
    return Grid(left, top, (right - left) // columns, (bottom - top) // rows, rows, columns)


def read_cell(pixels):
    """What a cell shows: its background (its most common colour) and its
    ink's strongest pixel (the farthest from the background), or None where
    it has no ink. Anti-aliasing mixes a glyph's edges with the background;
    the pixels that the glyph covers whole are the farthest from it."""
    counts = collections.Counter(pixels)
    background = counts.most_common(1)[0][0]
    ink = [colour for colour in counts if not close(colour, background)]
    if not ink:
        return background, None
    return background, max(ink, key=lambda colour: distance(colour, background))


def read_cells(picture, grid):
    """Every cell's (background, ink), row by row."""
    return [[read_cell(grid.cell_pixels(picture, row, column)) for column in range(grid.columns)]
            for row in range(grid.rows)]
