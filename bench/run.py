"""Speed benchmarks of the package in an 80 x 25 pseudo-terminal of each of
five terminal types, in a UTF-8 locale; prints one table for each measure.

Each change on screen is measured in bytes, write() calls and milliseconds
to the last byte (from the key, or for a first frame from the program's
spawn), beside a plain C ncurses program making the same change (run
alternately with the package, so that both see the same machine) and beside
the least that any output can send for it on that type, reckoned from the
two screens (see least.py). That C program is also the floor for start-up,
peak memory and CPU a key, and the package's resident memory is shown by
part beside its own (see memory_map.py).

The numbers stand only on a screen read right, so the run stops with a
failure where the small terminal met a sequence it does not follow, where a
program's screens read back differently on two types (the same text on all,
the same cells where the types show the same colours), or where a program
sent less than the least, which would mean that the bound is wrong.

Usage: python3 bench/run.py BUILD_DIR
"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from least import least_bytes  # noqa: E402
from memory_map import print_memory_map, resident_parts  # noqa: E402
from ptyterm import ATTRIBUTES, PROTOCOL, SILENT, PtySession  # noqa: E402
from vt import BOLD, shown, text  # noqa: E402

TYPES = ("xterm-256color", "tmux-256color", "screen-256color", "linux", "vt220")
ENTER = b"\r"
ESC = b"\x1b"
ROUNDS = 5
STARTS = 5  # spawns of each program for the start-up time
BATCHES, MOVES_A_BATCH = 20, 100  # highlight moves of each program in a run for the CPU a key
CPU_RUNS = 3


def workdir(root):
    path = tempfile.mkdtemp(prefix="kesp-bench-")
    shutil.copy(os.path.join(root, "data", "TOLBCNTL.FIL"), path)
    return path


class Change:
    """What one key (or a start) cost: bytes, write() calls, milliseconds, and the least it could cost."""

    def __init__(self, nbytes, writes, seconds, least):
        self.bytes, self.writes, self.ms, self.least = nbytes, writes, seconds * 1000, least


class Run:
    """One program in one terminal type: its changes, and the screens they left, for the checks."""

    def __init__(self, argv, cwd, term, failures, answers=ATTRIBUTES):
        self.term, self.failures = term, failures
        self.session = PtySession(argv, cwd, term, env={"KESP_PRINTER": os.path.join(cwd, "printer.txt")},
                                  answers=answers)
        self.screens = []

    def start(self):
        """The first frame, from the spawn to its last byte."""
        before = self.session.screen.state()
        got, last = self.session.read_until_quiet(quiet=0.3)
        seconds = last - self.session.started if last is not None else 0.0
        return self._change(before, got, self.session.writes(), seconds)

    def press(self, key, quiet=0.15):
        before = self.session.screen.state()
        writes = self.session.writes()
        got, seconds = self.session.key(key, quiet)
        return self._change(before, got, self.session.writes() - writes, seconds)

    def _change(self, before, got, writes, seconds):
        screen = self.session.screen
        self.screens.append([row[:] for row in screen.cells])
        return Change(got, writes, seconds, least(before, screen.cells, screen.kind))

    def close(self):
        unknown = self.session.screen.unknown
        if unknown:
            self.failures.append(f"{self.term}: the benchmark's terminal does not follow {', '.join(sorted(unknown))}")
        self.session.close()


_leasts = {}


def least(state, after, kind):
    """least_bytes, once for each change: the rounds repeat them."""
    key = (kind.name, tuple(map(tuple, state.cells)), state.row, state.col, state.pending_wrap, state.rendition,
           state.graphics, tuple(map(tuple, after)))
    if key not in _leasts:
        _leasts[key] = least_bytes(state, after, kind)
    return _leasts[key]


def highlight_and_help(run, open_key, close_key):
    """The first frame, a highlight move, and a help window's open and close."""
    down = run.session.screen.kind.down
    changes = {"first": [run.start()], "move": [run.press(down) for _ in range(ROUNDS)], "open": [], "close": []}
    # back on entry 6 of 7 before the window
    for _ in range((6 - (1 + ROUNDS)) % 7):
        run.press(down)
    for _ in range(ROUNDS):
        changes["open"].append(run.press(open_key))
        changes["close"].append(run.press(close_key))
    return changes


