"""The fewest bytes that any output can change one screen into another with.

The model, on a terminal type: an output writes characters (a glyph's UTF-8
bytes, or one byte in the line-drawing set where the type has the glyph
there, after a byte or more to select the set), moves the cursor (CR, LF,
BS, HT, CUF/CUB/CUU/CUD, RI, CUP, HPA/VPA where the type has them, or
writing again what a cell shows), erases (ECH where the type has it, EL and
ED in their three forms: blanks in the current colours where the type has
back-colour erase, else plain ones) and sets renditions with SGR; colours
carry over. A blank shows no bold, nor blinking unless reversed: either may
be what it is written in. Scrolling, inserting, deleting and repeating are
not in the model: nothing in the changes measured moves.

The bound is a sum of parts that count different bytes of an output, each
at least what every output sends for it:
  - SGR: the renditions current in turn walk from the first through one of
    each kind a changed cell is written or erased in; that costs at least
    the cheapest such walk, found exactly with each step the shortest SGR
    between its ends (one SGR is never longer than several in a row);
  - characters, erasing and moving, row by row, found exactly by a walk
    along the row: each changed cell is written (its glyph's bytes) or left
    by a run of erasing (its sequence's bytes; a cell the run covers that
    must look otherwise is written after it), and each place where writing
    or erasing begins costs a byte of moving unless the cursor is there (it
    is after writing the cell before, or the last of the row before; an EL
    from the row's start needs it at the run's end);
  - the first such place costs at least the cheapest move from the cursor to
    its row, less the byte counted already;
  - ED: at least 3 bytes each; a row it erases whole starts blank in its
    colours, and one row it may erase in part, like an EL. As an ED makes
    at most one stretch of rows erased alike and one such row, half of its
    bytes is counted for each.
"""
import functools
import math

from vt import BLINK, BOLD, DEFAULT, REVERSE, SGR_OFF, SGR_ON, shown

INF = float("inf")
# The modes of a run of erasing along a row: 1-10 ECH of that many cells so
# far (10 standing for ten or more), then EL from the cursor to the row's
# end and EL from the row's start.
ECH_MAX, EL_TO_END, EL_FROM_START = 10, 11, 12
ELSEWHERE, AFTER_WRITING, ARRIVED = 0, 1, 2  # where the cursor is, along a row
ATTRIBUTE_ON = {bit: len(str(p)) for p, bit in SGR_ON.items()}
ATTRIBUTE_OFF = {bit: len(str(p)) for p, bit in SGR_OFF.items()}


def digits(n):
    return len(str(n))


def csi_length(n):
    """The length of Esc [ n X with a count or position of n (1 left out)."""
    return 3 if n == 1 else 3 + digits(n)


def colour_length(colour, foreground):
    if colour == DEFAULT or colour < 8:
        return 2  # 39, 3x (49, 4x)
    if colour < 16:
        return 2 if foreground else 3  # 9x, 10x
    return 5 + digits(colour)  # 38;5;n


def sgr_length(now, want):
    """The shortest SGR from rendition `now` to `want`: the changes alone, or
    a reset (an empty first parameter) and what `want` sets."""
    if now == want:
        return 0
    fg, bg, attrs = want
    changes = [ATTRIBUTE_OFF[bit] for bit in ATTRIBUTE_OFF if now[2] & bit and not attrs & bit]
    changes += [ATTRIBUTE_ON[bit] for bit in ATTRIBUTE_ON if attrs & bit and not now[2] & bit]
    if fg != now[0]:
        changes.append(colour_length(fg, True))
    if bg != now[1]:
        changes.append(colour_length(bg, False))
    alone = 2 + sum(changes) + len(changes)
    sets = [ATTRIBUTE_ON[bit] for bit in ATTRIBUTE_ON if attrs & bit]
    sets += [colour_length(fg, True)] if fg != DEFAULT else []
    sets += [colour_length(bg, False)] if bg != DEFAULT else []
    reset = 3 + sum(sets) + len(sets)
    return min(alone, reset)


# --- the renditions ----------------------------------------------------------

WALK_CLASSES = 8  # the most classes walked exactly; a walk through more passes through these


