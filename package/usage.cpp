/*
 * Holds the help text as constant tables and hands out views of them. The small tables of
 * paragraphs and entries are gathered into kSections, which fixes the order in which readers meet
 * them. Nothing is copied except in Describe, so the spans and pointers returned here stay valid
 * for the whole process. The texts state how the programs behave but do not control it, so a
 * change in behaviour has to be carried over here by hand.
 */
#include "package/usage.h"

#include <algorithm>
#include <array>

#include "base/program_names.h"

namespace kesp::usage {
namespace {

// A comma ends a paragraph, while neighbouring literals without one join into a single text. Each
// piece therefore needs its own space at the join, or two words run together. The number of
// programs named here has to agree with kExecutables.
constexpr std::array<std::string_view, 2> kDescription = {
    "An interactive demonstration of a construction cost-estimating product: a text tutorial, a simulated "
    "main menu with bar menus, hot keys and help windows, and canned screens filled with sample data. It "
    "runs full screen in a terminal of at least 80 x 25; a smaller one shows a notice until it is made larger.",
    "The package is five programs that hand control to each other inside one process. Each executable "
    "starts the run at its own program; a run normally starts at the tutorial.",
};

// The program names come from the shared constants rather than being typed again, so that
// ExecutableOf can match a name taken from the same constants. The array sizes in these tables are
// written out: an extra row fails to compile until the size is raised, but a size too large leaves
// empty rows that would be shown.
constexpr std::array<Executable, 5> kExecutables = {{
    {"kesptext", programs::KESPTEXT,
     "the tutorial: title screen, monitor choice, topic menus and pages (the one to start)"},
    {"kespmenu", programs::KESPMENU, "the simulated product menu: main menu, sub-menus, hot keys, help windows"},
    {"kespdemo", programs::KESPDEMO, "canned estimate entry, cost item scan and estimate displays"},
    {"kespdmo1", programs::KESPDMO1, "report explanations and the printed sample reports"},
    {"kespdmo2", programs::KESPDMO2, "the cost database maintenance screen and master list"},
}};

// The text for exit status 2 in kExitStatuses names these same options, so a new option has to be
// added there too.
constexpr std::array<Entry, 2> kOptions = {{
    {"--help", "write the help on standard output and end"},
    {"--version", "write the version on standard output and end"},
}};

// The term is what the user presses in the terminal, the meaning is the PC key the programs then
// see. Control characters keep the low five bits of their letter or sign: the backslash is 92, and
// 92 - 64 gives the 28 named below. The doubled backslash in the source is a single one in the
// text.
constexpr std::array<Entry, 13> kKeys = {{
    {"Up, Down, Left, Right", "the arrow keys"},
    {"Home, End, PgUp, PgDn, Insert, Delete", "the same keys"},
    {"F1 to F12", "F1 to F12"},
    {"Shift, Ctrl or Alt with F1 to F12", "the same keys with Shift, Ctrl or Alt"},
    {"Ctrl or Alt with an arrow, Home, End, PgUp, PgDn, Insert or Delete",
     "the same keys with Ctrl or Alt (with Shift, the plain key)"},
    {"Alt+letter (or Esc then the letter quickly)", "Alt+letter"},
    {"Alt with a digit, minus or equals", "the same keys with Alt"},
    {"Enter", "Return"},
    {"Esc (alone)", "Esc"},
    {"Backspace, Tab, Shift+Tab", "Backspace, Tab, Shift+Tab"},
    {"Ctrl with a letter, Ctrl-\\, Ctrl-S, Ctrl-Q", "the PC's control characters (Ctrl-\\ is 28: it does not quit)"},
    {"Ctrl-C", "ends the run at once, terminal restored"},
    {"Ctrl-Z", "suspends; the screen comes back whole"},
}};
// An array even for one paragraph, because a Section takes a span of them.
constexpr std::array<std::string_view, 1> kKeysText = {
    "The programs read the keys of a PC keyboard; the terminal's keys stand for them as follows.",
};

// Terms are text, not numbers, since two of them stand for a whole range. The examples follow from
// the signal numbers: SIGINT is 2 and gives 130, SIGTERM is 15 and gives 143, SIGHUP is 1 and
// gives 129. SIGUSR1 is 10 on Linux, which gives 138, but its number differs on some other
// systems.
constexpr std::array<Entry, 5> kExitStatuses = {{
    {"0", "a normal end"},
    {"1", "a run ended by the error handler's final \"System Error\" line, by Esc at the shell's \"<ESC> To Exit\", "
          "by an unexpected failure, or with printing left undone (the lines are kept in UNPRINTED.TXT)"},
    {"2", "no usable terminal on standard input and output (none, or one that refuses the program's settings or "
          "hangs up as the program starts), a bad command line (anything but --help or --version), or a printer "
          "setting that cannot work"},
    {"128+n", "ended by signal n, the terminal restored first: every signal whose default is to end a program "
              "(130 for Ctrl-C, 143 for SIGTERM, 129 for a hang-up, 138 for SIGUSR1, the real-time signals too); "
              "SIGPIPE and SIGXFSZ do not end the run, a write they would stop fails instead"},
    {"signal n", "a crash (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS): the terminal is restored, "
                 "then the program dies by the signal itself, with a core dump where the system keeps one; a "
                 "shell shows 128+n"},
}};

// The defaults are spelled out in the meanings, so a changed default means a changed text.
// KESP_PRINTER and its effect on the folder are also mentioned in kWorkingFolder.
constexpr std::array<Entry, 4> kSettings = {{
    {"KESP_PRINTER",
     "where printed reports go. A path appends to that file (a FIFO is a printer too); a path ending in .pdf "
     "writes a PDF document, a page per form feed; a value beginning with | is a command, started without a "
     "shell, that is given each print job (for example |lp -o cpi=17); a command that is no executable file is "
     "refused. Unset, reports are appended to PRINTOUT.TXT in the working folder."},
    {"KESP_PAPER",
     "the paper of a PDF printout: greenbar (the default, fanfold with green bands), fanfold, a4 or letter; "
     "another value is refused"},
    {"NO_COLOR", "when set and not empty, the screens show in monochrome, as on a monochrome display"},
    {"ESCDELAY",
     "how many milliseconds to wait after Esc for the rest of a key's sequence (25 when unset); "
     "a lone Esc is the Esc key once the wait is over"},
}};
constexpr std::array<std::string_view, 1> kSettingsText = {
    "Environment variables, additions of this terminal edition; the package needs none of them.",
};

// Three paragraphs and no entries: the folder's rules are told as running text, so the section's
// second span is empty.
constexpr std::array<std::string_view, 3> kWorkingFolder = {
    "The programs read and write TOLBCNTL.FIL in the current folder: its colour record sets the colours of "
    "the screens, and the tutorial rewrites it when the monitor type is chosen. Printed reports go to the "
    "same folder unless KESP_PRINTER says otherwise.",
    "Started in a folder without TOLBCNTL.FIL, the screens are black on black and an empty TOLBCNTL.FIL is "
    "left there. Copy the shipped one into the folder first (data/TOLBCNTL.FIL in the source, "
    "share/kesp/TOLBCNTL.FIL where the package is installed), or start with kesp.",
    "kesp, installed beside the programs, runs kesptext in a folder of the user's own, $XDG_DATA_HOME/kesp "
    "(else ~/.local/share/kesp), made on first use with the shipped TOLBCNTL.FIL; the printouts and the "
    "monitor choice stay there. Given options, it passes them to kesptext.",
};

// Must stand after the tables above, as its spans point into them. Either span may be empty, as
// with the paragraphs of Options or the entries of Working folder, so code that prints a section
// has to cope with both cases. A new section goes where it should appear in the help.
constexpr std::array<Section, 5> kSections = {{
    {"Options", "OPTIONS", {}, kOptions},
    {"Keys", "KEYS", kKeysText, kKeys},
    {"Exit status", "EXIT STATUS", {}, kExitStatuses},
    {"Settings", "ENVIRONMENT", kSettingsText, kSettings},
    {"Working folder", "FILES", kWorkingFolder, {}},
}};

}  // namespace

// The build supplies KESP_VERSION. The view does not own its text, so the macro has to stand for
// something that lasts, such as a string literal.
std::string_view Version() { return KESP_VERSION; }

std::span<const std::string_view> Description() { return kDescription; }

std::span<const Executable> Executables() { return kExecutables; }

std::string Describe(const Executable& executable) {
  // The views are made into strings first because the + used here joins strings, not two views.
  return std::string(executable.program) + ", " + std::string(executable.shows);
}

const Executable* ExecutableOf(std::string_view program) {
  // Compares the program's name, not the executable's, and exactly, with case: the lower-case name
  // of an executable is not found.
  const auto found = std::ranges::find(kExecutables, program, &Executable::program);
  return found == kExecutables.end() ? nullptr : &*found;
}

std::span<const Section> Sections() { return kSections; }

const Section* SectionNamed(std::string_view heading) {
  // Looks at the --help heading only: "Exit status" finds its section, while the manual page's
  // "EXIT STATUS" gives null.
  const auto found = std::ranges::find(kSections, heading, &Section::heading);
  return found == kSections.end() ? nullptr : &*found;
}

}  // namespace kesp::usage
