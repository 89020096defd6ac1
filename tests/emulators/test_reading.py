"""The emulator run's reading of pictures, answers and its own table, on
pictures and answers made here: no display needed (python3 -m unittest)."""

import json
import os
import struct
import unittest
import zlib

import checks
import picture
import table
from answers import Answers
from emulators import EMULATORS, XTERM_PALETTE

HERE = os.path.dirname(os.path.abspath(__file__))
WHITE, GREY, BLUE, RED = 0xFFFFFF, 0xE5E5E5, 0x0000EE, 0xCD0000
CELL_WIDTH, CELL_HEIGHT, MARGIN = 6, 8, 2


def mix(ink, background, share):
    """A pixel that a glyph covers `share` of, as anti-aliasing draws it."""
    channels = [round(i * share + b * (1 - share)) for i, b in zip(picture.channels(ink), picture.channels(background))]
    return channels[0] << 16 | channels[1] << 8 | channels[2]


def painted(cells, margin_colour=0x000000):
    """A picture of rows of cells, each (background, ink, the ink's
    strongest share or None for no ink) around a margin: the ink a
    vertical stroke down the cell's middle with anti-aliased sides."""
    rows, columns = len(cells), len(cells[0])
    width, height = columns * CELL_WIDTH + 2 * MARGIN, rows * CELL_HEIGHT + 2 * MARGIN
    pixels = [[margin_colour] * width for _ in range(height)]
    for row, line in enumerate(cells):
        for column, (background, ink, share) in enumerate(line):
            for y in range(CELL_HEIGHT):
                for x in range(CELL_WIDTH):
                    colour = background
                    if ink is not None and 1 <= y < CELL_HEIGHT - 1:
                        colour = {2: mix(ink, background, 0.4), 3: mix(ink, background, share)}.get(x, background)
                    pixels[MARGIN + row * CELL_HEIGHT + y][MARGIN + column * CELL_WIDTH + x] = colour
    return picture.Picture(width, height, pixels)


def screen(cells, cursor=None):
    return {"cells": cells, "cursor": cursor}


class Reading(unittest.TestCase):
    def setUp(self):
        self.expectation = checks.Expectation(XTERM_PALETTE, bold_brightens=True)
        # Two rows of three cells, bright white (15) on blue (4) but a space
        # and a grey (7) letter on red (1).
        self.expected = [[["A", 15, 4, 0, 0], ["B", 15, 4, 0, 0], [" ", 15, 4, 0, 0]],
                         [["C", 7, 1, 0, 0], ["D", 15, 4, 0, 0], ["E", 15, 4, 0, 0]]]
        self.seen = [[(BLUE, WHITE, 1.0), (BLUE, WHITE, 1.0), (BLUE, None, 0)],
                     [(RED, GREY, 1.0), (BLUE, WHITE, 1.0), (BLUE, WHITE, 1.0)]]

    def difference(self, seen, expected=None, cursor=None):
        shot = painted(seen)
        grid = picture.find_grid(shot, 0x000000, len(seen), len(seen[0]))
        return checks.first_difference(shot, grid, screen(expected or self.expected, cursor), self.expectation)

    def test_the_grid_is_the_box_of_the_cells_within_the_margin(self):
        grid = picture.find_grid(painted(self.seen), 0x000000, 2, 3)
        self.assertEqual((grid.left, grid.top, grid.cell_width, grid.cell_height), (MARGIN, MARGIN, 6, 8))
        with self.assertRaises(ValueError):
            picture.find_grid(painted(self.seen), 0x000000, 2, 4)

    def test_a_picture_as_the_cells_show_it_has_no_difference(self):
        self.assertIsNone(self.difference(self.seen))

    def test_each_fault_is_named_by_its_first_cell(self):
        faults = [
            ("a background of another colour", (0, 1), (RED, WHITE, 1.0), "row 1, column 2 ('B'): background"),
            ("ink of another colour", (1, 2), (BLUE, RED, 1.0), "row 2, column 3 ('E'): ink #cd0000"),
            ("no ink where a letter is", (1, 1), (BLUE, None, 0), "row 2, column 2 ('D'): no ink"),
            ("ink where a letter is barely there", (0, 0), (BLUE, WHITE, 0.3), "row 1, column 1 ('A'): ink"),
            ("a brighter shade than the grey", (1, 0), (RED, WHITE, 1.0), "row 2, column 1 ('C'): ink #ffffff"),
        ]
        for what, (row, column), cell, named in faults:
            with self.subTest(what):
                seen = [list(line) for line in self.seen]
                seen[row][column] = cell
                self.assertTrue((self.difference(seen) or "").startswith(named), self.difference(seen))

    def test_a_thin_glyph_may_have_no_pixel_covered_whole_but_one_colour_throughout_must(self):
        thin = [list(line) for line in self.seen]
        thin[0][0] = (BLUE, WHITE, 0.87)
        self.assertIsNone(self.difference(thin))
        # On black, grey is white that covers nine tenths of a pixel.
        on_black = [[["A", 15, 0, 0, 0], ["B", 15, 0, 0, 0]]]
        self.assertIsNone(self.difference([[(0, WHITE, 1.0), (0, WHITE, 0.9)]], on_black))
        self.assertEqual(self.difference([[(0, GREY, 1.0), (0, GREY, 1.0)]], on_black),
                         "row 1, column 1 ('A'): the strongest ink in #ffffff on #000000 anywhere is #e5e5e5")

    def test_the_cursors_cell_and_a_blinking_cell_are_left_alone(self):
        seen = [list(line) for line in self.seen]
        seen[0][1] = (WHITE, BLUE, 1.0)
        self.assertIsNone(self.difference(seen, cursor=[1, 2]))
        blinking = [[list(cell) for cell in line] for line in self.expected]
        blinking[0][1][4] = 1
        seen[0][1] = (BLUE, None, 0)
        self.assertIsNone(self.difference(seen, blinking))

    def test_a_bold_foreground_shows_bright_where_the_emulator_brightens_bold(self):
        bold = [[list(cell) for cell in line] for line in self.expected]
        bold[1][0] = ["C", 7, 1, 1, 0]
        seen = [list(line) for line in self.seen]
        seen[1][0] = (RED, WHITE, 1.0)
        self.assertIsNone(self.difference(seen, bold))
        self.expectation.bold_brightens = False
        self.assertIn("row 2, column 1", self.difference(seen, bold))

    def test_box_lines_join_where_they_reach_the_edges_of_their_cell(self):
        shot = painted([[(BLUE, None, 0)]])
        grid = picture.find_grid(painted([[(BLUE, WHITE, 1.0)]]), 0x000000, 1, 1)
        for x in range(CELL_WIDTH - 1):  # a line across the cell that stops a pixel short
            shot.pixels[MARGIN + 3][MARGIN + x] = WHITE
        line = screen([[["═", 15, 4, 0, 0]]])
        self.assertEqual(checks.unjoined_lines(shot, grid, line, self.expectation), [(1, 1)])
        shot.pixels[MARGIN + 3][MARGIN + CELL_WIDTH - 1] = WHITE
        self.assertEqual(checks.unjoined_lines(shot, grid, line, self.expectation), [])

    def test_an_xwd_dump_reads_as_its_pixels_and_a_picture_writes_as_png(self):
        header = struct.pack(">25I", 100, 7, 2, 24, 2, 1, 0, 1, 32, 1, 32, 32, 8, 4, 0xFF0000, 0xFF00, 0xFF, 8, 0,
                             0, 2, 1, 0, 0, 0)
        shot = picture.read_xwd(header + struct.pack(">2I", 0x00123456, 0xFF0000EE))
        self.assertEqual(shot.pixels, [[0x123456, 0x0000EE]])
        png = shot.png()
        start = png.index(b"IDAT")
        length = struct.unpack(">I", png[start - 4:start])[0]
        self.assertEqual(zlib.decompress(png[start + 4:start + 4 + length]), b"\0\x12\x34\x56\x00\x00\xee")