def rendition_walk(start, classes):
    """The cheapest walk of SGRs from `start` that passes through a rendition
    of every class. A class is (foreground, background, attributes, free):
    the renditions with those colours whose attributes differ from the given
    ones at most in the bits of `free` (all bits: any attributes)."""
    classes = [c for c in set(classes) if not _in_class(start, c)]
    # A class holding another is passed through with it.
    classes = [c for c in classes if not any(o != c and _holds(c, o) for o in classes)]
    if not classes:
        return 0
    if len(classes) > WALK_CLASSES:
        # A walk through all passes through the costliest few.
        classes.sort(key=lambda c: min(sgr_length(start, r) for r in _members(c, [start[2]])), reverse=True)
        classes = classes[:WALK_CLASSES]
    attribute_sets = sorted({start[2]} | {c[2] for c in classes} | {0})
    pool = sorted({r for c in classes for r in _members(c, attribute_sets)})
    hits = [sum(1 << i for i, c in enumerate(classes) if _in_class(r, c)) for r in pool]
    full = (1 << len(classes)) - 1
    step = [[sgr_length(p, q) for q in pool] for p in pool]
    # best[mask][i]: the cheapest walk that has passed the classes of mask and stands at pool[i]
    best = [[INF] * len(pool) for _ in range(full + 1)]
    for i, r in enumerate(pool):
        best[hits[i]][i] = min(best[hits[i]][i], sgr_length(start, r))
    for mask in range(full + 1):
        row = best[mask]
        for i, cost in enumerate(row):
            if cost == INF:
                continue
            for j, h in enumerate(hits):
                if h | mask != mask:
                    nxt = best[mask | h]
                    c = cost + step[i][j]
                    if c < nxt[j]:
                        nxt[j] = c
    return min(best[full])


def _in_class(rendition, cls):
    fg, bg, attrs, free = cls
    return rendition[0] == fg and rendition[1] == bg and (rendition[2] & ~free) == (attrs & ~free)


def _holds(outer, inner):
    """Whether every rendition of `inner` is one of `outer`."""
    return (outer[0], outer[1]) == (inner[0], inner[1]) and (outer[3] & inner[3]) == inner[3] and \
        (outer[2] & ~outer[3]) == (inner[2] & ~outer[3])


def _members(cls, attribute_sets):
    """The renditions of a class worth standing at: its own, and for free
    bits, each of the attribute sets met elsewhere."""
    fg, bg, attrs, free = cls
    fixed = attrs & ~free
    return {(fg, bg, fixed | (a & free)) for a in attribute_sets + [attrs]}


# --- moving ---------------------------------------------------------------------

@functools.lru_cache(maxsize=None)
def row_moves(kind, rows):
    """The fewest bytes to move from each row to each other (by LF, RI, CUD,
    CUU or VPA where the type has it), and to reach each row by a CUP and
    moves along the column after it."""
    def along_column(r):
        if r < rows - 1:
            yield r + 1, 1  # LF
        if r > 0:
            yield r - 1, 2  # RI
        for to in range(rows):
            if to != r:
                yield to, csi_length(abs(to - r))  # CUD, CUU
                if kind.vpa:
                    yield to, csi_length(to + 1)

    vertical = []
    for origin in range(rows):
        dist = [INF] * rows
        dist[origin] = 0
        todo = {origin}
        while todo:
            at = min(todo, key=dist.__getitem__)
            todo.discard(at)
            for to, cost in along_column(at):
                if dist[at] + cost < dist[to]:
                    dist[to] = dist[at] + cost
                    todo.add(to)
        vertical.append(dist)
    # Esc [ row H, its row left out for the first: 3 bytes and the row's digits.
    by_cup = [3 + min((0 if q == 0 else digits(q + 1)) + vertical[q][r] for q in range(rows)) for r in range(rows)]
    return vertical, by_cup


# --- the rows ----------------------------------------------------------------------

def erasable(cell, bce):
    """The colours erasing leaves `cell` in, or None where it cannot."""
    ch, fg, bg, attrs = cell
    if ch != " " or attrs:
        return None
    if bce:
        return (fg, bg)
    return (DEFAULT, DEFAULT) if (fg, bg) == (DEFAULT, DEFAULT) else None


def erased(colours):
    return (" ", colours[0], colours[1], 0)


