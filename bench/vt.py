"""A small terminal for the benchmark: it follows what the package and the
plain ncurses reference send (moves, erasing, scrolling regions, renditions,
the line-drawing set) and keeps the cells, so that the least a change can
cost is reckoned from the two screens it goes between."""

# The line-drawing set's letters as the glyphs they stand for.
LINE_DRAWING = dict(zip("`afgjklmnopqrstuvwxyz{|}~",
                        "◆▒°±┘┐┌└┼⎺⎻─⎼⎽├┤┴┬│≤≥π≠£·"))

DEFAULT = -1


class Cell:
    __slots__ = ("ch", "fg", "bg", "attrs")

    def __init__(self, ch=" ", fg=DEFAULT, bg=DEFAULT, attrs=frozenset()):
        self.ch, self.fg, self.bg, self.attrs = ch, fg, bg, attrs

    def rendition(self):
        return (self.fg, self.bg, self.attrs)

    def __eq__(self, other):
        return (self.ch, self.fg, self.bg, self.attrs) == (other.ch, other.fg, other.bg, other.attrs)


class Screen:
    def __init__(self, rows, cols):
        self.rows, self.cols = rows, cols
        self.cells = [[Cell() for _ in range(cols)] for _ in range(rows)]
        self.row = self.col = 0
        self.pending_wrap = False
        self.fg, self.bg, self.attrs = DEFAULT, DEFAULT, frozenset()
        self.g = ["B", "B"]  # the sets designated as G0 and G1
        self.shifted = 0     # SO selects G1
        self.top, self.bottom = 0, rows - 1
        self.saved = (0, 0)
        self.last = " "
        self.pending = b""   # an unfinished sequence or character

    def snapshot(self):
        return [[Cell(c.ch, c.fg, c.bg, c.attrs) for c in row] for row in self.cells]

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
            self.saved = (self.row, self.col)
        elif kind == "8":
            self.row, self.col = self.saved
        elif kind == "M":
            self._reverse_index()
        elif kind == "D":
            self._index()
        elif kind == "E":
            self.col = 0
            self._index()
        return i + 2

    def _control(self, b):
        if b == 0x0D:
            self.col, self.pending_wrap = 0, False
        elif b == 0x0A:
            self._index()
        elif b == 0x08:
            self.col, self.pending_wrap = max(self.col - 1, 0), False
        elif b == 0x09:
            self.col = min((self.col // 8 + 1) * 8, self.cols - 1)
        elif b == 0x0E:
            self.shifted = 1
        elif b == 0x0F:
            self.shifted = 0

    def _csi(self, params, final):
        private = params.startswith(("?", ">", "<", "="))
        fields = [int(p) if p.isdigit() else 0 for p in params.lstrip("?><=").split(";")] if params else []
        n = max(fields[0], 1) if fields else 1
        if private or final in "hlstnc":
            return
        self.pending_wrap = False if final != "m" else self.pending_wrap
        if final in "Hf":
            r = fields[0] if len(fields) > 0 and fields[0] else 1
            c = fields[1] if len(fields) > 1 and fields[1] else 1
            self.row, self.col = min(r, self.rows) - 1, min(c, self.cols) - 1
        elif final == "A":
            self.row = max(self.row - n, 0)
        elif final == "B":
            self.row = min(self.row + n, self.rows - 1)
        elif final == "C":
            self.col = min(self.col + n, self.cols - 1)
        elif final == "D":
            self.col = max(self.col - n, 0)
        elif final == "G":
            self.col = min(n, self.cols) - 1
        elif final == "d":
            self.row = min(n, self.rows) - 1
        elif final == "X":
            self._erase(self.row, self.col, min(self.col + n, self.cols))
        elif final == "K":
            mode = fields[0] if fields else 0
            start, end = {0: (self.col, self.cols), 1: (0, self.col + 1), 2: (0, self.cols)}[mode]
            self._erase(self.row, start, end)
        elif final == "J":
            mode = fields[0] if fields else 0
            rows = range(self.rows) if mode == 2 else range(self.row + 1, self.rows) if mode == 0 else range(self.row)
            for r in rows:
                self._erase(r, 0, self.cols)
            if mode == 0:
                self._erase(self.row, self.col, self.cols)
            elif mode == 1:
                self._erase(self.row, 0, self.col + 1)
        elif final == "m":
            self._rendition(fields or [0])
        elif final == "b":
            for _ in range(n):
                self._put(self.last)
        elif final == "r":
            self.top = (fields[0] if fields and fields[0] else 1) - 1
            self.bottom = (fields[1] if len(fields) > 1 and fields[1] else self.rows) - 1
            self.row = self.col = 0
        elif final == "@":
            row = self.cells[self.row]
            for _ in range(n):
                row.insert(self.col, self._blank())
                row.pop()
        elif final == "P":
            row = self.cells[self.row]
            for _ in range(n):
                row.pop(self.col)
                row.append(self._blank())
        elif final in "LM":
            for _ in range(n):
                if final == "L":
                    self.cells.insert(self.row, [self._blank() for _ in range(self.cols)])
                    self.cells.pop(self.bottom + 1)
                else:
                    self.cells.pop(self.row)
                    self.cells.insert(self.bottom, [self._blank() for _ in range(self.cols)])
        elif final == "S":
            for _ in range(n):
                self._scroll_up()
        elif final == "T":
            for _ in range(n):
                self._scroll_down()

    def _rendition(self, fields):
        i = 0
        while i < len(fields):
            p = fields[i]
            if p == 0:
                self.fg, self.bg, self.attrs = DEFAULT, DEFAULT, frozenset()
            elif p in (1, 4, 5, 7):
                self.attrs = self.attrs | {p}
            elif p in (22, 24, 25, 27):
                self.attrs = self.attrs - {p - 20 if p != 22 else 1}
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
            i += 1

    # --- the screen ----------------------------------------------------------
    def _blank(self):
        return Cell(" ", self.fg, self.bg, frozenset())

    def _erase(self, row, start, end):
        for c in range(start, end):
            self.cells[row][c] = self._blank()

    def _scroll_up(self):
        self.cells.pop(self.top)
        self.cells.insert(self.bottom, [self._blank() for _ in range(self.cols)])

    def _scroll_down(self):
        self.cells.pop(self.bottom)
        self.cells.insert(self.top, [self._blank() for _ in range(self.cols)])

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
            ch = LINE_DRAWING.get(ch, ch)
        if self.pending_wrap:
            self.col = 0
            self._index()
        self.cells[self.row][self.col] = Cell(ch, self.fg, self.bg, self.attrs)
        self.last = ch
        if self.col == self.cols - 1:
            self.pending_wrap = True
        else:
            self.col += 1


def rendition_bytes(now, want):
    """A combined SGR holding only what changes from `now` to `want`; from an
    unknown rendition (None), what `want` sets."""
    if now == want:
        return 0
    fg, bg, attrs = want
    params = []
    if now is None:
        now = (None, None, frozenset())
    for a in sorted(now[2] - attrs):
        params.append(str(22 if a == 1 else 20 + a))
    for a in sorted(attrs - now[2]):
        params.append(str(a))
    if fg != now[0]:
        params.append("39" if fg == DEFAULT else str(30 + fg) if fg < 8 else str(90 + fg - 8))
    if bg != now[1]:
        params.append("49" if bg == DEFAULT else str(40 + bg) if bg < 8 else str(100 + bg - 8))
    return 3 + len(";".join(params))


def least_bytes(before, after):
    """The least a change can cost in a simple model, on a terminal that
    erases in the current colours: each run of changed cells reached by an
    absolute move (or, where shorter, by writing again the cells before it on
    the row), a combined rendition change wherever the rendition changes
    (unknown at the start), every character's UTF-8 bytes, and a run of
    blanks erased where that is shorter (the cursor then stays at its start)."""
    total = 0
    rendition = None
    for r, (old_row, new_row) in enumerate(zip(before, after)):
        at = None  # the column the cursor stands at on this row, if known
        c = 0
        while c < len(new_row):
            if old_row[c] == new_row[c]:
                c += 1
                continue
            place = len(f"\x1b[{r + 1};{c + 1}H")
            if at is not None and at < c:
                again, again_rendition = 0, rendition
                for cell in new_row[at:c]:
                    again += rendition_bytes(again_rendition, cell.rendition()) + len(cell.ch.encode("utf-8"))
                    again_rendition = cell.rendition()
                if again < place:
                    place, rendition = again, again_rendition
            total += place if at != c else 0
            cell = new_row[c]
            total += rendition_bytes(rendition, cell.rendition())
            rendition = cell.rendition()
            blanks = 0
            while (c + blanks < len(new_row) and not old_row[c + blanks] == new_row[c + blanks]
                   and new_row[c + blanks] == cell and cell.ch == " " and not cell.attrs):
                blanks += 1
            if blanks > len(f"\x1b[{blanks}X"):
                total += len(f"\x1b[{blanks}X")
                at = None
                c += blanks
            else:
                total += len(cell.ch.encode("utf-8"))
                c += 1
                at = c
    return total
