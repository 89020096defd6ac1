"""The run's own virtual display (Xvfb on the display number it picks
itself) and what the run does there: find an emulator's window, type keys
into it through the XTEST extension, wait for a condition."""

import os
import subprocess
import time

# How long a condition may take before the run gives up on it: far longer
# than anything takes on two loaded cores, so that reaching it means the
# condition is not coming.
PATIENCE = 90.0
POLL = 0.05


class Failure(Exception):
    """A check that did not hold; the message says what and where."""


def wait_for(condition, what, patience=PATIENCE):
    """Polls `condition` until it returns something true, and returns that;
    fails naming `what` when it has not come within the patience."""
    deadline = time.monotonic() + patience
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure(f"{what} did not come within {patience:.0f} s")
        time.sleep(POLL)


def run_x_tool(words, environment):
    """The output of an X client that the run calls, which is not to hang."""
    try:
        return subprocess.run(words, env=environment, capture_output=True, timeout=PATIENCE).stdout
    except subprocess.TimeoutExpired:
        raise Failure(f"{' '.join(words)} did not end within {PATIENCE:.0f} s") from None


class Display:
    """Xvfb with a screen of 1280 x 1024 at 24 bits and 96 dots an inch,
    listening on no network; `environment` reaches it."""

    def __init__(self):
        read_end, write_end = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-dpi", "96", "-nolisten", "tcp"],
            pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as answer:
            number = answer.readline().strip()
        if not number:
            self.server.kill()
            self.server.wait()
            raise Failure("Xvfb did not start")
        self.environment = {"DISPLAY": f":{number}"}

    def close(self):
        self.server.terminate()
        self.server.wait()

    def xdotool(self, *words):
        return run_x_tool(["xdotool", *words], {**os.environ, **self.environment}).decode().split()

    def window_of(self, pid):
        """The largest mapped window of process `pid`, once there is one."""
        def window():
            found = self.xdotool("search", "--onlyvisible", "--pid", str(pid))
            sizes = [(self.window_area(w), w) for w in found]
            return max(sizes)[1] if sizes else None
        return wait_for(window, f"a window of process {pid}")

    def window_area(self, window):
        words = self.xdotool("getwindowgeometry", "--shell", window)
        values = dict(word.split("=") for word in words)
        return int(values.get("WIDTH", 0)) * int(values.get("HEIGHT", 0))

    def type_keys(self, window, keys):
        """Types `keys` (X keysym names, "alt+h" for a chord) into the window:
        the keyboard's focus given to it, then each key pressed and released
        through XTEST, as a person's keyboard would."""
        self.xdotool("windowfocus", "--sync", window)
        if keys:
            self.xdotool("key", "--delay", "30", *keys)