@functools.lru_cache(maxsize=1 << 16)
def row_cost(before, after, kind, costs, here, free_erase):
    """The fewest bytes of writing, erasing and moving to turn one row into the
    other: (the cost with the last cell not written, with it written).

    `costs` are the glyphs' bytes for each cell; `here` the column where the
    cursor stands at the start, or -1; `free_erase` whether one EL is paid
    for already (by an ED that erased part of this row).

    A run of erasing begins only at a cell it leaves as it should be (or, EL
    from the row's start, at the start): beginning it on the cell before,
    which is then written, costs as much or more. A cell that can stay as it
    is, or be left by a run, is not written (but the last, which lets the
    next row begin): writing it costs a byte or more and saves at most the
    one byte of a move. Where a row has blanks of two colours or more to
    erase, an ECH of ten cells or more is counted as one of two, a byte less."""
    cols = len(after)
    colours = []
    for c in range(cols):
        if after[c] != before[c]:
            e = erasable(after[c], kind.bce)
            if e is not None and e not in colours:
                colours.append(e)
    k = len(colours)
    blanks = [erased(e) for e in colours]
    longest = ECH_MAX if k <= 1 else 2
    # A state: (the modes of the runs of each colour, where the cursor is, the
    # paid EL used) -> the least cost so far. The cursor is elsewhere, here
    # after writing the cell before, or here to erase (it came, or starts,
    # here): an EL from the row's start needs the last, for the cell before
    # it writes would be erased.
    states = {((0,) * k, ELSEWHERE, False): 0}
    for c in range(cols):
        if c == here:
            merged = {}
            for (modes, _, used), cost in states.items():
                key = (modes, ARRIVED, used)
                merged[key] = min(merged.get(key, INF), cost)
            states = merged
        target = after[c]
        leaves = [i for i in range(k) if target == blanks[i]]
        if leaves or c == 0:
            # Runs that begin here: the cursor must be here for ECH and EL to
            # the end; an EL from the row's start erases up to where it is.
            frontier = list(states.items())
            while frontier:
                found = []
                for (modes, at, used), cost in frontier:
                    arrive = 0 if at else 1
                    options = []
                    for i in range(k):
                        if modes[i]:
                            continue
                        if i in leaves:
                            options.append((i, EL_TO_END, 3 + arrive, ARRIVED, used))
                            if kind.ech:
                                options.append((i, 1, 3 + arrive, ARRIVED, used))
                            if free_erase and not used:
                                options.append((i, EL_TO_END, arrive, ARRIVED, True))
                        if c == 0:
                            options.append((i, EL_FROM_START, 4, at, used))
                            if free_erase and not used:
                                options.append((i, EL_FROM_START, 0, at, True))
                    for i, mode, extra, at2, used2 in options:
                        key = (modes[:i] + (mode,) + modes[i + 1:], at2, used2)
                        if cost + extra < states.get(key, INF):
                            states[key] = cost + extra
                            found.append((key, cost + extra))
                frontier = found
        unchanged = target == before[c]
        last = c == cols - 1
        write = costs[c]
        nxt = {}
        for (modes, at, used), cost in states.items():
            active = [i for i in range(k) if modes[i]]
            keep = any(modes[i] for i in leaves) or (unchanged and not active)
            choices = [(0, ELSEWHERE)] if keep else []
            if not keep or last:
                choices.append((write + (0 if at else 1), AFTER_WRITING))
            # Each run goes on to the next cell or ends with this one; an EL
            # from the start that ends short of the row's end (else EL 2,
            # anywhere) needs the cursor here.
            ways = [(modes, 0)]
            for i in active:
                m = modes[i]
                if m == EL_TO_END:
                    steps = [(0 if last else m, 0)]
                elif m == EL_FROM_START:
                    steps = [(0, 0 if last or at == ARRIVED else 1)] + ([] if last else [(m, 0)])
                else:
                    steps = [(0, 0)] + ([] if last else [(min(m + 1, longest), 1 if m + 1 in (2, ECH_MAX) else 0)])
                ways = [(w[:i] + (mode,) + w[i + 1:], add + more) for w, add in ways for mode, more in steps]
            for extra, at2 in choices:
                for new, add in ways:
                    key = (new, at2, used)
                    total = cost + extra + add
                    if total < nxt.get(key, INF):
                        nxt[key] = total
        states = nxt
    ends = [INF, INF]
    for (_, at, _), cost in states.items():
        ends[at == AFTER_WRITING] = min(ends[at == AFTER_WRITING], cost)
    return tuple(ends)


def wrapped_in(ends, before, after, kind):
    """A row's costs where the row before ended in a written last cell, so that
    a character written next lands at this row's start: at most the one byte
    of moving there less, which only a changed first cell, or one that a run
    of erasing covers before it is written again, can save."""
    if not kind.am:
        return ends
    save = 1 if after[0] != before[0] or any(erasable(a, kind.bce) is not None and a != b
                                             for a, b in zip(after, before)) else 0
    return tuple(max(0, e - save) for e in ends)


def _rows_cost(rows, kind, costs, here):
    """The cheapest chain of rows, each (before, after): the last cell of
    one written lets the next begin without a move."""
    prev = {False: 0}
    for r, (before, after) in enumerate(rows):
        if before == after:
            prev = {False: min(prev.values())}
            continue
        nxt = {}
        alone = row_cost(before, after, kind, costs[r], here[r], False)
        for written, cost in prev.items():
            ends = wrapped_in(alone, before, after, kind) if written else alone
            for last, end in enumerate(ends):
                nxt[bool(last)] = min(nxt.get(bool(last), INF), cost + end)
        prev = nxt
    return min(prev.values())


