"""Speed benchmarks of the package in an 80 x 25 pseudo-terminal; prints one table.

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

DOWN = b"\x1bOB"  # what xterm sends for Down in keypad mode; both forms are decoded
ENTER = b"\r"
ESC = b"\x1b"
ROUNDS = 5


def workdir(root):
    path = tempfile.mkdtemp(prefix="kesp-bench-")
    shutil.copy(os.path.join(root, "data", "TOLBCNTL.FIL"), path)
    return path


def start(argv, cwd):
    session = PtySession(argv, cwd, env={"KESP_PRINTER": os.path.join(cwd, "printer.txt")})
    return session, session.read_until_quiet(quiet=0.3)


def median(values):
    return statistics.median(values) if values else float("nan")


def highlight_and_help(argv, cwd, open_keys, close_key):
    """Bytes and time of a highlight move, and of a help window's open and close."""
    session, _ = start(argv, cwd)
    moves = [session.key(DOWN) for _ in range(ROUNDS)]
    # back on entry 6 of 7 before the window
    for _ in range((6 - (1 + ROUNDS)) % 7):
        session.key(DOWN)
    opens, closes = [], []
    for _ in range(ROUNDS):
        opens.append(session.key(open_keys))
        closes.append(session.key(close_key))
    session.close()
    return moves, opens, closes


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


def row(table, name, samples):
    table.append((name, median([b for b, _ in samples]), median([t for _, t in samples]) * 1000))


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    bin_dir = os.path.join(os.path.abspath(build), "bin")
    cwd = workdir(root)
    table = []
    ratios = []

    # Alternate the package and the reference so that both see the same machine.
    ours = {"move": [], "open": [], "close": []}
    ref = {"move": [], "open": [], "close": []}
    for _ in range(2):
        m, o, c = highlight_and_help([os.path.join(bin_dir, "kespmenu")], cwd, ENTER, b" ")
        ours["move"] += m; ours["open"] += o; ours["close"] += c
        m, o, c = highlight_and_help([os.path.join(bin_dir, "bench_reference_menu")], cwd, b"w", b" ")
        ref["move"] += m; ref["open"] += o; ref["close"] += c
    for what in ("move", "open", "close"):
        label = {"move": "highlight move", "open": "help window open", "close": "help window close"}[what]
        row(table, f"{label} (package)", ours[what])
        row(table, f"{label} (plain ncurses)", ref[what])
        ratios.append((label, median([b for b, _ in ours[what]]) / max(1, median([b for b, _ in ref[what]]))))

    # A sub-menu, and a hand-over to a demonstration program and back.
    session, _ = start([os.path.join(bin_dir, "kespmenu")], cwd)
    row(table, "sub-menu opening", [session.key(ENTER)])
    row(table, "hand-over to KESPDEMO", [session.key(ENTER, quiet=0.3)])
    for _ in range(3):
        session.key(ESC, quiet=0.3)
    row(table, "hand-back to KESPMENU", [session.key(ESC, quiet=0.3)])
    session.close()

    # Start-up and idle.
    t0 = time.monotonic()
    session = PtySession([os.path.join(bin_dir, "kesptext")], cwd)
    got, last = session.read_until_quiet(quiet=0.3)
    table.append(("start-up to first screen", got, (time.monotonic() - t0 - 0.3) * 1000))
    cpu0 = session.cpu_seconds()
    time.sleep(2.0)
    idle = session.cpu_seconds() - cpu0
    memory = session.peak_memory_kib()
    session.close()
    shutil.rmtree(cwd, ignore_errors=True)

    whole_tour = tour(root, bin_dir)
    if whole_tour is not None:
        table.append(("whole tour in tmux (total bytes, wall ms)", *whole_tour))

    print(f"{'measure':40} {'bytes':>8} {'ms':>9}")
    for name, nbytes, ms in table:
        print(f"{name:40} {nbytes:8.0f} {ms:9.2f}")
    for label, ratio in ratios:
        print(f"{'bytes ratio, ' + label:40} {ratio:8.2f}")
    print(f"{'peak memory at start-up (KiB)':40} {memory:8d}")
    print(f"{'CPU while idle for 2 s (s)':40} {idle:8.3f}")


if __name__ == "__main__":
    main()
