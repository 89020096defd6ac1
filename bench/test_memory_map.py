"""memory_map.py's parts of a process's maps, on a made-up smaps file.

Run: python3 -m unittest discover -s bench
"""
import unittest

from memory_map import parts_of

EXE = "/opt/kesp/bin/kesp"
# (address range, permissions, path, resident KiB); the other smaps fields are left out.
MAPS = [
    ("1000-2000", "r--p", EXE, 4),
    ("2000-5000", "r-xp", EXE, 12),
    ("5000-6000", "rw-p", EXE, 4),
    ("6000-8000", "rw-p", "", 8),             # right after the executable's data: its bss
    ("9000-a000", "rw-p", "[heap]", 40),
    ("b000-c000", "rw-p", "", 4),             # apart from any file
    ("c000-d000", "r-xp", "/usr/lib/x86_64-linux-gnu/libc.so.6", 100),
    ("d000-e000", "rw-p", "/usr/lib/x86_64-linux-gnu/libc.so.6", 8),
    ("e000-f000", "rw-p", "", 20),            # libc's bss
    ("f000-10000", "r-xp", "/usr/lib/x86_64-linux-gnu/libtinfo.so.6.4", 0),
    ("10000-11000", "r--p", "/usr/lib/locale/C.utf8/LC_CTYPE", 128),
    ("11000-12000", "r--s", "/usr/lib/x86_64-linux-gnu/gconv/gconv-modules.cache", 28),
    ("12000-13000", "r--p", "[vvar]", 4),
    ("13000-14000", "r-xp", "[vdso]", 4),
    ("14000-15000", "rw-p", "[stack]", 68),
    ("15000-16000", "rw-p", "", 4),           # after the stack, not its part
]


def smaps(maps):
    for addresses, permissions, path, kib in maps:
        yield f"{addresses} {permissions} 00000000 00:00 0 {path}".rstrip()
        yield "Size:                  4 kB"
        yield f"Rss:                {kib:3d} kB"
        yield "Pss:                  4 kB"


class PartsOf(unittest.TestCase):
    def test_each_map_counts_to_its_part(self):
        self.assertEqual(parts_of(smaps(MAPS), EXE), {
            "executable text": 12, "executable data and bss": 16, "heap": 40, "anonymous maps": 8,
            "libc": 128, "locale files": 156, "vdso and vvar": 8, "stack": 68})


if __name__ == "__main__":
    unittest.main()
