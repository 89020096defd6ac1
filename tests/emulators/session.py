"""One emulator's part of the run: its size as it opens, then the probe, the
package's walk, the probe again and the keys, in one window of it."""

import os
import shlex
import signal
import stat
import subprocess
import sys

import checks
import picture
from answers import Answers
from display import Failure, wait_for
from picture import find_grid, read_cells
from probe import ROWS, COLUMNS, calibration_colour

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))


class Session:
    def __init__(self, emulator, display, folder, build, out, palette):
        self.emulator, self.display, self.folder, self.build, self.out = emulator, display, folder, build, out
        self.palette = palette
        self.slug = emulator.package
        self.environment = self.prepare()

    def path(self, name):
        return os.path.join(self.folder, name)

    def prepare(self):
        """The run's own folders (home, configuration, the package's working
        folder with the shipped control file) and the environment the
        emulator gets, nothing of the user's in it."""
        for name in ("home", "config/xdg", "cache", "data", "work", "screen"):
            os.makedirs(self.path(name))
        runtime = self.path("runtime")
        os.makedirs(runtime, mode=0o700)
        os.chmod(self.path("screen"), stat.S_IRWXU)  # GNU screen wants its folder private
        with open(os.path.join(ROOT, "data", "TOLBCNTL.FIL"), "rb") as shipped:
            with open(self.path("work/TOLBCNTL.FIL"), "wb") as copy:
                copy.write(shipped.read())
        environment = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": self.path("home"),
                       "XDG_CONFIG_HOME": self.path("config/xdg"), "XDG_CACHE_HOME": self.path("cache"),
                       "XDG_DATA_HOME": self.path("data"), "XDG_RUNTIME_DIR": runtime,
                       "SCREENDIR": self.path("screen"), "LANG": "C.UTF-8", "KESP_PALETTE": self.palette,
                       **self.display.environment, **self.emulator.environment}
        return environment

    def driver(self, name, lines):
        """A shell script of the run that the emulator starts."""
        script = self.path(name)
        with open(script, "w") as out:
            out.write("exec 2>>" + shlex.quote(self.path("driver.log")) + "\n" + "\n".join(lines) + "\n")
        return ["/bin/sh", script]

    def probe(self, mode, answers):
        return f"{shlex.quote(sys.executable)} {shlex.quote(os.path.join(HERE, 'probe.py'))} {mode} {answers}"

    def start(self, program, sized):
        log = open(self.path("emulator.log"), "a")
        words = self.emulator.command(self.emulator, self.folder, program, sized)
        process = subprocess.Popen(words, env=self.environment, cwd=self.path("work"), stdin=subprocess.DEVNULL,
                                   stdout=log, stderr=log, start_new_session=True)
        log.close()
        return process

    def using(self, process, steps):
        """Does `steps` with the emulator running, then waits for it to close,
        as it does when its program ends; ends it at once where a step fails."""
        try:
            done = steps()
            wait_for(lambda: process.poll() is not None, f"{self.emulator.name} to close when its program ended")
            return done
        finally:
            self.end(process)

    def end(self, process):
        """Ends what is left of what this session started: the emulator (its
        own process group), and a multiplexer's server on this session's own
        socket or folder."""
        if process.poll() is None:
            os.killpg(process.pid, signal.SIGKILL)
            process.wait()
        if os.path.exists(self.path("tmux.sock")):
            subprocess.run(["tmux", "-S", self.path("tmux.sock"), "kill-server"], capture_output=True)
        if os.listdir(self.path("screen")):
            subprocess.run(["screen", "-S", "kesp", "-X", "quit"], env=self.environment, capture_output=True)

    def read_when_there(self, name, what):
        wait_for(lambda: os.path.exists(self.path(name)), what)
        with open(self.path(name), "rb") as answers:
            return answers.read()

    def opening_size(self):
        """The size it opens at by itself, which the README's hints give."""
        if self.emulator.inside:
            return None
        process = self.start(self.driver("size.sh", [self.probe("size", self.path("size"))]), sized=False)
        answers = self.using(process, lambda: Answers(self.read_when_there("size", f"{self.emulator.name}'s size")))
        return [answers.columns, answers.rows]

    def run(self, screens):
        result = {"emulator": self.emulator.name, "package": self.emulator.package, "version": self.version(),
                  "failures": [], "checks": {}}
        try:
            result["opens at"] = self.opening_size()
            self.walk(screens, result)
        except Failure as failure:
            result["failures"].append(f"{self.emulator.name}: {failure}")
        return result

    def version(self):
        done = subprocess.run(["dpkg-query", "-W", "-f", "${Version}", self.emulator.package], capture_output=True,
                              text=True)
        upstream = done.stdout.split(":")[-1].split("-")[0].split("+")[0]
        return upstream or "?"

    def walk(self, screens, result):
        bin_folder = os.path.join(self.build, "bin")
        program = self.driver("run.sh", [
            self.probe("before", self.path("before")),
            f"{shlex.quote(os.path.join(bin_folder, 'kesp'))}",
            f"echo $? > {self.path('status.part')} && mv {self.path('status.part')} {self.path('status')}",
            self.probe("after", self.path("after")),
            f"{shlex.quote(os.path.join(bin_folder, 'key_report'))} {self.path('keys')}",
        ])
        process = self.start(program, sized=True)
        self.using(process, lambda: self.steps(process, screens, result))

    def steps(self, process, screens, result):
        window = self.display.window_of(process.pid)
        before = Answers(self.read_when_there("before", "the probe's answers"))
        result["before"], result["before raw"] = before.decoded(), before.raw_text()
        result["colours"] = terminfo_colours(before.term)
        walk = screens["sixteen" if result["colours"] >= 16 else "eight"]
        grid = self.calibrate(window)
        result["grid"] = repr(grid)
        self.display.type_keys(window, ["space"])
        self.screens(window, grid, walk, self.expectation(walk), result)
        self.after(window, grid, before, result)
        self.keys(window, result)

    def expectation(self, walk):
        palette = walk["pc_palette"] if self.palette == "pc" else self.emulator.palette
        return checks.Expectation(palette, self.emulator.bold_brightens)

    def picture(self, window):
        return picture.take(self.environment, window)

    def keep(self, shot, screen):
        """Keeps a picture in the build folder, named by emulator and screen."""
        path = os.path.join(self.out, f"{self.slug}-{screen.replace(' ', '-')}.png")
        with open(path, "wb") as out:
            out.write(shot.png())
        return path

    def calibrate(self, window):
        """The cells' grid, from the calibration pattern that the probe shows:
        every cell in one of the seven colours besides black, which must be
        the emulator's palette."""
        seen = {}

        def calibrated():
            seen["picture"] = shot = self.picture(window)
            try:
                grid = find_grid(shot, checks.rgb(self.emulator.background), ROWS, COLUMNS)
            except ValueError as why:
                seen["why"] = str(why)
                return None
            seen["why"] = calibration_difference(read_cells(shot, grid), self.emulator.palette)
            return grid if not seen["why"] else None

        try:
            return wait_for(calibrated, "the calibration pattern")
        except Failure:
            kept = self.keep(seen["picture"], "calibration")
            raise Failure(f"calibration: {seen.get('why')} (the picture: {kept})")

    def show(self, window, grid, name, difference):
        """Waits for the picture to show a screen: `difference` of a picture
        is what it shows otherwise, None once it shows the screen. A screen
        that does not come fails with its first differing cell, its picture
        kept."""
        seen = {}

        def shown():
            seen["picture"] = shot = self.picture(window)
            seen["why"] = difference(shot)
            return shot if seen["why"] is None else None

        try:
            return wait_for(shown, f"the screen {name}")
        except Failure:
            kept = self.keep(seen["picture"], name)
            raise Failure(f"screen {name!r}, {seen['why']} (the picture: {kept})")

    def screens(self, window, grid, walk, expectation, result):
        """The package's walk, each screen's picture compared with its cells;
        the line drawing checked on each. The main menu's picture is kept."""
        gaps = 0
        for screen in walk["screens"]:
            self.display.type_keys(window, screen["keys"])
            if screen["ended"]:
                self.read_when_there("status", "the end of the run")
                result["checks"][screen["name"]] = "shown"
                continue
            shot = self.show(window, grid, screen["name"],
                             lambda shot: checks.first_difference(shot, grid, screen, expectation))
            result["checks"][screen["name"]] = "shown"
            gaps += len(checks.unjoined_lines(shot, grid, screen, expectation))
            if screen["name"] == "main menu after Down":
                self.keep(shot, screen["name"])
        result["unjoined box cells"] = gaps

    def after(self, window, grid, before, result):
        """The screen the run left (blank in the emulator's own background
        but for the cursor), its exit status, and the terminal's answers
        again, which must be the same as before it."""
        status = self.read_when_there("status", "the end of the run").decode().strip()
        if status != "0":
            raise Failure(f"the package ended with status {status}")
        after = Answers(self.read_when_there("after", "the probe's answers after the run"))
        result["after"], result["after raw"] = after.decoded(), after.raw_text()
        background = checks.rgb(self.emulator.background)
        self.show(window, grid, "end of the run", lambda shot: checks.blank_difference(shot, grid, background,
                                                                                        after.cursor))
        differences = after.differences(before)
        if differences:
            raise Failure("after the run, " + "; ".join(differences))
        result["checks"]["restored"] = "the same palette and modes as before"
        self.display.type_keys(window, ["space"])

    def keys(self, window, result):
        """Alt+H and a lone Esc as the package's terminal back end reads them."""
        read = {}
        wait_for(lambda: self.lines("keys")[:1] == ["ready"], "key_report")
        for count, (key, name) in enumerate([("alt+h", "Alt+H"), ("Escape", "Esc")], start=2):
            self.display.type_keys(window, [key])
            read[name] = wait_for(lambda: self.lines("keys")[count - 1:count], f"{name} read by key_report")[0]
        self.display.type_keys(window, ["q"])
        result["keys"] = read

    def lines(self, name):
        try:
            with open(self.path(name)) as text:
                return text.read().splitlines()
        except FileNotFoundError:
            return []


def calibration_difference(cells, palette):
    for row, line in enumerate(cells):
        for column, (background, _) in enumerate(line):
            colour = calibration_colour(row, column)
            if not picture.close(background, checks.rgb(palette[colour])):
                return (f"row {row + 1}, column {column + 1}: {checks.hex_colour(background)}, "
                        f"not colour {colour} {palette[colour]}")
    return None


def terminfo_colours(term):
    """The colours of the terminal's terminfo entry, which decide the package's palette."""
    done = subprocess.run(["tput", "-T", term, "colors"], capture_output=True, text=True)
    return int(done.stdout.strip() or 0)
