"""A small terminal for the benchmark, one for each terminal type measured.

It keeps the cells that the output draws and follows what the programs send
on these types: moves, erasing (in the current colours where the type has
back-colour erase), scrolling regions, insert and delete, autowrap and insert
mode, renditions, and the line-drawing set. A sequence it does not follow is
noted in `unknown`, so that the benchmark stops rather than count bytes of a
screen it read wrongly.

`least_bytes` reckons, from two screens, the fewest bytes that any output can
turn the first into the second with on the type (see its docstring).
"""
import functools
import subprocess
from collections import namedtuple

DEFAULT = -1
BOLD, UNDERLINE, BLINK, REVERSE = 1, 2, 4, 8
SGR_ON = {1: BOLD, 4: UNDERLINE, 5: BLINK, 7: REVERSE}
SGR_OFF = {22: BOLD, 24: UNDERLINE, 25: BLINK, 27: REVERSE}
BLANK = (" ", DEFAULT, DEFAULT, 0)  # a cell: character, foreground, background, attributes

# The DEC line-drawing set: the letters 5F-7E as the glyphs they stand for.
DEC_GRAPHICS = dict(zip("_`abcdefghijklmnopqrstuvwxyz{|}~",
                        "\u00a0◆▒␉␌␍␊°±␤␋┘┐┌└┼⎺⎻─⎼⎽├┤┴┬│≤≥π≠£·"))
# What the console-like types add to it: arrows and a block.
CONSOLE_GRAPHICS = dict(zip("+,-.0", "→←↑↓█"))

# Modes set and reset without effect on what the cells hold: cursor keys,
# autowrap and insert are followed, the others are cursor looks, the
# alternate screen (which starts as empty as the first), pasting and
# synchronized output.
QUIET_PRIVATE_MODES = {1, 12, 25, 47, 1047, 1048, 1049, 2004, 2026}
QUIET_MODES = {34}  # screen's cursor visibility


def shown(cell):
    """A cell as it looks: a blank shows no bold, and no blinking unless it is reversed."""
    ch, fg, bg, attrs = cell
    if ch == " ":
        attrs &= ~BOLD if attrs & REVERSE else ~(BOLD | BLINK)
    return (ch, fg, bg, attrs)


def text(cells):
    return ["".join(cell[0] for cell in row) for row in cells]


class TerminalType:
    """What the benchmark needs of a terminal type's terminfo entry."""

    def __init__(self, name, flags, numbers, strings):
        self.name = name
        self.bce = "bce" in flags
        self.am = "am" in flags
        self.colours = numbers.get("colors", 0) if "setaf" in strings and "setab" in strings else 0
        self.ech = "ech" in strings
        self.hpa = "hpa" in strings
        self.vpa = "vpa" in strings
        self.down = strings.get("kcud1", "\x1b[B").encode()  # what the type sends for Down
        acsc = strings.get("acsc", "") if "smacs" in strings else ""
        sent = set(acsc[1::2])  # the letters the type sends for its line-drawing glyphs
        graphics = dict(DEC_GRAPHICS)
        if sent & set(CONSOLE_GRAPHICS):
            graphics.update(CONSOLE_GRAPHICS)
        self.graphics = graphics
        # The glyphs one byte in the line-drawing set can show.
        self.line_drawing = frozenset(graphics[letter] for letter in sent if letter in graphics)

    @classmethod
    @functools.lru_cache(maxsize=None)
    def named(cls, name):
        listing = subprocess.run(["infocmp", "-1", name], check=True, capture_output=True, text=True).stdout
        flags, numbers, strings = set(), {}, {}
        for line in listing.splitlines():
            if not line.startswith("\t"):
                continue
            entry = line.strip()[:-1]  # without the comma that ends it
            if "=" in entry:
                key, value = entry.split("=", 1)
                strings[key] = _unescape(value)
            elif "#" in entry:
                key, value = entry.split("#", 1)
                numbers[key] = int(value, 0)
            else:
                flags.add(entry)
        return cls(name, flags, numbers, strings)


def _unescape(value):
    out, i = [], 0
    while i < len(value):
        ch = value[i]
        if ch == "^" and i + 1 < len(value):
            out.append(chr(ord(value[i + 1]) & 0x1F))
            i += 2
        elif ch == "\\" and i + 1 < len(value):
            nxt = value[i + 1]
            if nxt.isdigit():
                out.append(chr(int(value[i + 1:i + 4], 8)))
                i += 4
                continue
            out.append({"E": "\x1b", "e": "\x1b", "n": "\n", "r": "\r", "t": "\t", "b": "\b", "f": "\f",
                        "s": " "}.get(nxt, nxt))
            i += 2
        else:
            out.append(ch)
            i += 1
    return "".join(out)


# The terminal's state at the start of a change: the cells, where the cursor
# is (and whether a character written next goes to the next row), the
# rendition, and whether the line-drawing set is selected.
State = namedtuple("State", "cells row col pending_wrap rendition graphics")


