"""Runs a program in a pseudo-terminal (80 x 25 unless told) of a given
terminal type, in a UTF-8 locale, and records its output with timestamps.
The window has its size before the program starts, so that the program's
first look at it finds it. The terminal answers a primary device attributes
request as a terminal does (and, like tmux 3.3, no DECRQM); told so, it also
answers the progressive keyboard protocol's query first, or nothing at all.
It keeps the screen the output draws, and reads the program's write()
calls, sleep and CPU time from /proc."""
import fcntl
import os
import select
import signal
import struct
import termios
import time

from vt import Screen, TerminalType

DEVICE_ATTRIBUTES_REQUEST = b"\x1b[c"
DEVICE_ATTRIBUTES = b"\x1b[?62;22c"
KEYBOARD_PROTOCOL = b"\x1b[?0u"  # no flags pushed yet

# What the terminal answers to the start-up probe.
ATTRIBUTES, PROTOCOL, SILENT = "device attributes", "keyboard protocol", "nothing"


class PtySession:
    def __init__(self, argv, cwd, term, env=None, rows=25, cols=80, answers=ATTRIBUTES):
        master, slave = os.openpty()
        fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", rows, cols, 0, 0))
        full_env = dict(os.environ, TERM=term, LC_ALL="C.UTF-8")
        full_env.pop("NO_COLOR", None)
        full_env.update(env or {})
        self.fd = master
        self.screen = Screen(rows, cols, TerminalType.named(term))
        self.total = 0
        self.tail = b""
        self.answers = answers
        # The child, in a new session, opens the terminal by name and so makes
        # it the session's; posix_spawn costs the same however large this process.
        terminal = os.ttyname(slave)
        opened = [(os.POSIX_SPAWN_OPEN, 0, terminal, os.O_RDWR, 0), (os.POSIX_SPAWN_DUP2, 0, 1),
                  (os.POSIX_SPAWN_DUP2, 0, 2)]
        here = os.getcwd()
        os.chdir(cwd)
        try:
            self.started = time.monotonic()
            self.pid = os.posix_spawn(argv[0], argv, full_env, file_actions=opened, setsid=True)
        finally:
            os.chdir(here)
        os.close(slave)

    def read_until_quiet(self, quiet=0.15, limit=10.0):
        """Reads output until none has come for `quiet` seconds, then draws it
        on the screen: the time of the last byte is when it came, whatever the
        drawing costs. Returns (bytes read, the time of the last byte, or None)."""
        start = time.monotonic()
        last = None
        chunks = []
        while time.monotonic() - start < limit:
            ready, _, _ = select.select([self.fd], [], [], quiet)
            if not ready:
                break
            try:
                chunk = os.read(self.fd, 65536)
            except OSError:
                break
            if not chunk:
                break
            last = time.monotonic()
            if DEVICE_ATTRIBUTES_REQUEST in self.tail + chunk and self.answers != SILENT:
                os.write(self.fd, (KEYBOARD_PROTOCOL if self.answers == PROTOCOL else b"") + DEVICE_ATTRIBUTES)
            self.tail = chunk[-2:]
            chunks.append(chunk)
        data = b"".join(chunks)
        self.screen.feed(data)
        self.total += len(data)
        return len(data), last

    def key(self, data, quiet=0.15):
        """Sends the bytes of one key and measures the output it causes:
        (bytes, seconds from the key to the last byte)."""
        sent = time.monotonic()
        os.write(self.fd, data)
        got, last = self.read_until_quiet(quiet)
        return got, (last - sent) if last is not None else 0.0

    def writes(self):
        """The write() calls the program has made so far."""
        with open(f"/proc/{self.pid}/io") as f:
            for line in f:
                if line.startswith("syscw:"):
                    return int(line.split()[1])
        return 0

    def settled_key(self, data):
        """Sends the bytes of one key and reads output until the program has
        written and is asleep again, waiting for its next key: keys at the
        program's own pace, however loaded the machine, without a quiet time."""
        writes = self.writes()
        os.write(self.fd, data)
        # Its write() calls first: asleep after them, it has finished the frame.
        while self.writes() == writes or self.state() != "S":
            if self.state() == "Z":
                raise RuntimeError(f"{self.pid} ended before it showed a key's frame")
            self._drain(0.0002)
        self._drain(0)

    def _drain(self, timeout):
        ready, _, _ = select.select([self.fd], [], [], timeout)
        try:
            data = os.read(self.fd, 65536) if ready else b""
        except OSError:  # the program has closed the terminal
            return
        self.screen.feed(data)
        self.total += len(data)

    def state(self):
        """The process's state: R running, S asleep, Z ended, ..."""
        with open(f"/proc/{self.pid}/stat") as f:
            return f.read().rsplit(")", 1)[1].split()[0]

    def cpu_seconds(self):
        """User and system time so far, to the nanosecond: the scheduler's run time of the process."""
        with open(f"/proc/{self.pid}/schedstat") as f:
            return int(f.read().split()[0]) / 1e9

    def peak_memory_kib(self):
        with open(f"/proc/{self.pid}/status") as f:
            for line in f:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1])
        return 0

    def close(self):
        try:
            os.kill(self.pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
        os.waitpid(self.pid, 0)
        os.close(self.fd)
