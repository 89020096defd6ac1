"""Speed benchmarks of the package in an 80 x 25 pseudo-terminal; prints one table.

Each change on screen is measured in bytes, write() calls and milliseconds
to the last byte (from the key, or for a first frame from the program's
spawn), beside a plain ncurses program making the same
change (run alternately with the package, so that both see the same machine)
and beside the least the change can cost (reckoned from the two screens:
absolute positioning, combined renditions, every character's UTF-8 bytes).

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
from ptyterm import PtySession  # noqa: E402
from vt import least_bytes  # noqa: E402

DOWN = b"\x1bOB"  # what xterm sends for Down in keypad mode; both forms are decoded
ENTER = b"\r"
ESC = b"\x1b"
ROUNDS = 5
STARTS = 5  # spawns of each program for the start-up time


def workdir(root):
    path = tempfile.mkdtemp(prefix="kesp-bench-")
    shutil.copy(os.path.join(root, "data", "TOLBCNTL.FIL"), path)
    return path


class Change:
    """What one key cost: bytes, write() calls, milliseconds, and the least it could cost."""

    def __init__(self, nbytes, writes, seconds, least):
        self.bytes, self.writes, self.ms, self.least = nbytes, writes, seconds * 1000, least


def start(argv, cwd):
    """A program's session and its first frame, from the spawn to its last byte."""
    session = PtySession(argv, cwd, env={"KESP_PRINTER": os.path.join(cwd, "printer.txt")})
    got, last = session.read_until_quiet(quiet=0.3)
    seconds = last - session.started if last is not None else 0.0
    return session, Change(got, session.writes(), seconds, None)


def press(session, key, quiet=0.15):
    before = session.screen.snapshot()
    writes = session.writes()
    got, seconds = session.key(key, quiet)
    return Change(got, session.writes() - writes, seconds, least_bytes(before, session.screen.snapshot()))


def highlight_and_help(argv, cwd, open_key, close_key):
    """The first frame, a highlight move, and a help window's open and close,
    with the program's peak memory after them."""
    session, first = start(argv, cwd)
    changes = {"first": [first], "move": [press(session, DOWN) for _ in range(ROUNDS)], "open": [], "close": []}
    # back on entry 6 of 7 before the window
    for _ in range((6 - (1 + ROUNDS)) % 7):
        press(session, DOWN)
    for _ in range(ROUNDS):
        changes["open"].append(press(session, open_key))
        changes["close"].append(press(session, close_key))
    memory = session.peak_memory_kib()
    session.close()
    return changes, memory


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


def median(changes, field):
    values = [getattr(c, field) for c in changes if getattr(c, field) is not None]
    return statistics.median(values) if values else None


def cell(value, digits=0):
    return "-" if value is None else f"{value:.{digits}f}"


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    bin_dir = os.path.join(os.path.abspath(build), "bin")
    reference = os.path.join(bin_dir, "bench_reference_menu")
    cwd = workdir(root)

    # Alternate the package and the reference so that both see the same machine.
    ours = {"first": [], "move": [], "open": [], "close": []}
    ref = {"first": [], "move": [], "open": [], "close": []}
    memory = {"ours": 0, "ref": 0}
    for _ in range(2):
        changes, peak = highlight_and_help([os.path.join(bin_dir, "kespmenu")], cwd, ENTER, b" ")
        for what in ours:
            ours[what] += changes[what]
        memory["ours"] = max(memory["ours"], peak)
        if os.path.exists(reference):
            changes, peak = highlight_and_help([reference], cwd, b"w", b" ")
            for what in ref:
                ref[what] += changes[what]
            memory["ref"] = max(memory["ref"], peak)

    rows = []  # (measure, package bytes, reference bytes, least bytes, package writes, reference writes, package ms, reference ms)
    labels = {"move": "highlight move", "open": "help window open", "close": "help window close",
              "first": "first frame of kespmenu"}
    for what in ("move", "open", "close", "first"):
        rows.append((labels[what], median(ours[what], "bytes"), median(ref[what], "bytes"), median(ours[what], "least"),
                     median(ours[what], "writes"), median(ref[what], "writes"),
                     median(ours[what], "ms"), median(ref[what], "ms")))

    # The tutorial's first frame, a sub-menu, and a hand-over to a demonstration program and back.
    session, first = start([os.path.join(bin_dir, "kesptext")], cwd)
    session.close()
    rows.append(("first frame of kesptext", first.bytes, None, None, first.writes, None, first.ms, None))
    session, _ = start([os.path.join(bin_dir, "kespmenu")], cwd)
    steps = [("sub-menu opening", press(session, ENTER)), ("hand-over to KESPDEMO", press(session, ENTER, quiet=0.3))]
    for _ in range(3):
        press(session, ESC, quiet=0.3)
    steps.append(("hand-back to KESPMENU", press(session, ESC, quiet=0.3)))
    session.close()
    for name, change in steps:
        rows.append((name, change.bytes, None, change.least, change.writes, None, change.ms, None))

    # Start-up, alternately, and idle.
    starts = {"ours": [], "ref": []}
    for _ in range(STARTS):
        for who, argv in (("ours", [os.path.join(bin_dir, "kespmenu")]), ("ref", [reference])):
            if who == "ref" and not os.path.exists(reference):
                continue
            session, first = start(argv, cwd)
            session.close()
            starts[who].append(first.ms)
    session = PtySession([os.path.join(bin_dir, "kesptext")], cwd)
    session.read_until_quiet(quiet=0.3)
    cpu0 = session.cpu_seconds()
    time.sleep(2.0)
    idle = session.cpu_seconds() - cpu0
    session.close()
    shutil.rmtree(cwd, ignore_errors=True)
    whole_tour = tour(root, bin_dir)

    print(f"{'bytes, write() calls and ms per change':40} {'package':>8} {'ncurses':>8} {'least':>8}"
          f" {'writes':>7} {'ncurses':>8} {'ms':>7} {'ncurses':>8}")
    for name, nbytes, rbytes, least, writes, rwrites, ms, rms in rows:
        print(f"{name:40} {cell(nbytes):>8} {cell(rbytes):>8} {cell(least):>8}"
              f" {cell(writes):>7} {cell(rwrites):>8} {cell(ms, 2):>7} {cell(rms, 2):>8}")
    print(f"{'peak memory of kespmenu (KiB)':40} {memory['ours']:8d} {memory['ref']:8d}")
    print(f"{'start-up of kespmenu to first screen (ms)':40} {statistics.median(starts['ours']):8.2f}"
          f" {cell(statistics.median(starts['ref']) if starts['ref'] else None, 2):>8}")
    print(f"{'CPU while idle for 2 s (s)':40} {idle:8.3f}")
    if whole_tour is not None:
        print(f"{'whole tour in tmux (bytes, wall ms)':40} {whole_tour[0]:8d} {'':8} {'':8} {'':7} {'':8}"
              f" {whole_tour[1]:7.0f}")


if __name__ == "__main__":
    main()