class Screen:
    def __init__(self, rows, cols, kind):
        self.rows, self.cols, self.kind = rows, cols, kind
        self.cells = [[BLANK] * cols for _ in range(rows)]
        self.row = self.col = 0
        self.pending_wrap = False
        self.autowrap = True
        self.insert = False
        self.fg, self.bg, self.attrs = DEFAULT, DEFAULT, 0
        self.g = ["B", "B"]  # the sets designated as G0 and G1
        self.shifted = 0     # SO selects G1
        self.top, self.bottom = 0, rows - 1
        self.saved = None
        self.last = " "
        self.pending = b""   # an unfinished sequence or character
        self.unknown = set()

    def state(self):
        return State([list(row) for row in self.cells], self.row, self.col, self.pending_wrap,
                     (self.fg, self.bg, self.attrs), self.g[self.shifted] == "0")

    # --- input -------------------------------------------------------------
    def feed(self, data):
        data = self.pending + data
        self.pending = b""
        i = 0
        while i < len(data):
            b = data[i]
            if b == 0x1B:
                end = self._escape(data, i)
                if end is None:
                    self.pending = data[i:]
                    return
                i = end
                continue
            if b < 0x20 or b == 0x7F:
                self._control(b)
                i += 1
                continue
            length = 1 if b < 0x80 else 2 if b < 0xE0 else 3 if b < 0xF0 else 4
            if i + length > len(data):
                self.pending = data[i:]
                return
            self._put(data[i:i + length].decode("utf-8", "replace"))
            i += length

    def _escape(self, data, i):
        if i + 1 >= len(data):
            return None
        kind = chr(data[i + 1])
        if kind == "[":
            j = i + 2
            while j < len(data) and 0x20 <= data[j] <= 0x3F:
                j += 1
            if j >= len(data):
                return None
            self._csi(data[i + 2:j].decode("latin1"), chr(data[j]))
            return j + 1
        if kind in "()":
            if i + 2 >= len(data):
                return None
            self.g[0 if kind == "(" else 1] = chr(data[i + 2])
            return i + 3
        if kind == "7":
            self.saved = (self.row, self.col, self.pending_wrap, self.fg, self.bg, self.attrs, list(self.g), self.shifted)
        elif kind == "8":
            if self.saved:
                self.row, self.col, self.pending_wrap, self.fg, self.bg, self.attrs, g, self.shifted = self.saved
                self.g = list(g)
        elif kind == "M":
            self._reverse_index()
        elif kind == "D":
            self._index()
        elif kind == "E":
            self.col = 0
            self._index()
        elif kind not in "=>":  # keypad modes change only the keys
            self.unknown.add("ESC " + kind)
        return i + 2

    def _control(self, b):
        if b == 0x0D:
            self.col, self.pending_wrap = 0, False
        elif b in (0x0A, 0x0B, 0x0C):
            self._index()
        elif b == 0x08:
            self.col, self.pending_wrap = max(self.col - 1, 0), False
        elif b == 0x09:
            self.col, self.pending_wrap = min((self.col // 8 + 1) * 8, self.cols - 1), False
        elif b == 0x0E:
            self.shifted = 1
        elif b == 0x0F:
            self.shifted = 0
        elif b != 0x07:
            self.unknown.add(f"control {b:02x}")

    def _csi(self, params, final):
        private = params[:1] if params[:1] in ("?", ">", "<", "=") else ""
        body = params[len(private):]
        intermediate = body.lstrip("0123456789;:")
        body = body[:len(body) - len(intermediate)]
        fields = [int(p) if p.isdigit() else 0 for p in body.split(";")] if body else []
        n = max(fields[0], 1) if fields else 1
        if final == "c" or (final == "p" and intermediate == "$") or (final == "t" and not private) or final == "n":
            return  # requests and window operations: answers, not cells
        if final == "u" and private in ("?", ">", "<"):
            return  # the keyboard protocol's query, push and pop: how keys arrive, not cells
        if final in "hl" and not intermediate:
            on = final == "h"
            for mode in fields:
                if private == "?" and mode == 7:
                    self.autowrap = on
                elif not private and mode == 4:
                    self.insert = on
                elif not (private == "?" and mode in QUIET_PRIVATE_MODES) and not (not private and mode in QUIET_MODES):
                    self.unknown.add(f"mode {private}{mode}{final}")
            return
        if private or intermediate:
            self.unknown.add(f"CSI {params}{final}")
            return
        if final != "m":
            self.pending_wrap = False
        if final in "Hf":
            r = fields[0] if len(fields) > 0 and fields[0] else 1
            c = fields[1] if len(fields) > 1 and fields[1] else 1
            self.row, self.col = min(r, self.rows) - 1, min(c, self.cols) - 1
        elif final == "A":
            self.row = max(self.row - n, self.top if self.row >= self.top else 0)
        elif final in "Be":
            self.row = min(self.row + n, self.bottom if self.row <= self.bottom else self.rows - 1)
        elif final in "Ca":
            self.col = min(self.col + n, self.cols - 1)
        elif final == "D":
            self.col = max(self.col - n, 0)
        elif final == "E":
            self.row, self.col = min(self.row + n, self.bottom if self.row <= self.bottom else self.rows - 1), 0
        elif final == "F":
            self.row, self.col = max(self.row - n, self.top if self.row >= self.top else 0), 0
        elif final in "G`":
            self.col = min(n, self.cols) - 1
        elif final == "d":
            self.row = min(n, self.rows) - 1
        elif final == "X":
            self._erase(self.row, self.col, min(self.col + n, self.cols))
        elif final == "K":
            mode = fields[0] if fields else 0
            if mode not in (0, 1, 2):
                self.unknown.add(f"CSI {params}{final}")
                return
            start, end = {0: (self.col, self.cols), 1: (0, self.col + 1), 2: (0, self.cols)}[mode]
            self._erase(self.row, start, end)
        elif final == "J":
            mode = fields[0] if fields else 0
            if mode not in (0, 1, 2):
                self.unknown.add(f"CSI {params}{final}")
                return
            rows = range(self.rows) if mode == 2 else range(self.row + 1, self.rows) if mode == 0 else range(self.row)
            for r in rows:
                self._erase(r, 0, self.cols)
            if mode == 0:
                self._erase(self.row, self.col, self.cols)
            elif mode == 1:
                self._erase(self.row, 0, self.col + 1)
        elif final == "m":
            self._rendition(fields or [0], params)
        elif final == "b":
            for _ in range(n):
                self._put(self.last)
        elif final == "r":
            top = (fields[0] if fields and fields[0] else 1) - 1
            bottom = (fields[1] if len(fields) > 1 and fields[1] else self.rows) - 1
            if top < bottom < self.rows:
                self.top, self.bottom = top, bottom
                self.row = self.col = 0
        elif final == "@":
            row = self.cells[self.row]
            for _ in range(min(n, self.cols - self.col)):
                row.insert(self.col, self._blank())
                row.pop()
        elif final == "P":
            row = self.cells[self.row]
            for _ in range(min(n, self.cols - self.col)):
                row.pop(self.col)
                row.append(self._blank())
        elif final in "LM":
            if not self.top <= self.row <= self.bottom:
                return
            for _ in range(min(n, self.bottom - self.row + 1)):
                if final == "L":
                    self.cells.insert(self.row, [self._blank()] * self.cols)
                    self.cells.pop(self.bottom + 1)
                else:
                    self.cells.pop(self.row)
                    self.cells.insert(self.bottom, [self._blank()] * self.cols)
            self.col = 0
        elif final == "S":
            for _ in range(n):
                self._scroll_up()
        elif final == "T":
            for _ in range(n):
                self._scroll_down()
        else:
            self.unknown.add(f"CSI {params}{final}")

    def _rendition(self, fields, params):
        i = 0
        while i < len(fields):
            p = fields[i]
            if p == 0:
                self.fg, self.bg, self.attrs = DEFAULT, DEFAULT, 0
            elif p in SGR_ON:
                self.attrs |= SGR_ON[p]
            elif p in SGR_OFF:
                self.attrs &= ~SGR_OFF[p]
            elif 30 <= p <= 37:
                self.fg = p - 30
            elif 40 <= p <= 47:
                self.bg = p - 40
            elif 90 <= p <= 97:
                self.fg = p - 90 + 8
            elif 100 <= p <= 107:
                self.bg = p - 100 + 8
            elif p == 39:
                self.fg = DEFAULT
            elif p == 49:
                self.bg = DEFAULT
            elif p in (38, 48) and i + 2 < len(fields) and fields[i + 1] == 5:
                if p == 38:
                    self.fg = fields[i + 2]
                else:
                    self.bg = fields[i + 2]
                i += 2
            elif p != 10:  # the console's primary font: the sets as designated
                self.unknown.add(f"SGR {params}")
            i += 1

    # --- the screen ----------------------------------------------------------
    def _blank(self):
        """What erasing leaves: a blank in the current colours where the type
        erases with them, else in the terminal's own."""
        return (" ", self.fg, self.bg, 0) if self.kind.bce else BLANK

    def _erase(self, row, start, end):
        blank = self._blank()
        line = self.cells[row]
        for c in range(start, end):
            line[c] = blank

    def _scroll_up(self):
        self.cells.pop(self.top)
        self.cells.insert(self.bottom, [self._blank()] * self.cols)

    def _scroll_down(self):
        self.cells.pop(self.bottom)
        self.cells.insert(self.top, [self._blank()] * self.cols)

    def _index(self):
        self.pending_wrap = False
        if self.row == self.bottom:
            self._scroll_up()
        elif self.row < self.rows - 1:
            self.row += 1

    def _reverse_index(self):
        self.pending_wrap = False
        if self.row == self.top:
            self._scroll_down()
        elif self.row > 0:
            self.row -= 1

    def _put(self, ch):
        if self.g[self.shifted] == "0":
            ch = self.kind.graphics.get(ch, ch)
        if self.pending_wrap:
            self.col = 0
            self._index()
        line = self.cells[self.row]
        if self.insert:
            line.insert(self.col, BLANK)
            line.pop()
        line[self.col] = (ch, self.fg, self.bg, self.attrs)
        self.last = ch
        if self.col < self.cols - 1:
            self.col += 1
        elif self.autowrap:
            self.pending_wrap = True
