"""What a running program's resident memory is made of: its maps in
/proc/PID/smaps, summed by part (the executable's text and its data, the
heap, the stack, each shared library, the locale's files, the anonymous
maps), as the kibibytes of each that are resident. Shared pages count in
full, as they do in the peak resident figure (VmHWM) beside it."""
import os

HEAP, STACK, ANONYMOUS, KERNEL = "heap", "stack", "anonymous maps", "vdso and vvar"
TEXT, DATA, LOCALE = "executable text", "executable data and bss", "locale files"


def resident_parts(pid):
    """{part: resident KiB} of the process now."""
    with open(f"/proc/{pid}/smaps") as f:
        return parts_of(f, os.readlink(f"/proc/{pid}/exe"))


def parts_of(smaps, executable):
    """{part: resident KiB} of the lines of an smaps file."""
    parts = {}
    part, end = None, None
    for line in smaps:
        fields = line.split()
        if fields[0].endswith(":"):
            if fields[0] == "Rss:":
                parts[part] = parts.get(part, 0) + int(fields[1])
            continue
        start, next_end = fields[0].split("-")
        path = fields[5] if len(fields) > 5 else ""
        part = _part(path, fields[1], executable, part if start == end else None)
        end = next_end
    return {name: kib for name, kib in parts.items() if kib}


def _part(path, permissions, executable, before):
    """The part a map belongs to; an unnamed map right after a file's is that file's bss."""
    if path == executable:
        return TEXT if "x" in permissions else DATA
    if not path:
        return before if before not in (None, ANONYMOUS, HEAP, STACK, KERNEL, TEXT) else ANONYMOUS
    if path in ("[heap]", "[stack]"):
        return path.strip("[]")
    if path in ("[vdso]", "[vvar]"):
        return KERNEL
    if path.startswith("/usr/lib/locale/") or "/gconv/" in path:
        return LOCALE
    return os.path.basename(path).split(".so")[0]


def print_memory_map(maps):
    """{program: {part: KiB}} as one row for each part and one column for each
    program, the first program's largest parts first."""
    names = list(maps)
    first = maps[names[0]]
    parts = sorted({part for resident in maps.values() for part in resident},
                   key=lambda part: (-first.get(part, 0), part))
    print(f"{'resident memory by part (KiB)':40}" + "".join(f"{name:>10}" for name in names))
    for part in parts + ["all"]:
        cells = [sum(maps[name].values()) if part == "all" else maps[name].get(part) for name in names]
        print(f"{part:40}" + "".join(f"{'-' if kib is None else kib:>10}" for kib in cells))
    print("  (after the first frame of the main menu, from /proc/PID/smaps; shared pages in full)")
    print()
