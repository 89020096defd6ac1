"""Asks the terminal it runs in what the package's start-up probe is to ask,
and writes the raw answers to a file; run in an emulator before the package
and again after it.

    probe.py before ANSWERS   ask, then show the calibration pattern until a key comes
    probe.py after ANSWERS    ask, then wait for a key, drawing nothing: the
                              picture of the screen the run left is taken then
    probe.py size ANSWERS     write the terminal's size alone

ANSWERS gets the terminal's TERM and size on its first line ("TERM rows
columns"), then the bytes the terminal sent back. Asking ends with the
primary device attributes, which every terminal answers, so that their
answer marks the end of the others.
"""

import os
import select
import sys
import termios
import time
import tty

# The modes asked by DECRQM: SGR mouse reports and synchronized output,
# which the package is to learn of, and the modes a program changes and must
# give back: cursor keys, the cursor shown, the mouse's reports, the
# alternate screen, bracketed paste.
MODES = (1006, 2026, 1, 25, 1000, 1002, 1003, 1049, 2004)

# Each question: the terminal's name and version (XTVERSION), the secondary
# device attributes, the sixteen colours, the palette stack
# (XTREPORTCOLORS), the modes, the progressive keyboard protocol's flags,
# the cursor's position; then the end marker, DA1.
QUESTIONS = (
    "\033[>0q" "\033[>c" + "".join(f"\033]4;{n};?\033\\" for n in range(16)) + "\033[#R"
    + "".join(f"\033[?{mode}$p" for mode in MODES) + "\033[?u" "\033[6n" "\033[c"
)

# A terminal that answers nothing at all within this long is not going to.
ANSWER_DEADLINE = 30.0

ROWS, COLUMNS = 25, 80


def calibration_colour(row, column):
    """The background of a cell of the calibration pattern: the seven ANSI
    colours besides black in turn, so that every cell stands out from the
    window's margin and each colour is seen. Not the bright ones: a
    multiplexer that has not yet learned what the terminal around it can do
    shows their backgrounds as the plain ones."""
    return 1 + (row + column) % 7


def calibration_pattern():
    out = ["\033[?25l"]
    for row in range(ROWS):
        out.append(f"\033[{row + 1};1H")
        for column in range(COLUMNS):
            colour = calibration_colour(row, column)
            out.append(f"\033[{40 + colour}m ")
    return "".join(out) + "\033[0m"


def read_until_primary_attributes(fd):
    """The bytes that arrive until the answer to DA1 (CSI ? ... c) is among them."""
    answers = b""
    deadline = time.monotonic() + ANSWER_DEADLINE
    while True:
        end = answers.find(b"\033[?")
        while end >= 0:
            tail = answers[end + 3:]
            digits = tail[:len(tail) - len(tail.lstrip(b"0123456789;"))]
            if tail[len(digits):len(digits) + 1] == b"c":
                return answers
            end = answers.find(b"\033[?", end + 1)
        left = deadline - time.monotonic()
        if left <= 0 or not select.select([fd], [], [], left)[0]:
            return answers
        answers += os.read(fd, 4096)


def wait_for_space(fd):
    """Reads until the run types a blank: a late answer is no key."""
    while b" " not in os.read(fd, 4096):
        pass


def write_whole(path, data):
    """Writes the file under another name first, so that it is there whole or not at all."""
    with open(path + ".part", "wb") as out:
        out.write(data)
    os.rename(path + ".part", path)


def main():
    mode, path = sys.argv[1], sys.argv[2]
    fd = sys.stdin.fileno()
    rows, columns = os.get_terminal_size(fd).lines, os.get_terminal_size(fd).columns
    first_line = f"{os.environ.get('TERM', '')} {rows} {columns}\n".encode()
    if mode == "size":
        write_whole(path, first_line)
        return
    saved = termios.tcgetattr(fd)
    tty.setraw(fd)
    try:
        os.write(sys.stdout.fileno(), QUESTIONS.encode())
        answers = read_until_primary_attributes(fd)
        write_whole(path, first_line + answers)
        if mode == "before":
            os.write(sys.stdout.fileno(), calibration_pattern().encode())
        wait_for_space(fd)
        if mode == "before":
            os.write(sys.stdout.fileno(), b"\033[?25h\033[H\033[2J")
    finally:
        termios.tcsetattr(fd, termios.TCSAFLUSH, saved)


if __name__ == "__main__":
    main()