def least_bytes(state, after, kind):
    """The fewest bytes that any output, in the model above, can change the
    terminal from `state` (a vt.State) to the cells `after` with."""
    before = tuple(tuple(shown(c) for c in row) for row in state.cells)
    after = tuple(tuple(shown(c) for c in row) for row in after)
    rows, cols = len(after), len(after[0])
    changed = [(r, c) for r in range(rows) for c in range(cols) if before[r][c] != after[r][c]]
    if not changed:
        return 0

    # Every changed cell is written in its rendition or erased in its colours.
    classes = []
    for r, c in changed:
        ch, fg, bg, attrs = after[r][c]
        if erasable(after[r][c], kind.bce) is not None:
            if kind.bce:
                classes.append((fg, bg, 0, ~0))
            continue  # plain blanks erase in any rendition
        free = (BOLD | (0 if attrs & REVERSE else BLINK)) if ch == " " else 0
        classes.append((fg, bg, attrs, free))
    walk = rendition_walk(state.rendition, classes)

    here = [-1] * rows
    here[state.row] = state.col
    if state.pending_wrap and state.row + 1 < rows:
        here[state.row + 1] = 0  # a character written lands there (erasing does not: a relaxation)

    # The glyphs' bytes; where some could be one byte in the line-drawing set,
    # also with them so, after at least one byte to select it.
    remapped = set(kind.graphics)
    must_write = [after[r][c][0] for r, c in changed if erasable(after[r][c], kind.bce) is None]
    leave_graphics = 1 if state.graphics and any(ch in remapped for ch in must_write) else 0
    routes = [(False, leave_graphics)]
    if any(ch in kind.line_drawing and len(ch.encode()) > 1 for ch in must_write):
        routes.append((True, 1 if leave_graphics or not state.graphics else 0))
    best = INF
    for line_drawing, select in routes:
        costs = [tuple(_glyph(cell[0], kind, line_drawing) for cell in row) for row in after]
        best = min(best, select + _changes(before, after, kind, costs, here, state))
    return walk + math.ceil(best)


def _glyph(ch, kind, line_drawing):
    if ord(ch) < 0x80 or (line_drawing and ch in kind.line_drawing):
        return 1
    return len(ch.encode())


def _changes(before, after, kind, costs, here, state):
    """The least bytes of writing, erasing and moving, with and without ED."""
    rows, cols = len(after), len(after[0])
    pairs = list(zip(before, after))
    changed_rows = [r for r, (b, a) in enumerate(pairs) if b != a]
    without_ed = _rows_cost(pairs, kind, costs, here)
    # The first thing written or erased that changes a cell is on a changed
    # row: anywhere on it, for erasing can begin at any column.
    vertical, by_cup = row_moves(kind, rows)
    first = min(min(vertical[state.row][r], by_cup[r]) for r in changed_rows)
    without_ed += max(0, first - 1)

    # With ED: each row starts as it was or erased whole in some colours.
    colours = sorted({e for row in after for cell in row for e in [erasable(cell, kind.bce)] if e is not None})
    glyphs = sum(costs[r][c] for r in changed_rows for c in range(cols)
                 if before[r][c] != after[r][c] and erasable(after[r][c], kind.bce) is None)
    if not colours or 3 + glyphs >= without_ed:
        return without_ed
    as_was = [min(row_cost(b, a, kind, costs[r], here[r], True)) if b != a else 0
              for r, (b, a) in enumerate(pairs)]

    def row(r, start, free, wrap_in):
        b, a = pairs[r]
        if start is not None:
            b = (erased(start),) * cols
            # Every cell that erasing does not leave is written: where that
            # alone is well above the row as it was, it stands for the row.
            floor = sum(costs[r][c] for c in range(cols) if a[c] != b[c] and erasable(a[c], kind.bce) is None)
            if floor >= as_was[r] + 4:
                return (floor, floor)
        if b == a or (free and not any(erasable(x, kind.bce) is not None and x != y for x, y in zip(a, b))):
            return (0, INF) if not free else (INF, INF)  # a paid EL helps no row without blanks to erase
        ends = row_cost(b, a, kind, costs[r], here[r], free)
        return wrapped_in(ends, b, a, kind) if wrap_in else ends

    # Between rows: (how the row began, its last cell written, the ED bytes
    # counted so far, up to the 3 of one ED).
    prev = {(None, False, 0.0): 0.0}
    for r in range(rows):
        nxt = {}
        for (start_before, written, counted), total in prev.items():
            for start in [None] + colours:
                for free in (False, True):
                    add = (1.5 if start is not None and start != start_before else 0) + (1.5 if free else 0)
                    for last, end in enumerate(row(r, start, free, written)):
                        if end == INF:
                            continue
                        key = (start, bool(last), min(3.0, counted + add))
                        if total + add + end < nxt.get(key, INF):
                            nxt[key] = total + add + end
        prev = nxt
    with_ed = min(total + (3 - counted) for (_, _, counted), total in prev.items())
    return min(without_ed, with_ed)
