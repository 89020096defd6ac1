"""The terminal edition in real terminal emulators: `make test-emulators`.

    python3 tests/emulators/run.py BUILD

Under a virtual display of its own, each emulator of emulators.py in turn
runs, with the TERM it sets itself: the probe (probe.py), which asks the
terminal what the package's start-up probe is to ask and shows a
calibration pattern; the package, walked through the screens of
expected_screens (tests/emulators/programs/), each screen's picture read
back cell by cell and compared with the headless console's cells for the
same keys; the probe again, whose answers must equal the first ones; and
key_report, which shows how Alt+H and a lone Esc reach the package.

It writes BUILD/emulators/terminals.md and terminals.json: what each
emulator answered and the result of each check. A run whose checks all
hold also writes the table to tests/emulators/terminals.md and into the
README's Terminals section. A check that fails names the emulator, the
screen and the first differing cell, and keeps the picture in
BUILD/emulators/.
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # nothing of the run's left in the source folder
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from display import Display  # noqa: E402
from emulators import EMULATORS  # noqa: E402
from session import ROOT, Session  # noqa: E402
import table  # noqa: E402

# The colours the package is to show, and the run's KESP_PALETTE: the PC's
# own, which it sets for the run where the terminal lets it ("pc", the
# default), or the emulator's ("terminal").
PALETTE = "pc"


def expected_screens(build):
    """The walk's screens as the headless console shows them, for terminals
    of eight and of sixteen colours."""
    def screens(colours):
        done = subprocess.run([os.path.join(build, "bin", "expected_screens"), colours], capture_output=True,
                              check=True, text=True)
        return json.loads(done.stdout)
    return {colours: screens(colours) for colours in ("eight", "sixteen")}


def installed(emulator):
    return shutil.which(emulator.executable) and (not emulator.inside or shutil.which(emulator.inside))


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build")
    out = os.path.join(build, "emulators")
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    started = time.monotonic()
    screens = expected_screens(build)
    results, missing = [], []
    display = Display()
    try:
        with tempfile.TemporaryDirectory(prefix="kesp-emulators-") as folder:
            for emulator in EMULATORS:
                if not installed(emulator):
                    missing.append(emulator.name)
                    continue
                began = time.monotonic()
                session = Session(emulator, display, os.path.join(folder, emulator.package), build, out, PALETTE)
                results.append(session.run(screens))
                failures = results[-1]["failures"]
                print(failures[0] if failures else f"{emulator.name}: every check held",
                      f"({time.monotonic() - began:.0f} s)", flush=True)
    finally:
        display.close()
    failed = len([result for result in results if result["failures"]]) + len(missing)
    table.write(results, missing, PALETTE, out, None if failed else ROOT)
    print(f"The table: {os.path.join(out, 'terminals.md')}"
          + ("" if failed else ", also in tests/emulators/ and the README's Terminals section"))
    print(f"{len(results) + len(missing) - failed} passed, {failed} failed ({time.monotonic() - started:.0f} s)")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
