"""The terminal emulators the package is run in, one entry each: its Debian
package, how it is started, its palette and where that palette is
documented, and what a user needs to know to run the package in it.

Every emulator is started with its font, size and colours given on its
command line or in a configuration file written into the run's own folder,
never the user's, so that it looks the same on every machine: DejaVu Sans
Mono at 11 points, 80 x 25 cells, its own default palette written out.
"""

import os
import shlex
from dataclasses import dataclass, field

FONT = "DejaVu Sans Mono"
FONT_POINTS = 11
COLUMNS, ROWS = 80, 25

@dataclass
class Emulator:
    name: str
    package: str               # its Debian package, whose version the table gives
    executable: str
    palette: list              # ANSI colours 0-15 as it shows them by default
    palette_source: str        # where that palette is documented
    background: str            # the background it is given: around the cells, and a cleared screen's
    foreground: str
    # The command line that runs `program` (a list of words) in it, at 80 x 25
    # or, when `sized` is false, at the size it opens at by itself:
    # command(emulator, folder, program, sized), `folder` the run's own, for
    # its configuration.
    command: callable
    resize: str                # how to open it at 80 x 25, for the README
    hints: list                # anything else a user needs, each a sentence
    # Whether it shows a bold foreground of colours 0-7 in 8-15, as a
    # terminal of eight colours needs for the PC's bright ones.
    bold_brightens: bool = False
    inside: str = ""           # the emulator a multiplexer runs in
    esc_wait: str = "`ESCDELAY`"  # what a lone Esc waits for, without the keyboard protocol
    environment: dict = field(default_factory=dict)


