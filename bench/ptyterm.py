"""Runs a program in a pseudo-terminal (80 x 25 unless told) and records its
output with timestamps. The terminal answers a primary device attributes
request as a terminal does (and, like tmux 3.3, no DECRQM), and keeps the
screen the output draws."""
import fcntl
import os
import select
import signal
import struct
import termios
import time

from vt import Screen

DEVICE_ATTRIBUTES_REQUEST = b"\x1b[c"
DEVICE_ATTRIBUTES = b"\x1b[?62;22c"


class PtySession:
    def __init__(self, argv, cwd, env=None, rows=25, cols=80):
        self.pid, self.fd = os.forkpty()
        if self.pid == 0:  # the child: the program under measurement
            os.chdir(cwd)
            full_env = dict(os.environ, TERM="xterm-256color")
            full_env.pop("NO_COLOR", None)
            full_env.update(env or {})
            os.execvpe(argv[0], argv, full_env)
        fcntl.ioctl(self.fd, termios.TIOCSWINSZ, struct.pack("HHHH", rows, cols, 0, 0))
        self.started = time.monotonic()
        self.total = 0
        self.screen = Screen(rows, cols)
        self.tail = b""

    def read_until_quiet(self, quiet=0.15, limit=10.0):
        """Reads output until none has come for `quiet` seconds.
        Returns (bytes read, seconds from the call to the last byte)."""
        start = time.monotonic()
        last = start
        got = 0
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
            got += len(chunk)
            last = time.monotonic()
            self.screen.feed(chunk)
            if DEVICE_ATTRIBUTES_REQUEST in self.tail + chunk:
                os.write(self.fd, DEVICE_ATTRIBUTES)
            self.tail = chunk[-2:]
        self.total += got
        return got, last - start

    def key(self, data, quiet=0.15):
        """Sends the bytes of one key and measures the output it causes."""
        os.write(self.fd, data)
        return self.read_until_quiet(quiet)

    def writes(self):
        """The write() calls the program has made so far."""
        with open(f"/proc/{self.pid}/io") as f:
            for line in f:
                if line.startswith("syscw:"):
                    return int(line.split()[1])
        return 0

    def cpu_seconds(self):
        with open(f"/proc/{self.pid}/stat") as f:
            fields = f.read().rsplit(")", 1)[1].split()
        ticks = os.sysconf("SC_CLK_TCK")
        return (int(fields[11]) + int(fields[12])) / ticks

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
        try:
            os.waitpid(self.pid, 0)
        except ChildProcessError:
            pass
        os.close(self.fd)
