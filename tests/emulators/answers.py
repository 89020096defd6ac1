"""What a terminal answered to the probe (probe.py), read from its raw bytes:
each answer by the question it answers, decoded, and shown as text."""

import re

# The answers, each a pattern over the bytes and what it answers. An OSC
# answer ends in ST or BEL; rxvt-unicode ends it in a lone ESC.
ANSWERS = [
    ("version", re.compile(rb"\x1bP>\|(.*?)\x1b\\")),
    ("secondary attributes", re.compile(rb"\x1b\[>([0-9;]*)c")),
    ("colour", re.compile(rb"\x1b\]4;(\d+);rgb:([0-9a-fA-F]+)/([0-9a-fA-F]+)/([0-9a-fA-F]+)(?:\x07|\x1b\\|\x1b)")),
    ("palette stack", re.compile(rb"\x1b\[\??(\d+);(\d+)#Q")),
    ("mode", re.compile(rb"\x1b\[\?(\d+);(\d+)\$y")),
    ("keyboard protocol", re.compile(rb"\x1b\[\?(\d+)u")),
    ("cursor", re.compile(rb"\x1b\[(\d+);(\d+)R")),
    ("primary attributes", re.compile(rb"\x1b\[\?([0-9;]*)c")),
]

# The modes whose DECRQM answers the table gives: 0 the mode is unknown,
# 1 set, 2 reset (both: the terminal has it), 3 always set, 4 always reset.
SGR_MOUSE, SYNCHRONIZED_OUTPUT = 1006, 2026


def channel(hex_digits):
    """A colour channel of 1-4 hex digits as 0-255."""
    return round(int(hex_digits, 16) * 255 / (16 ** len(hex_digits) - 1))


class Answers:
    """A terminal's answers: its TERM and size, and each answer decoded."""

    def __init__(self, data):
        first, _, self.raw = data.partition(b"\n")
        term, rows, columns = first.decode().split(" ")
        self.term, self.rows, self.columns = term, int(rows), int(columns)
        self.version = None
        self.secondary = None
        self.palette = {}
        self.palette_stack = None
        self.modes = {}
        self.keyboard_flags = None
        self.cursor = None  # 1-based row and column
        self.primary = None
        for kind, pattern in ANSWERS:
            for match in pattern.finditer(self.raw):
                self._take(kind, match.groups())

    def _take(self, kind, groups):
        text = [group.decode("latin-1") for group in groups]
        if kind == "version":
            self.version = text[0]
        elif kind == "secondary attributes":
            self.secondary = text[0]
        elif kind == "colour":
            red, green, blue = (channel(digits) for digits in text[1:])
            self.palette[int(text[0])] = f"#{red:02x}{green:02x}{blue:02x}"
        elif kind == "palette stack":
            self.palette_stack = (int(text[0]), int(text[1]))
        elif kind == "mode":
            self.modes[int(text[0])] = int(text[1])
        elif kind == "keyboard protocol":
            self.keyboard_flags = int(text[0])
        elif kind == "cursor":
            self.cursor = (int(text[0]), int(text[1]))
        else:
            self.primary = text[0]

    def differences(self, before):
        """What differs from the answers `before`, the terminal's state then."""
        found = []
        for what, now, then in [("palette", self.palette, before.palette),
                                ("palette stack", self.palette_stack, before.palette_stack),
                                ("modes", self.modes, before.modes),
                                ("keyboard protocol", self.keyboard_flags, before.keyboard_flags)]:
            if now != then:
                found.append(f"{what}: {then} before, {now} after")
        return found

    def raw_text(self):
        """The raw answers as printable text, ESC as \\e and other controls in hex."""
        return "".join("\\e" if byte == 0x1B else f"\\x{byte:02x}" if byte < 0x20 or byte >= 0x7F else chr(byte)
                       for byte in self.raw)

    def decoded(self):
        """The answers for the machine-readable table."""
        return {"TERM": self.term, "size": [self.columns, self.rows], "version": self.version,
                "secondary attributes": self.secondary, "palette": [self.palette.get(n) for n in range(16)],
                "palette stack": self.palette_stack, "modes": {str(m): s for m, s in sorted(self.modes.items())},
                "keyboard protocol flags": self.keyboard_flags, "primary attributes": self.primary}
