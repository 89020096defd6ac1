"""The table the emulator run writes: what each emulator answered and how
each check went, as terminals.json for machines and terminals.md for the
README's Terminals section, whose whole text it is."""

import json
import os

from answers import SGR_MOUSE, SYNCHRONIZED_OUTPUT
from emulators import EMULATORS

ALT_H, ESC = "0,35", "27,0"  # as key_report writes them
SECTION = "## Terminals\n\n"

INTRODUCTION = """\
The terminals below are those the package's emulator tests ran the programs
in, each as a Debian system has it, under a virtual display: the tutorial's
title screen, the main menu, a help window, an estimate's screens left by Esc
and the end of the run, every cell's colours read back from the window's
pixels and compared with what the programs put there; then Alt+H and a lone
Esc. This table is what that run wrote.

{palette}
At start the programs ask the terminal whether it has synchronized output
and the progressive keyboard protocol; the first frame waits for no answer,
and what an answer turns on applies from then. After the run every terminal
answered as before it: the same palette, the same modes.
"""

# What the introduction says of the colours, by the run's palette.
PALETTE_TEXT = {
    "terminal": """\
The programs show each terminal's own sixteen colours, so each shows them in
its own shades: its palette, as its makers document it, is what the run
compares the pixels with.
""",
    "pc": """\
The programs set the terminal's sixteen colours to the PC's for the run and
give it its own back at the end (and while the run is suspended), wherever
the terminal lets a program do that and give them back: there the PC's exact
colours are what the run compares the pixels with, elsewhere (GNU screen) the
terminal's own. With `KESP_PALETTE=terminal` every terminal shows its own.
""",
}

ELSEWHERE = """\
The Linux console cannot run under a virtual display, so it is not among
them: its entry, `TERM=linux` (eight colours, the bright ones bold), and the
way its palette is set and given back (`ESC ] P`, `ESC ] R`) are tested
through a terminal of the tests' own, as are `vt220` and `vt100` (no
colours: the monochrome display's reverse, bold and underline) and a run
without a UTF-8 locale, whose boxes come from the terminal's line-drawing
set.
"""


def colours(result, emulator, palette):
    whose = "the PC's" if palette == "pc" and emulator.sets_palette else "its own palette"
    if result["colours"] >= 16:
        return f"16, {whose}"
    return f"8, {whose}, the bright ones bold" + (", which it shows bright" if emulator.bold_brightens else "")


def boxes(result):
    gaps = result["unjoined box cells"]
    return "the UTF-8 glyphs, lines joined" if not gaps else f"the UTF-8 glyphs, {gaps} cells' lines not joined"


def lone_esc(result, emulator):
    if result["keys"]["Esc"] != ESC:
        return f"read as {result['keys']['Esc']}"
    if result["before"]["keyboard protocol flags"] is not None:
        return "at once, as the keyboard protocol's `CSI 27 u`"
    return f"after {emulator.esc_wait}"


def alt(result):
    read = result["keys"]["Alt+H"]
    if read == ALT_H:
        return "Alt+letter"
    character, scan = (int(part) for part in read.split(","))
    if character:
        return f"an 8-bit character (Alt+H types {bytes([character]).decode('cp437')})"
    return f"Alt+H read as the key {character},{scan}"


def mouse(result):
    state = result["before"]["modes"].get(str(SGR_MOUSE))
    return "SGR reports (DECRQM 1006)" if state in (1, 2) else "no answer to DECRQM 1006"


def palette_answers(result):
    answered = [colour for colour in result["before"]["palette"] if colour]
    if len(answered) < 16:
        return "no answer to `OSC 4`" if not answered else f"answers `OSC 4` for {len(answered)} colours"
    stack = " and has a palette stack (`XTREPORTCOLORS`)" if result["before"]["palette stack"] else ""
    return "answers `OSC 4`" + stack


def main_row(result, emulator, palette):
    return [f"{emulator.name} {result['version']}", f"`{result['before']['TERM']}`", colours(result, emulator, palette),
            boxes(result), lone_esc(result, emulator), alt(result), mouse(result), palette_answers(result)]