def hand_over(run):
    """The tutorial's first frame, or the menu's first frame, a sub-menu, and a
    hand-over to a demonstration program and back."""
    run.start()
    steps = {"sub": run.press(ENTER), "over": run.press(ENTER, quiet=0.3)}
    for _ in range(3):
        run.press(ESC, quiet=0.3)
    steps["back"] = run.press(ESC, quiet=0.3)
    return steps


def measure_type(term, bin_dir, reference, cwd, failures):
    """Every change on one terminal type: {measure: ([package changes], [reference changes])},
    the screens each program left in turn, and the peak memory of each."""
    ours = {what: [] for what in ("first", "move", "open", "close")}
    ref = {what: [] for what in ours}
    screens = {"package": [], "ncurses": []}
    memory = {"package": 0, "ncurses": 0}
    for _ in range(2):
        for name, argv, open_key, changes in (("package", [os.path.join(bin_dir, "kespmenu")], ENTER, ours),
                                              ("ncurses", [reference], b"w", ref)):
            if name == "ncurses" and not os.path.exists(reference):
                continue
            run = Run(argv, cwd, term, failures)
            for what, got in highlight_and_help(run, open_key, b" ").items():
                changes[what] += got
            memory[name] = max(memory[name], run.session.peak_memory_kib())
            run.close()
            screens[name] += run.screens
    run = Run([os.path.join(bin_dir, "kesptext")], cwd, term, failures)
    text_first = run.start()
    run.close()
    screens["package"] += run.screens
    run = Run([os.path.join(bin_dir, "kespmenu")], cwd, term, failures)
    steps = hand_over(run)
    run.close()
    screens["package"] += run.screens
    measures = {what: (ours[what], ref[what]) for what in ours}
    measures["text first"] = ([text_first], [])
    for what, change in steps.items():
        measures[what] = ([change], [])
    return measures, screens, memory


def eight_colours(cells):
    """How a screen drawn in sixteen colours shows in eight, with bold for the bright ones."""
    return [[shown((ch, fg - 8 if fg >= 8 else fg, bg, attrs | BOLD if fg >= 8 else attrs))
             for ch, fg, bg, attrs in row] for row in cells]


def check_screens(screens, failures):
    """Each program's screens, step by step, read back alike on every type."""
    first = TYPES[0]
    for program in ("package", "ncurses"):
        for term in TYPES[1:]:
            if len(screens[term][program]) != len(screens[first][program]):
                failures.append(f"{program} took other steps on {term} than on {first}")
                continue
            for step, (theirs, base) in enumerate(zip(screens[term][program], screens[first][program])):
                if text(theirs) != text(base):
                    failures.append(f"{program}'s screen {step + 1} reads differently on {term} than on {first}")
                    break
                like = [[shown(c) for c in row] for row in theirs]
                if (term.endswith("256color") and like != [[shown(c) for c in row] for row in base]) or \
                        (term == "linux" and program == "package" and like != eight_colours(base)):
                    failures.append(f"{program}'s screen {step + 1} has other renditions on {term} than on {first}")
                    break


