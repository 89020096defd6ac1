"""least.py checked against exhaustive searches of outputs on small screens.

The searches try byte sequences of the model (characters, every form of
every move, erase and character set switch the type has, and a rendition
change for the bytes of the shortest SGR, itself checked against every short
parameter list), run them through the benchmark's terminal, and so find the
cheapest output; cells only hold their old value, their new one or a blank
left by erasing, which keeps the searches small.

Run: python3 -m unittest discover -s bench
"""
import copy
import heapq
import itertools
import random
import unittest

from least import least_bytes, sgr_length
from vt import BLANK, BLINK, BOLD, DEFAULT, REVERSE, UNDERLINE, Screen, TerminalType, shown

XTERM_LIKE = TerminalType("xterm-like", {"am", "bce"}, {"colors": 256},
                          {"setaf": "", "setab": "", "ech": "", "hpa": "", "vpa": "", "smacs": "", "acsc": "qqxx"})
TMUX_LIKE = TerminalType("tmux-like", {"am"}, {"colors": 256},
                         {"setaf": "", "setab": "", "hpa": "", "vpa": "", "smacs": "", "acsc": "qqxx"})
VT220_LIKE = TerminalType("vt220-like", {"am"}, {}, {"ech": "", "smacs": "", "acsc": "qqxx"})

PLAIN = (DEFAULT, DEFAULT, 0)
MENU = (15, 4, 0)      # bright white on blue
HIGHLIGHT = (4, 7, 0)  # blue on grey
BRIGHT_AS_BOLD = (7, 4, BOLD)
RENDITIONS = [PLAIN, MENU, HIGHLIGHT, BRIGHT_AS_BOLD]
MONOCHROME = [PLAIN, (DEFAULT, DEFAULT, REVERSE), (DEFAULT, DEFAULT, BOLD | UNDERLINE)]


def screen(kind, cells, row=0, col=0, rendition=PLAIN):
    s = Screen(len(cells), len(cells[0]), kind)
    s.cells = [list(r) for r in cells]
    s.g = ["B", "0"]  # the line-drawing set designated as G1, as the programs do first
    s.row, s.col = row, col
    s.fg, s.bg, s.attrs = rendition
    return s


def alphabet(kind, rows, cols, glyphs, line_drawing):
    """Every output step of the model on a small screen but rendition changes."""
    def count(n):
        return b"" if n == 1 else str(n).encode()
    steps = [g.encode() for g in glyphs] + [b"\r", b"\n", b"\b", b"\t", b"\x1bM"]
    steps += [b"\x0e", b"\x0f"] if line_drawing else []
    steps += [b"\x1b[" + count(n) + final for n in range(1, max(rows, cols)) for final in (b"A", b"B", b"C", b"D")]
    steps += [b"\x1b[" + (count(r + 1) if r else b"") + (b";" + count(c + 1) if c else b"") + b"H"
              for r in range(rows) for c in range(cols)]
    if kind.hpa:
        steps += [b"\x1b[" + count(c + 1) + b"G" for c in range(cols)]
    if kind.vpa:
        steps += [b"\x1b[" + count(r + 1) + b"d" for r in range(rows)]
    if kind.ech:
        steps += [b"\x1b[" + count(n) + b"X" for n in range(1, cols + 1)]
    return steps + [b"\x1b[K", b"\x1b[1K", b"\x1b[2K", b"\x1b[J", b"\x1b[1J", b"\x1b[2J"]


def cheapest_output(start, after, renditions, below=float("inf")):
    """The fewest bytes that change `start` into `after`, if fewer than `below`; else None."""
    kind, rows, cols = start.kind, start.rows, start.cols
    goal = tuple(tuple(shown(c) for c in row) for row in after)
    glyphs = {c[0] for row in after for c in row} | {c[0] for row in start.cells for c in row}
    line_drawing = bool(glyphs & kind.line_drawing)
    steps = alphabet(kind, rows, cols, sorted(glyphs | ({"q"} if line_drawing else set())), line_drawing)
    blanks = {shown((" ", fg, bg, 0)) if kind.bce else BLANK for fg, bg, _ in renditions}
    allowed = [[{shown(start.cells[r][c]), goal[r][c]} | blanks for c in range(cols)] for r in range(rows)]

    def estimate(cells):
        """At least the glyph bytes of every cell still to be written."""
        return sum(1 if ch in kind.line_drawing else len(ch.encode())
                   for r in range(rows) for c in range(cols) for ch in [goal[r][c][0]]
                   if cells[r][c] != goal[r][c] and ch != " ")

    def state(s):
        return (tuple(tuple(shown(c) for c in row) for row in s.cells), s.row, s.col, s.pending_wrap,
                (s.fg, s.bg, s.attrs), s.shifted)

    def restore(key, s):
        cells, s.row, s.col, s.pending_wrap, (s.fg, s.bg, s.attrs), s.shifted = key
        s.cells = [list(r) for r in cells]
        return s

    first = state(start)
    best = {first: 0}
    todo = [(estimate(first[0]), 0, first)]
    while todo:
        _, cost, key = heapq.heappop(todo)
        if cost > best[key]:
            continue
        if key[0] == goal:
            return cost
        moves = [(step, len(step)) for step in steps] + [(r, sgr_length(key[4], r)) for r in renditions if r != key[4]]
        for step, length in moves:
            s = restore(key, copy.copy(start))
            if isinstance(step, tuple):
                s.fg, s.bg, s.attrs = step
            elif (step == b"\n" and s.row == rows - 1) or (step == b"\x1bM" and s.row == 0) or \
                    (step[0] >= 0x20 and s.pending_wrap and s.row == rows - 1):
                continue  # scrolling is not in the model
            else:
                s.feed(step)
            nxt = state(s)
            if nxt == key or any(v not in allowed[r][c] for r, line in enumerate(nxt[0]) for c, v in enumerate(line)):
                continue
            total = cost + length
            if total + estimate(nxt[0]) < below and total < best.get(nxt, float("inf")):
                best[nxt] = total
                heapq.heappush(todo, (total + estimate(nxt[0]), total, nxt))
    return None