def answers_row(result, emulator):
    answers = result["before"]

    def mode(number):
        state = answers["modes"].get(str(number))
        return {None: "no answer", 0: "unknown (0)", 1: "yes (1)", 2: "yes (2)", 3: "yes (3)",
                4: "no (4)"}.get(state, str(state))
    flags = answers["keyboard protocol flags"]
    return [emulator.name, answers["version"] or "no answer", answers["secondary attributes"] or "no answer",
            mode(SYNCHRONIZED_OUTPUT), "no answer" if flags is None else f"flags {flags}", mode(SGR_MOUSE),
            " ".join(answers["palette"][:8]) if all(answers["palette"]) else "no answer",
            " ".join(answers["palette"][8:]) if all(answers["palette"]) else "",
            "no answer" if answers["palette stack"] is None else "{};{}".format(*answers["palette stack"])]


def markdown_table(header, rows):
    lines = ["| " + " | ".join(header) + " |", "|" + "---|" * len(header)]
    lines += ["| " + " | ".join(row) + " |" for row in rows]
    return "\n".join(lines) + "\n"


def hints(result, emulator):
    opens = result["opens at"]
    size = (f"opens at {opens[0]} x {opens[1]}; {emulator.resize} opens it at 80 x 25." if opens else
            f"takes the size of the terminal it runs in: {emulator.resize}.")
    return " ".join([f"- **{emulator.name}** {size}", f"Its palette: {emulator.palette_source}."] + emulator.hints)


def markdown(ran, palette):
    """The README's Terminals section: `ran` is (result, emulator) pairs."""
    text = INTRODUCTION.format(palette=PALETTE_TEXT[palette]) + "\n"
    text += markdown_table(["terminal", "`TERM`", "colours", "boxes and arrows", "a lone Esc", "Alt", "mouse",
                            "palette"], [main_row(result, emulator, palette) for result, emulator in ran])
    text += "\nWhat each answered at start, before the programs' first frame:\n\n"
    text += markdown_table(["terminal", "name and version (`XTVERSION`)", "secondary attributes",
                            "synchronized output (`DECRQM 2026`)", "keyboard protocol (`CSI ? u`)",
                            "SGR mouse (`DECRQM 1006`)", "colours 0-7 (`OSC 4`)", "colours 8-15",
                            "palette stack (`XTREPORTCOLORS`)"],
                           [answers_row(result, emulator) for result, emulator in ran])
    text += "\nThe size each opens at, and what else to know:\n\n"
    text += "\n".join(hints(result, emulator) for result, emulator in ran) + "\n\n" + ELSEWHERE
    return text


def failures_text(results, missing):
    lines = [failure for result in results for failure in result["failures"]]
    lines += [f"{name}: not installed" for name in missing]
    return "".join(f"- {line}\n" for line in lines)


def write(results, missing, palette, out, root):
    """Writes the table into `out`; where `root` is given (a run whose
    checks all held), also into the repository: tests/emulators/terminals.md
    and the README's Terminals section."""
    by_name = {emulator.name: emulator for emulator in EMULATORS}
    ran = [(result, by_name[result["emulator"]]) for result in results if not result["failures"]]
    text = markdown(ran, palette)
    machine = json.dumps({"palette": palette, "terminals": results, "not installed": missing}, indent=1) + "\n"
    failed = failures_text(results, missing)
    write_file(os.path.join(out, "terminals.json"), machine)
    write_file(os.path.join(out, "terminals.md"), text + (f"\nFailed:\n\n{failed}" if failed else ""))
    if root:
        write_file(os.path.join(root, "tests", "emulators", "terminals.json"), machine)
        write_file(os.path.join(root, "tests", "emulators", "terminals.md"), text)
        splice_readme(os.path.join(root, "README.md"), text)


def write_file(path, text):
    with open(path, "w") as out:
        out.write(text)


def splice_readme(path, text):
    """Makes `text` the whole of the README's Terminals section."""
    with open(path) as readme:
        whole = readme.read()
    start = whole.index(SECTION) + len(SECTION)
    end = whole.index("\n## ", start) + 1
    write_file(path, whole[:start] + text + "\n" + whole[end:])