def tour(root, bin_dir):
    """Wall time and terminal output of the end-to-end tour (the CTest tour in
    tmux), with kesptext's output counted by script(1)'s timing log."""
    if shutil.which("script") is None or shutil.which("tmux") is None:
        return None
    wrappers = tempfile.mkdtemp(prefix="kesp-bench-bin-")
    timing = os.path.join(wrappers, "timing.log")
    wrapper = os.path.join(wrappers, "kesptext")
    with open(wrapper, "w") as f:
        f.write("#!/bin/sh\n"
                f"exec script -q -e -m advanced -T '{timing}' -O /dev/null -c '{bin_dir}/kesptext'\n")
    os.chmod(wrapper, 0o755)
    env = dict(os.environ, KESP_BIN=wrappers, KESP_DATA=os.path.join(root, "data"))
    t0 = time.monotonic()
    result = subprocess.run([os.path.join(bin_dir, "test_e2e"), "--gtest_filter=TourEndToEnd.*"],
                            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    wall = time.monotonic() - t0
    written = 0
    if os.path.exists(timing):
        with open(timing) as f:
            written = sum(int(line.split()[2]) for line in f if line.startswith("O "))
    shutil.rmtree(wrappers, ignore_errors=True)
    return (written, wall * 1000) if result.returncode == 0 else None


def start_up(argv, cwd, failures, answers=ATTRIBUTES):
    """Milliseconds from the spawn to the first frame's last byte, on the first type."""
    run = Run(argv, cwd, TYPES[0], failures, answers)
    change = run.start()
    run.close()
    return change.ms


def cpu_a_key(programs, cwd):
    """Microseconds of user and system time a highlight move costs each
    program, over a long run of moves: the programs take turns a batch of moves
    at a time, so that both see the same load, and each move is sent once the
    last one's frame is out."""
    sessions = {name: PtySession(argv, cwd, TYPES[0]) for name, argv in programs.items()}
    spent = dict.fromkeys(sessions, 0.0)
    for session in sessions.values():
        session.read_until_quiet(quiet=0.3)
    for _ in range(BATCHES):
        for name, session in sessions.items():
            before = session.cpu_seconds()
            for _ in range(MOVES_A_BATCH):
                session.settled_key(session.screen.kind.down)
            spent[name] += session.cpu_seconds() - before
    for session in sessions.values():
        session.close()
    return {name: seconds / (BATCHES * MOVES_A_BATCH) * 1e6 for name, seconds in spent.items()}


def memory_map(argv, cwd):
    """The program's resident memory by part, once its first frame is out."""
    session = PtySession(argv, cwd, TYPES[0])
    session.read_until_quiet(quiet=0.3)
    parts = resident_parts(session.pid)
    session.close()
    return parts


def print_floor(rows):
    """The package's start-up, peak memory and CPU a key beside the plain C
    program's, and their ratios: each row a label, {side: [values]} and digits."""
    print(f"{'against the C floor':40}{'package':>10}{'C':>10}{'ratio':>10}")
    for label, values, digits in rows:
        ours, floor = (statistics.median(values[side]) if values.get(side) else None for side in ("package", "ncurses"))
        ratio = f"{ours / floor:.2f}x" if ours is not None and floor else "-"
        print(f"{label:40}{figure(ours, digits):>10}{figure(floor, digits):>10}{ratio:>10}")
    print("  (kespmenu and the plain C ncurses menu on xterm-256color, taking turns; medians of the runs)")
    print()


# Esc as a terminal sends it without the keyboard protocol, and with it.
ESC_KEYS = {ATTRIBUTES: ESC, PROTOCOL: b"\x1b[27u"}


def esc_reaction(argv, cwd, failures, answers):
    """Milliseconds from Esc to the last byte it causes: a sub-menu closed back to
    the main menu, on a terminal without or with the keyboard protocol."""
    run = Run(argv, cwd, TYPES[0], failures, answers)
    run.start()
    times = []
    for _ in range(ROUNDS):
        run.press(ENTER)
        times.append(run.press(ESC_KEYS[answers], quiet=0.3).ms)
    run.close()
    return statistics.median(times)


def median(changes, field):
    values = [getattr(c, field) for c in changes if getattr(c, field) is not None]
    return statistics.median(values) if values else None


def figure(value, digits=0):
    return "-" if value is None else f"{value:.{digits}f}"


LABELS = {"move": "highlight move", "open": "help window open", "close": "help window close",
          "first": "first frame of kespmenu", "text first": "first frame of kesptext",
          "sub": "sub-menu opening", "over": "hand-over to KESPDEMO", "back": "hand-back to KESPMENU"}


def print_table(title, measures, fields, note):
    """One row for each change, one column for each type: the fields' medians, package first."""
    print(f"{title:34}" + "".join(f"{term:>17}" for term in TYPES))
    for what, label in LABELS.items():
        cells = []
        for term in TYPES:
            ours, ref = measures[term][what]
            values = []
            for side, field, digits in fields:
                values.append(figure(median(ours if side == "package" else ref, field), digits))
            cells.append("/".join(values))
        print(f"{label:34}" + "".join(f"{cell:>17}" for cell in cells))
    print(f"  ({note})")
    print()


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    bin_dir = os.path.join(os.path.abspath(build), "bin")
    reference = os.path.join(bin_dir, "bench_reference_menu")
    cwd = workdir(root)
    failures = []

    measures, screens, memory = {}, {}, {}
    for term in TYPES:
        measures[term], screens[term], memory[term] = measure_type(term, bin_dir, reference, cwd, failures)
    check_screens(screens, failures)
    for term in TYPES:
        for what, sides in measures[term].items():
            for program, changes in zip(("the package", "ncurses"), sides):
                for change in changes:
                    if change.bytes < change.least:
                        failures.append(f"{program} sent {change.bytes} bytes for the {LABELS[what]} on {term}, "
                                        f"below the least of {change.least}: the bound is wrong")

    # Start-up, CPU a key and memory, alternately, and idle.
    programs = {"package": [os.path.join(bin_dir, "kespmenu")], "ncurses": [reference]}
    if not os.path.exists(reference):
        del programs["ncurses"]
    starts = {name: [] for name in programs}
    for _ in range(STARTS):
        for name, argv in programs.items():
            starts[name].append(start_up(argv, cwd, failures))
    cpu = {name: [] for name in programs}
    for _ in range(CPU_RUNS):
        for name, cost in cpu_a_key(programs, cwd).items():
            cpu[name].append(cost)
    maps = {name: memory_map(argv, cwd) for name, argv in programs.items()}
    kespmenu = programs["package"]
    first_frames = {answers: statistics.median(start_up(kespmenu, cwd, failures, answers) for _ in range(STARTS))
                    for answers in (ATTRIBUTES, PROTOCOL, SILENT)}
    esc = {answers: esc_reaction(kespmenu, cwd, failures, answers) for answers in ESC_KEYS}
    session = PtySession([os.path.join(bin_dir, "kesptext")], cwd, TYPES[0])
    session.read_until_quiet(quiet=0.3)
    cpu0 = session.cpu_seconds()
    time.sleep(2.0)
    idle = session.cpu_seconds() - cpu0
    session.close()
    shutil.rmtree(cwd, ignore_errors=True)
    whole_tour = tour(root, bin_dir)

    print_table("bytes: package/ncurses/least", measures,
                (("package", "bytes", 0), ("ncurses", "bytes", 0), ("package", "least", 0)),
                "least: of the package's change; ncurses draws other renditions on linux and vt220, "
                "and no program sends less than the least of its own change")
    print_table("write() calls: package/ncurses", measures, (("package", "writes", 0), ("ncurses", "writes", 0)),
                "medians of the changes")
    print_table("ms to the last byte: pkg/ncurses", measures, (("package", "ms", 2), ("ncurses", "ms", 2)),
                "from the key; a first frame from the program's spawn")
    print_floor((("start-up to the first frame (ms)", starts, 2),
                 ("peak memory (KiB)", {side: [kib] for side, kib in memory[TYPES[0]].items() if kib}, 0),
                 ("CPU a highlight move (us)", cpu, 1)))
    print_memory_map({("C" if side == "ncurses" else side): parts for side, parts in maps.items()})
    for answers, ms in first_frames.items():
        print(f"{'first frame of kespmenu, answering ' + answers + ' (ms)':58} {ms:8.2f}")
    for answers, ms in esc.items():
        print(f"{'Esc to the main menu, answering ' + answers + ' (ms)':58} {ms:8.2f}")
    print(f"{'CPU while idle for 2 s (s)':40} {idle:8.3f}")
    if whole_tour is not None:
        print(f"{'whole tour in tmux (bytes, wall ms)':40} {whole_tour[0]:8d} {whole_tour[1]:8.0f}")
    for failure in failures:
        print(f"FAILED: {failure}")
    if failures:
        sys.exit(1)


if __name__ == "__main__":
    main()