class TerminalAnswers(unittest.TestCase):
    def test_each_answer_is_read_by_what_it_answers(self):
        xterm = Answers(b"xterm 25 80\n\x1bP>|XTerm(379)\x1b\\\x1b[>41;379;0c\x1b]4;1;rgb:cdcd/0000/0000\x1b\\"
                        b"\x1b[?0;0#Q\x1b[?1006;2$y\x1b[?2026;0$y\x1b[3;4R\x1b[?64;1;2c")
        self.assertEqual((xterm.term, xterm.rows, xterm.columns, xterm.version), ("xterm", 25, 80, "XTerm(379)"))
        self.assertEqual((xterm.secondary, xterm.palette, xterm.palette_stack), ("41;379;0", {1: "#cd0000"}, (0, 0)))
        self.assertEqual((xterm.modes, xterm.cursor), ({1006: 2, 2026: 0}, (3, 4)))
        kitty = Answers(b"xterm-kitty 25 80\n\x1b[0;0#Q\x1b[?2026;2$y\x1b[?0u\x1b]4;4;rgb:0d/73/cc\x07\x1b[?62;c")
        self.assertEqual((kitty.palette_stack, kitty.keyboard_flags, kitty.modes), ((0, 0), 0, {2026: 2}))
        self.assertEqual(kitty.palette, {4: "#0d73cc"})
        # rxvt-unicode ends an answer to OSC 4 asked with ST in a lone ESC.
        urxvt = Answers(b"rxvt-unicode-256color 25 80\n\x1b]4;0;rgb:0000/0000/0000\x1b\x1b]4;1;rgb:cdcd/0000/0000\x1b"
                        b"\x1b[?1;2c")
        self.assertEqual(urxvt.palette, {0: "#000000", 1: "#cd0000"})
        tmux = Answers(b"tmux-256color 25 80\n\x1bP>|tmux 3.3a\x1b\\\x1b[?1;2c")
        self.assertEqual((tmux.version, tmux.palette, tmux.modes, tmux.keyboard_flags), ("tmux 3.3a", {}, {}, None))

    def test_the_answers_after_a_run_differ_where_the_terminal_was_left_otherwise(self):
        before = Answers(b"xterm-kitty 25 80\n\x1b]4;1;rgb:cc/04/03\x07\x1b[?1049;2$y\x1b[?0u\x1b[1;1R\x1b[?62;c")
        self.assertEqual(Answers(before.raw.replace(b"[1;1R", b"[9;9R").join([b"xterm-kitty 25 80\n", b""]))
                         .differences(before), [])
        left = Answers(b"xterm-kitty 25 80\n\x1b]4;1;rgb:aa/00/00\x07\x1b[?1049;1$y\x1b[?1u\x1b[?62;c")
        self.assertEqual([difference.split(":")[0] for difference in left.differences(before)],
                         ["palette", "modes", "keyboard protocol"])


class CommittedTable(unittest.TestCase):
    def test_the_committed_table_is_the_one_its_run_wrote(self):
        with open(os.path.join(HERE, "terminals.json")) as machine:
            run = json.load(machine)
        with open(os.path.join(HERE, "terminals.md")) as text:
            written = text.read()
        by_name = {emulator.name: emulator for emulator in EMULATORS}
        ran = [(result, by_name[result["emulator"]]) for result in run["terminals"]]
        self.assertEqual(table.markdown(ran, run["palette"]), written)


if __name__ == "__main__":
    unittest.main()
