"""The checks of a screen read back from an emulator's pixels against the
cells the headless console gives for the same keys."""

from picture import TOLERANCE, blend, close, distance, read_cells

BLANKS = (" ", "\u00a0")

# How far at least the strongest pixel of a cell's ink is on the way from
# the background to the ink's colour: anti-aliasing leaves a thin glyph no
# pixel covered whole, but never one at less than this.
LEAST_INK_SHARE = 0.6

# The box-drawing glyphs of the screens and the cell edges their lines reach
# where the terminal joins them: left, right, top, bottom.
BOX_EDGES = {"═": "lr", "─": "lr", "║": "tb", "│": "tb", "╔": "rb", "╗": "lb", "╚": "rt", "╝": "lt",
             "┌": "rb", "┐": "lb", "└": "rt", "┘": "lt"}


def rgb(text):
    return int(text[1:], 16)


def hex_colour(value):
    return f"#{value:06x}"


class Expectation:
    """How an emulator is to show a screen's cells: ANSI colours through a
    palette of sixteen, a bold foreground of 0-7 brightened where the
    emulator does that."""

    def __init__(self, palette, bold_brightens):
        self.palette = [rgb(colour) for colour in palette]
        self.bold_brightens = bold_brightens

    def colours(self, cell):
        glyph, foreground, background, bold, _ = cell
        if bold and self.bold_brightens and foreground < 8:
            foreground += 8
        return self.palette[foreground], self.palette[background]


def cell_difference(expected, seen, expectation):
    """What is wrong with a cell, or None: its background, and the colour of
    its ink where its glyph has ink that a picture shows reliably (not a
    blank, not blinking, not in its own background's colour). Anti-aliased
    ink is a mixture of the ink's colour and the background; its strongest
    pixel must lie on the way from the one to the other, most of the way
    and not beyond."""
    glyph, _, _, _, blink = expected
    foreground, background = expectation.colours(expected)
    seen_background, ink = seen
    if not close(seen_background, background):
        return f"background {hex_colour(seen_background)}, not {hex_colour(background)}"
    if not has_visible_ink(expected, expectation):
        return None
    if ink is None:
        return f"no ink, where {glyph!r} is to be in {hex_colour(foreground)}"
    share, off = blend(ink, background, foreground)
    beyond = distance(ink, background) > distance(foreground, background) + TOLERANCE
    if off > TOLERANCE or share < LEAST_INK_SHARE or beyond:
        return f"ink {hex_colour(ink)}, not {hex_colour(foreground)}"
    return None


def has_visible_ink(expected, expectation):
    foreground, background = expectation.colours(expected)
    return expected[0] not in BLANKS and not expected[4] and not close(foreground, background)


def first_difference(picture, grid, screen, expectation):
    """The first cell (row by row) that the picture shows otherwise than the
    screen's cells, as text naming it, or None. The cursor's cell is left
    out: the emulator draws its cursor over it. Beyond each cell, the
    strongest ink of all the cells of one colour on one background must be
    that colour itself: no cell's ink may be a lighter or darker shade of it
    throughout."""
    seen = read_cells(picture, grid)
    cursor = tuple(screen["cursor"]) if screen.get("cursor") else None
    strongest = {}  # (foreground, background): (its strongest ink, the first cell's place)
    for row, cells in enumerate(screen["cells"]):
        for column, cell in enumerate(cells):
            if (row + 1, column + 1) == cursor:
                continue
            place = f"row {row + 1}, column {column + 1} ({cell[0]!r})"
            wrong = cell_difference(cell, seen[row][column], expectation)
            if wrong:
                return f"{place}: {wrong}"
            if has_visible_ink(cell, expectation):
                pair = expectation.colours(cell)
                ink = seen[row][column][1]
                best, first = strongest.get(pair, (ink, place))
                strongest[pair] = (max(best, ink, key=lambda colour: blend(colour, pair[1], pair[0])[0]), first)
    for (foreground, background), (ink, place) in strongest.items():
        if not close(ink, foreground):
            return (f"{place}: the strongest ink in {hex_colour(foreground)} on {hex_colour(background)} "
                    f"anywhere is {hex_colour(ink)}")
    return None


def blank_difference(picture, grid, background, cursor):
    """The first cell that is not blank in the emulator's own background,
    but for the cursor's (a 1-based row and column, or None)."""
    for row, cells in enumerate(read_cells(picture, grid)):
        for column, (seen_background, ink) in enumerate(cells):
            if (row + 1, column + 1) == cursor:
                continue
            if not close(seen_background, background) or ink is not None:
                return f"row {row + 1}, column {column + 1}: not blank in {hex_colour(background)}"
    return None


def unjoined_lines(picture, grid, screen, expectation):
    """The box-drawing cells whose lines do not reach the edges of the cell
    that they join at, as (row, column) pairs."""
    gaps = []
    for row, cells in enumerate(screen["cells"]):
        for column, cell in enumerate(cells):
            edges = BOX_EDGES.get(cell[0])
            if not edges:
                continue
            _, background = expectation.colours(cell)
            pixels = grid.cell_pixels(picture, row, column)
            if not all(edge_has_ink(pixels, grid, edge, background) for edge in edges):
                gaps.append((row + 1, column + 1))
    return gaps


def edge_has_ink(pixels, grid, edge, background):
    width, height = grid.cell_width, grid.cell_height
    if edge in "lr":
        x = 0 if edge == "l" else width - 1
        line = [pixels[y * width + x] for y in range(height)]
    else:
        y = 0 if edge == "t" else height - 1
        line = pixels[y * width:(y + 1) * width]
    return any(not close(pixel, background) for pixel in line)