def config_file(folder, name, text):
    path = os.path.join(folder, "config", name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as out:
        out.write(text)
    return path


def size_words(option, sized):
    return [option, f"{COLUMNS}x{ROWS}"] if sized else []


def xterm_command(emulator, folder, program, sized):
    resources = [f"XTerm*color{n}: {colour}" for n, colour in enumerate(emulator.palette)]
    resources += ["XTerm*boldColors: true", "XTerm*cursorBlink: false"]
    words = ["xterm", "-fa", FONT, "-fs", str(FONT_POINTS), "-b", "0", "-bg", emulator.background,
             "-fg", emulator.foreground]
    for resource in resources:
        words += ["-xrm", resource]
    return words + size_words("-geometry", sized) + ["-e"] + program


def urxvt_command(emulator, folder, program, sized):
    words = ["urxvt", "-fn", f"xft:{FONT}:size={FONT_POINTS}", "-b", "0", "+sb", "-pe", "", "-bg", emulator.background,
             "-fg", emulator.foreground, "-xrm", "URxvt.cursorBlink: false"]
    for n, colour in enumerate(emulator.palette):
        words += ["-xrm", f"URxvt.color{n}: {colour}"]
    return words + size_words("-geometry", sized) + ["-e"] + program


def st_command(emulator, folder, program, sized):
    # st's colours are built in; its font and size are options.
    return ["stterm", "-f", f"{FONT}:size={FONT_POINTS}"] + size_words("-g", sized) + ["-e"] + program


def kitty_command(emulator, folder, program, sized):
    lines = [f"font_family {FONT}", f"font_size {FONT_POINTS}.0", "window_padding_width 0", "cursor_blink_interval 0",
             "remember_window_size no", "update_check_interval 0", "enable_audio_bell no", "linux_display_server x11",
             f"background {emulator.background}", f"foreground {emulator.foreground}"]
    lines += [f"color{n} {colour}" for n, colour in enumerate(emulator.palette)]
    if sized:
        lines += [f"initial_window_width {COLUMNS}c", f"initial_window_height {ROWS}c"]
    return ["kitty", "--config", config_file(folder, "kitty.conf", "\n".join(lines) + "\n")] + program


ANSI_NAMES = ["black", "red", "green", "yellow", "blue", "magenta", "cyan", "white"]


def alacritty_command(emulator, folder, program, sized):
    def colours(first):
        return "".join(f"    {name}: '{emulator.palette[first + n]}'\n" for n, name in enumerate(ANSI_NAMES))
    size = f"  dimensions:\n    columns: {COLUMNS}\n    lines: {ROWS}\n" if sized else ""
    text = (f"font:\n  normal:\n    family: {FONT}\n  size: {FONT_POINTS}.0\n"
            f"window:\n  padding:\n    x: 0\n    y: 0\n{size}"
            "cursor:\n  blinking: Never\n"
            f"colors:\n  primary:\n    background: '{emulator.background}'\n    foreground: '{emulator.foreground}'\n"
            f"  normal:\n{colours(0)}  bright:\n{colours(8)}")
    return ["alacritty", "--config-file", config_file(folder, "alacritty.yml", text), "-e"] + program


def sakura_command(emulator, folder, program, sized):
    # sakura reads its sakura.conf from the run's own XDG configuration
    # folder; it names its palettes by number, its default the first.
    def rgb(colour):
        return "rgb({},{},{})".format(*(int(colour[i:i + 2], 16) for i in (1, 3, 5)))
    config_file(folder, os.path.join("xdg", "sakura", "sakura.conf"),
                f"[sakura]\nfont={FONT} {FONT_POINTS}\npalette=1\nlast_colorset=1\n"
                f"colorset1_fore={rgb(emulator.foreground)}\ncolorset1_back={rgb(emulator.background)}\n"
                "show_tab_bar=multiple\nscrollbar=false\nblinking_cursor=No\n")
    size = ["--columns", str(COLUMNS), "--rows", str(ROWS)] if sized else []
    return ["sakura"] + size + ["-x", shlex.join(program)]


def tmux_command(emulator, folder, program, sized):
    # Its own server on a socket of the run's folder, without a status line,
    # which would take a row of the 25.
    conf = config_file(folder, "tmux.conf", "set -g status off\n")
    inner = ["tmux", "-S", os.path.join(folder, "tmux.sock"), "-f", conf, "new-session"] + program
    return xterm_command(emulator, folder, inner, sized)


def screen_command(emulator, folder, program, sized):
    conf = config_file(folder, "screenrc", "startup_message off\n")
    inner = ["screen", "-c", conf, "-S", "kesp"] + program
    return xterm_command(emulator, folder, inner, sized)


# Each emulator's own colours. xterm's are in its XTerm-col.ad resource
# file, and st 0.9's config.def.h names the same; the others' are where
# their entries say.
XTERM_PALETTE = ["#000000", "#cd0000", "#00cd00", "#cdcd00", "#0000ee", "#cd00cd", "#00cdcd", "#e5e5e5",
                 "#7f7f7f", "#ff0000", "#00ff00", "#ffff00", "#5c5cff", "#ff00ff", "#00ffff", "#ffffff"]
URXVT_PALETTE = ["#000000", "#cd0000", "#00cd00", "#cdcd00", "#0000cd", "#cd00cd", "#00cdcd", "#e5e5e5",
                 "#4d4d4d", "#ff0000", "#00ff00", "#ffff00", "#0000ff", "#ff00ff", "#00ffff", "#ffffff"]
KITTY_PALETTE = ["#000000", "#cc0403", "#19cb00", "#cecb00", "#0d73cc", "#cb1ed1", "#0dcdcd", "#dddddd",
                 "#767676", "#f2201f", "#23fd00", "#fffd00", "#1a8fff", "#fd28ff", "#14ffff", "#ffffff"]
# Tango's colours with a black colour 0.
SAKURA_PALETTE = ["#000000", "#cc0000", "#4e9a06", "#c4a000", "#3465a4", "#75507b", "#06989a", "#d3d7cf",
                  "#555753", "#ef2929", "#8ae234", "#fce94f", "#729fcf", "#ad7fa8", "#34e2e2", "#eeeeec"]
# Tomorrow Night.
ALACRITTY_PALETTE = ["#1d1f21", "#cc6666", "#b5bd68", "#f0c674", "#81a2be", "#b294bb", "#8abeb7", "#c5c8c6",
                     "#666666", "#d54e53", "#b9ca4a", "#e7c547", "#7aa6da", "#c397d8", "#70c0b1", "#eaeaea"]

EMULATORS = [
    Emulator("xterm", "xterm", "xterm", XTERM_PALETTE, "xterm's XTerm-col.ad", "#000000", "#ffffff", xterm_command,
             "`xterm -geometry 80x25`",
             ["xterm sets `TERM=xterm`, an entry of eight colours: the bright ones come as bold, which xterm shows "
              "bright (its `boldColors`); `xterm -tn xterm-256color` sends them as colours.",
              "Alt+letter reaches the programs where xterm's `metaSendsEscape` is set (`xterm -xrm "
              "'XTerm*metaSendsEscape: true'`, or the line `XTerm*metaSendsEscape: true` in `~/.Xresources`); "
              "without it xterm types an 8-bit character instead."],
             bold_brightens=True),
    Emulator("rxvt-unicode", "rxvt-unicode", "urxvt", URXVT_PALETTE,
             "rxvt-unicode 9.30's built-in colours (urxvt(1) still names AntiqueWhite and Grey25 for 7 and 8)",
             "#000000", "#e5e5e5", urxvt_command, "`urxvt -geometry 80x25`", []),
    Emulator("st", "stterm", "stterm", XTERM_PALETTE, "st 0.9's config.def.h, built in", "#000000", "#e5e5e5",
             st_command, "`stterm -g 80x25`", []),
    Emulator("kitty", "kitty", "kitty", KITTY_PALETTE, "kitty 0.26's kitty.conf defaults", "#000000", "#dddddd",
             kitty_command, "`kitty -o initial_window_width=80c -o initial_window_height=25c`",
             ["kitty's own blue (#0D73CC) is far lighter than the PC's, so in its palette the light-red titles on "
              "blue are hard to read."],
             environment={"LIBGL_ALWAYS_SOFTWARE": "1"}),
    Emulator("sakura (VTE)", "sakura", "sakura", SAKURA_PALETTE, "sakura 3.8's first palette (`palette=1`), its default",
             "#000000", "#c0c0c0", sakura_command, "`sakura --columns 80 --rows 25`",
             ["Other VTE terminals (GNOME Terminal, xfce4-terminal, lxterminal) share its terminal engine, not "
              "its palette."],
             environment={"NO_AT_BRIDGE": "1"}),
    Emulator("alacritty", "alacritty", "alacritty", ALACRITTY_PALETTE, "alacritty 0.11's alacritty.yml defaults",
             "#1d1f21", "#c5c8c6", alacritty_command,
             "`alacritty -o window.dimensions.columns=80 -o window.dimensions.lines=25`", [],
             environment={"LIBGL_ALWAYS_SOFTWARE": "1"}),
    Emulator("tmux", "tmux", "tmux", XTERM_PALETTE, "xterm's, which it runs in", "#000000", "#ffffff", tmux_command,
             "a terminal of 80 x 25 with tmux's status line off (`set -g status off`), or of 80 x 26 with it",
             [], bold_brightens=True, inside="xterm",
             esc_wait="tmux's `escape-time` (500 ms unless set otherwise), then `ESCDELAY`"),
    Emulator("GNU screen", "screen", "screen", XTERM_PALETTE, "xterm's, which it runs in", "#000000", "#ffffff",
             screen_command, "a terminal of 80 x 25",
             ["screen sets `TERM=screen`, eight colours, whatever terminal it runs in: the bright ones come as "
              "bold, shown bright by xterm; `term screen-256color` in `~/.screenrc` sends them as colours.",
              "Ctrl+A is screen's command key (Ctrl+A, A sends it to the programs)."],
             bold_brightens=True, inside="xterm", esc_wait="screen's `maptimeout` (300 ms), then `ESCDELAY`"),
]