class SgrLengthTest(unittest.TestCase):
    def test_is_the_shortest_parameter_list(self):
        renditions = RENDITIONS + MONOCHROME + [(0, 7, UNDERLINE), (DEFAULT, DEFAULT, REVERSE | BLINK)]
        parameters = ["", "0", "1", "4", "5", "7", "22", "24", "25", "27", "30", "34", "37", "39", "44", "47", "49", "97"]
        shortest = {}
        for n in range(1, 4):
            for chosen in itertools.product(parameters, repeat=n):
                sequence = ("\x1b[" + ";".join(chosen) + "m").encode()
                for now in renditions:
                    s = screen(XTERM_LIKE, [[BLANK]], rendition=now)
                    s.feed(sequence)
                    pair = (now, (s.fg, s.bg, s.attrs))
                    shortest[pair] = min(shortest.get(pair, len(sequence)), len(sequence))
        shortest.update({(r, r): 0 for r in renditions})
        for (now, want), length in shortest.items():
            if now in renditions and want in renditions:
                with self.subTest(now=now, want=want):
                    self.assertEqual(sgr_length(now, want), length)


def random_change(kind, rows, cols, seed):
    """A screen, the cells it is to show, and the renditions they use."""
    rng = random.Random(seed)
    renditions = RENDITIONS if kind.colours else MONOCHROME

    def cell():
        return (rng.choice(" a═q" if kind.line_drawing else " a═"),) + rng.choice(renditions)
    before = [[cell() for _ in range(cols)] for _ in range(rows)]
    after = [[c if rng.random() < 0.4 else cell() for c in row] for row in before]
    start = screen(kind, before, rng.randrange(rows), rng.randrange(cols), rng.choice(renditions))
    if kind.line_drawing and rng.random() < 0.3:
        after[rng.randrange(rows)][rng.randrange(cols)] = ("─",) + rng.choice(renditions)
    return start, after, renditions


class LeastBytesTest(unittest.TestCase):
    def test_no_output_is_shorter(self):
        for kind, rows, cols, seeds in ((XTERM_LIKE, 1, 4, range(10)), (XTERM_LIKE, 2, 2, range(10)),
                                        (TMUX_LIKE, 1, 5, range(6)), (TMUX_LIKE, 2, 3, range(6)),
                                        (VT220_LIKE, 2, 3, range(6))):
            for seed in seeds:
                with self.subTest(kind=kind.name, rows=rows, cols=cols, seed=seed):
                    start, after, renditions = random_change(kind, rows, cols, seed)
                    least = least_bytes(start.state(), after, kind)
                    self.assertIsNone(cheapest_output(start, after, renditions, below=least))

    def test_is_the_cost_where_no_move_is_dearer_than_a_byte(self):
        menu_blank = (" ",) + MENU
        cases = [
            # (what, rows, before, after, cursor, rendition)
            ("a glyph where the cursor is", [[BLANK] * 3], [[("═",) + PLAIN, BLANK, BLANK]], (0, 0), PLAIN),
            ("a glyph the row below", [[BLANK] * 2] * 2, [[BLANK] * 2, [("a",) + PLAIN, BLANK]], (0, 0), PLAIN),
            ("a glyph in another rendition", [[BLANK] * 2], [[("a",) + MENU, BLANK]], (0, 0), PLAIN),
            ("blanks erased in the current colours", [[("a",) + MENU] * 6], [[menu_blank] * 6], (0, 0), MENU),
            ("blanks erased before a cell that stays", [[("a",) + MENU] * 6 + [("x",) + MENU]],
             [[menu_blank] * 6 + [("x",) + MENU]], (0, 0), MENU),
            ("a blank's bold left as it is", [[(" ",) + BRIGHT_AS_BOLD, ("a",) + BRIGHT_AS_BOLD]],
             [[(" ", 7, 4, 0), ("b",) + BRIGHT_AS_BOLD]], (0, 0), BRIGHT_AS_BOLD),
        ]
        for what, before, after, (row, col), rendition in cases:
            with self.subTest(what):
                start = screen(XTERM_LIKE, before, row, col, rendition)
                renditions = sorted({rendition, PLAIN} | {c[1:] for line in after for c in line})
                self.assertEqual(least_bytes(start.state(), after, XTERM_LIKE), cheapest_output(start, after, renditions))


if __name__ == "__main__":
    unittest.main()
