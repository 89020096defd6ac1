/*
 * Holds the wording of --help and the manual page as constant tables, with small functions that
 * hand it out. The tables of entries and paragraphs are gathered in kSections, whose rows point
 * into them; UsageText and ManualPage walk Sections() in order and take the synopsis and
 * description from functions of their own. UsageText cuts a section's texts at the first ". ",
 * ManualPage prints them whole, so a first sentence has to make sense alone. Nothing here changes
 * at run time: no order of calls is needed, and the views and pointers handed out stay valid for
 * the whole run.
 */
#include "package/command_line/usage.h"

#include <algorithm>
#include <array>

#include "base/program_names.h"

namespace kesp::usage {
namespace {

// UsageText puts the command's name before each form, the first after "Usage: ", the others after
// "or: ". SynopsisForm in the manual page splits a form at blanks, brackets and bars and sets a
// word in italics when it is all capitals A to Z, so NAME comes out as a placeholder and --program
// in bold. A placeholder with a digit or a small letter would turn bold.
constexpr std::array<std::string_view, 3> kSynopsis = {
    "[--program NAME]",
    "--tour[=once]",
    "--help | --version",
};

// The manual page has them all; --help, the first one's first sentence.
constexpr std::array<std::string_view, 4> kDescription = {
    "The package runs full screen in a terminal of at least 80 x 25: one of 80 x 24, where most terminals open, "
    "shows only a notice asking for that size until it is made a row taller (xterm -geometry 80x25 opens it "
    "so); kesp runs it in a folder of the user's own, ~/.local/share/kesp (or $XDG_DATA_HOME/kesp), where the "
    "printouts and the monitor choice stay.",
    "An interactive demonstration of a construction cost-estimating product: a text tutorial, a simulated "
    "main menu with bar menus, hot keys and help windows, and canned screens filled with sample data, with "
    "132-column printed sample reports. The programs ask the terminal once to become 80 x 25, and a smaller "
    "one that does not shows a notice naming the size needed and the size now until it is made larger; the "
    "program then goes on where it was. kesp makes its folder on first use with the shipped control file. The "
    "run starts at the tutorial, KESPTEXT, unless --program names another of the five programs, which hand "
    "control to each other inside one process.",
    "The executable behind kesp holds the five programs and has a link to it under each program's name in "
    "lower case, beside it in libexec/kesp/: run by one of those names (kesptext, kespmenu, ...), it starts "
    "at that program in the current folder. A folder without TOLBCNTL.FIL shows its screens black on black, "
    "and an empty TOLBCNTL.FIL is left there.",
    "With --tour the package plays itself, for people who do not know its keys: the tour of "
    "share/kesp/tour-steps.txt, key by key, from the tutorial's title screen through every menu, help window, "
    "demonstration and printout, and again from a fresh run when it ends, as on a stand at a trade show. The "
    "first key or click stops it and does nothing else: the screen it had reached is the visitor's, and the "
    "next keys act. After 2 minutes without a key the run ends and the tour starts again, unless an error message waits "
    "for an answer. Its printouts go to TOUR.TXT, rewritten by each run, unless KESP_PRINTER names a "
    "destination. On the title screen it chooses the monitor type whose record the control file holds "
    "(COLOR OR EGA where it holds another), so a ready-made record keeps its bytes, and leaves a file that "
    "holds exactly that record unwritten: a read-only TOLBCNTL.FIL serves a kiosk, although a visitor's own "
    "choice on it ends that run with System Error 70. --tour=once plays it once and ends with the run; its "
    "printouts go where printing goes.",
};

// In the sections that --help shows, it gives each meaning and the first
// paragraph up to the end of their first sentence (the first ". "); the
// manual page gives all of it.
constexpr std::array<Entry, 5> kPrograms = {{
    {programs::KESPTEXT, "the tutorial: title screen, monitor choice, topic menus and pages (the one to start)"},
    {programs::KESPMENU, "the simulated product menu: main menu, sub-menus, hot keys, help windows"},
    {programs::KESPDEMO,
     "canned estimate entry, cost item scan and estimate displays; started alone, it hands over to the menu"},
    {programs::KESPDMO1,
     "report explanations and the printed sample reports; started alone, it hands over to the menu"},
    {programs::KESPDMO2,
     "the cost database maintenance screen and master list; started alone, it hands over to the menu"},
}};
// Ends in a colon because the manual page lists the entries directly below it.
constexpr std::array<std::string_view, 1> kProgramsText = {
    "The programs of the package, by the names --program takes:",
};

// The count has to match the rows: too low does not compile, but too high compiles and leaves
// blank entries at the end, which the help would print. The double braces are needed because the
// rows are braced themselves. In --help a term of up to 14 characters shares the line with its
// meaning: "--program NAME" has 14, and 2 of indent and 2 blanks bring it exactly to column 18.
constexpr std::array<Entry, 5> kOptions = {{
    {"--program NAME",
     "start at KESPTEXT, KESPMENU, KESPDEMO, KESPDMO1 or KESPDMO2. NAME is the program the run starts at, in "
     "any case."},
    {"--tour",
     "play the self-running tour in a loop, until a key stops it. Each time it starts at the tutorial's title "
     "screen, and after 2 minutes without a key it starts again (Ctrl-C ends it)."},
    {"--tour=once", "play the tour once; the run ends with it"},
    {"--help", "write the help on standard output and end"},
    {"--version", "write the version on standard output and end"},
}};

// A meaning that is cut loses its full stop in --help, so "Esc" reads "back a step; ends the run
// on the title screen or topic menu". One without ". " is shown as it stands, which is why the
// single-phrase meanings here have no full stop. "any key but Esc" has 15 characters, one too many
// to share a line with its meaning, so --help gives it a line of its own.
constexpr std::array<Entry, 5> kHelpAndLeaving = {{
    {"H",
     "in the product menu's menus: its general help window. Any key removes the window; the other letters of "
     "the menu's bottom line lead to its menus (E, D, P, N and S) and back to the tutorial (X)."},
    {"any key but Esc",
     "on a demonstration screen: hides or shows its help window. With the window shown, Esc goes on to the "
     "next screen; in a report's explanation window, any key but Esc prints the report, and Esc goes back "
     "without printing."},
    {"Esc",
     "back a step; ends the run on the title screen or topic menu. Those are the tutorial's, and the end of "
     "the run clears the screen and gives the terminal back as it was."},
    {"RETURN TO DOS", "on the tutorial's topic menu: ends the run"},
    {"Ctrl-C", "ends the run at once, wherever it is, the terminal restored"},
}};

// Shown in the manual page alone, so these texts need no short first sentence. "Ctrl-\\" is one
// backslash in the text, which Roff writes as \e, since roff would otherwise read it as the start
// of an escape. The 28 is the ASCII control code: backslash is 92, and Ctrl takes 64 off.
constexpr std::array<Entry, 16> kKeys = {{
    {"Up, Down, Left, Right", "the arrow keys"},
    {"Home, End, PgUp, PgDn, Insert, Delete", "the same keys"},
    {"F1 to F12", "F1 to F12"},
    {"Shift, Ctrl or Alt with F1 to F12", "the same keys with Shift, Ctrl or Alt"},
    {"Ctrl or Alt with an arrow, Home, End, PgUp, PgDn, Insert or Delete",
     "the same keys with Ctrl or Alt (with Shift, the plain key)"},
    {"Alt+letter (or Esc then the letter quickly)", "Alt+letter"},
    {"Alt with a digit, minus or equals", "the same keys with Alt"},
    {"Enter", "Return"},
    {"Esc (alone)", "Esc: at once where the terminal speaks the progressive keyboard protocol, else after the Esc wait"},
    {"Backspace, Tab, Shift+Tab", "Backspace, Tab, Shift+Tab"},
    {"Ctrl with a letter, Ctrl-\\, Ctrl-S, Ctrl-Q", "the PC's control characters (Ctrl-\\ is 28: it does not quit)"},
    {"Ctrl-C", "ends the run at once, terminal restored"},
    {"Ctrl-Z", "suspends; the screen comes back whole"},
    {"a click",
     "a button's release over the cell it was pressed on: on an entry of a menu, the moves to it and Return; on "
     "a hot key of the shell's bottom line, that key; anywhere else where any key or Return is awaited, Return"},
    {"a right click", "Esc"},
    {"the wheel", "Up and Down in a menu; nothing anywhere else"},
}};
// Printed before the entries, and says how to read them: the term is what the user does at the
// terminal, the meaning is the PC key it stands for.
constexpr std::array<std::string_view, 1> kKeysText = {
    "The programs read the keys of a PC keyboard; the terminal's keys stand for them as follows, and so do the "
    "mouse's clicks and wheel where the terminal reports them (see KESP_MOUSE).",
};

// The first sentence of each meaning carries the default or the accepted values, because --help
// shows nothing after it. A full stop inside a name, as in .pdf or PRINTOUT.TXT, does not end the
// sentence: the cut needs a blank after it. The forms given for KESP_PRINTER are those PrinterFor
// tells apart, so the two have to change together; a variable set to nothing counts as unset
// there.
constexpr std::array<Entry, 7> kSettings = {{
    {"KESP_PRINTER",
     "where reports print: a file, a .pdf document, or a |command such as |lp -o cpi=17 (unset, "
     "PRINTOUT.TXT). A path appends to that file (a FIFO is a printer too); a path ending in .pdf writes a PDF "
     "document, a page per form feed, with libharu, which the PDF printer loads at its first page; a value "
     "beginning with | is a command, started without a shell, that is given each print job; a command that is "
     "no executable file is refused. Unset, reports are appended to PRINTOUT.TXT in the folder the package runs "
     "in. After a run that printed, a line on standard error says how many reports went where."},
    {"KESP_PAPER",
     "a PDF's paper: greenbar (the default), fanfold, a4 or letter. The greenbar paper is fanfold with green "
     "bands; another value is refused."},
    {"NO_COLOR", "when set and not empty, the screens show in monochrome. They look as on a monochrome display."},
    {"KESP_PALETTE",
     "pc (the default): the PC's sixteen colours; terminal: its own. The terminal takes the PC's colours for the "
     "run only where it lets a program set them and give them back, and it gets back what it had on every way "
     "out; anything else is refused."},
    {"ESCDELAY",
     "milliseconds to wait after Esc for the rest of a key (25). The wait is for the rest of a key's sequence, "
     "25 milliseconds when unset; a lone Esc is the Esc key once it is over, and a terminal that speaks the "
     "progressive keyboard protocol needs no wait."},
    {"KESP_TOUR_PACE",
     "the tour's pace, a positive number: 2 plays it twice as fast. The tour's times are divided by it (1 when "
     "unset, 0.5 half as fast); anything else is refused."},
    {"KESP_MOUSE",
     "1 or unset: the programs take the mouse; 0 leaves it to the terminal. They take its clicks and wheel where "
     "the terminal reports them (its terminfo entry names a mouse, kmous, and the terminal answers that it has "
     "SGR reports, or it is one known to, such as tmux); with 0 the mouse is the terminal's, for selecting and "
     "copying text; anything else is refused. While the programs take the mouse, most terminals still select "
     "text with Shift held."},
}};
// --help shows the first sentence and, as this is a paragraph and no entry, keeps its full stop:
// "Environment variables, none of which the package needs."
constexpr std::array<std::string_view, 1> kSettingsText = {
    "Environment variables, none of which the package needs. They are additions of this terminal edition.",
};

// Manual page only. The link names under libexec/kesp/ are typed out here, while LinkName derives
// them from kPrograms, so a program added or renamed there has to be changed here by hand, as in
// the --program text of kOptions.
constexpr std::array<Entry, 8> kFiles = {{
    {"TOLBCNTL.FIL",
     "the control file, in the folder the package runs in: its colour record sets the colours of the screens, "
     "and the tutorial rewrites it when the monitor type is chosen. Only a regular file is used: a folder, "
     "FIFO, device or symbolic link of that name is a device I/O error."},
    {"PRINTOUT.TXT",
     "the printed reports when KESP_PRINTER is unset, appended; only a regular file, never through a link"},
    {"TOUR.TXT",
     "the printed reports of --tour when KESP_PRINTER is unset, rewritten by each run of the tour, in the folder "
     "the package runs in; only a regular file, never through a link"},
    {"UNPRINTED.TXT",
     "the lines a report still owed the printer when the run ended, however it ended; standard error says "
     "how many and why"},
    {"$XDG_DATA_HOME/kesp",
     "(else ~/.local/share/kesp) the folder kesp runs in, made on first use with the shipped control file; "
     "a missing or empty TOLBCNTL.FIL there is replaced by the shipped one, anything else is left alone"},
    {"share/kesp/TOLBCNTL.FIL",
     "the shipped control file, under the installation's prefix (/usr for the Debian package, /usr/local "
     "for make install); data/TOLBCNTL.FIL in the source"},
    {"share/kesp/tour-steps.txt",
     "under the same prefix, the tour that --tour plays, built into the executable: its chapters and steps, "
     "each a key and the seconds a viewer needs to take in what it leads to; data/tour-steps.txt in the source"},
    {"libexec/kesp/",
     "under the same prefix, the executable kesp and its links kesptext, kespmenu, kespdemo, kespdmo1 and "
     "kespdmo2, each starting at its program in the current folder"},
}};

// The first sentence is a summary for --help, and the rest spells out the cases for the manual
// page. Adjacent string pieces are joined with nothing between them, so each piece that goes on
// needs its blank at the end; one lost after a full stop would also move the place where --help
// cuts. For a signal the status is 128 plus its number: SIGINT is 2, hence 130.
constexpr std::array<Entry, 5> kExitStatuses = {{
    {"0", "a normal end"},
    {"1", "a fault: a \"System Error\", Esc at \"<ESC> To Exit\", a failure or printing undone. The run ended on "
          "the error handler's final \"System Error\" line, on Esc at its \"<ESC> To Exit\", on an unexpected "
          "failure, or with printing left undone (the lines left unprinted are kept in UNPRINTED.TXT)."},
    {"2", "no usable terminal, a bad command line or a refused setting. No usable terminal is none on "
          "standard input and output, or one that refuses the program's settings or hangs up as the program "
          "starts; a bad command line is anything but --program NAME, --tour, --tour=once, --help or --version, "
          "each at most once; the settings are a printer setting that cannot work, a KESP_TOUR_PACE that is no "
          "positive number, a KESP_PALETTE that is neither pc nor terminal, or a KESP_MOUSE other than 0 or 1."},
    {"128+n", "ended by signal n (130 for Ctrl-C), the terminal restored. Every signal whose default is to end a "
              "program ends the run so, the terminal restored first (143 for SIGTERM, 129 for a hang-up, 138 for "
              "SIGUSR1, the real-time signals too); SIGPIPE and SIGXFSZ do not end the run, a write they would "
              "stop fails instead."},
    {"signal n", "a crash, the terminal restored first. The program then dies by the signal itself; the signals are "
                 "SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP and SIGSYS, with a core dump where the "
                 "system keeps one; a shell shows 128+n."},
}};

// The terms are whole command lines to be typed in a shell. The quotes round |lp -o cpi=17 keep
// the shell from taking the bar as a pipe and the blanks as ends of words, so the variable's value
// begins with the bar that PrinterFor looks for. At 17 characters an inch 132 columns take about
// 7.8 inches, which fits A4 at 8.27.
constexpr std::array<Entry, 8> kExamples = {{
    {"kesp", "the tutorial, in kesp's own folder"},
    {"kesp --program KESPMENU", "straight to the simulated product menu"},
    {"kesp --tour", "the package playing itself on a stand, again and again, its printouts in TOUR.TXT"},
    {"KESP_TOUR_PACE=2 kesp --tour=once", "the tour once, twice as fast"},
    {"xterm -geometry 80x25 -e kesp", "the package in a new terminal of exactly 80 x 25"},
    {"KESP_PRINTER='|lp -o cpi=17' kesp",
     "the reports printed through the spooler, each report a print job of its own, at 17 characters an inch "
     "so that 132 columns fit across the page"},
    {"KESP_PRINTER=$HOME/reports.pdf KESP_PAPER=a4 kesp",
     "the reports printed into a PDF document on A4 paper, a page per form feed, for any PDF viewer; "
     "pdftotext -fixed 4.8 reads its text back in its columns"},
    {"make run-web",
     "in a clone of the source: the browser edition, the same programs in a web page, served on "
     "http://localhost:8080 (PORT=8081 make run-web for another port)"},
}};

// --help shows the first paragraph up to "beside it."; the list of related manual pages is a
// paragraph of its own and so appears in the manual page alone.
constexpr std::array<std::string_view, 2> kSeeAlso = {
    "The guide for users: share/doc/kesp/README.html under the prefix (/usr/share/doc/kesp/ for the Debian "
    "package), or README.md.gz beside it. README.html is for a browser, with its pictures; README.md.gz is the "
    "same guide as text, for zless.",
    "lp(1), lpr(1), pdftotext(1), xterm(1)",
};

// Each row gives the heading in --help, the manual page's heading, the paragraphs, the entries and
// whether --help shows it. {} is an empty span: Options has no paragraph, See also no entries, and
// the writers then leave that part out. The rows' order is the order of output; with the false
// ones skipped, --help runs Options, Help and leaving, Settings, Exit status, See also. The rows
// refer to the tables without copying them, so the tables have to be static and come before this
// one.
constexpr std::array<Section, 9> kSections = {{
    {"Programs", "PROGRAMS", kProgramsText, kPrograms, false},
    {"Options", "OPTIONS", {}, kOptions, true},
    {"Help and leaving", "HELP AND LEAVING", {}, kHelpAndLeaving, true},
    {"Keys", "KEYS", kKeysText, kKeys, false},
    {"Settings", "ENVIRONMENT", kSettingsText, kSettings, true},
    {"Files", "FILES", {}, kFiles, false},
    {"Exit status", "EXIT STATUS", {}, kExitStatuses, true},
    {"Examples", "EXAMPLES", {}, kExamples, false},
    {"See also", "SEE ALSO", kSeeAlso, {}, true},
}};

// Folds A to Z alone and passes other bytes through, whatever the locale. Unlike std::tolower it
// has no trouble with a negative char. 'K' is 75, and 75 - 65 + 97 is 107, 'k'.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Both sides are folded, so neither has to be in a given case.
bool SameInAnyCase(std::string_view a, std::string_view b) {
  // Ranges of different length are unequal, so a mere beginning such as "KESP" does not match
  // "KESPMENU".
  return std::ranges::equal(a, b, [](char x, char y) { return Lower(x) == Lower(y); });
}

}  // namespace

// KESP_VERSION has to be a quoted string, since the view points at its characters; a bare number
// would not convert.
std::string_view Version() { return KESP_VERSION; }

// ManualPage indexes this span and UsageText loops over it; both print the forms in table order.
std::span<const std::string_view> Synopsis() { return kSynopsis; }

// Must not be empty: UsageText takes front() without a check. The first paragraph has no ". "
// inside, so --help shows it whole.
std::span<const std::string_view> Description() { return kDescription; }

// The same table that the Programs section shows, so the list and the lookup below cannot differ.
std::span<const Entry> Programs() { return kPrograms; }

// Takes the name in any case, so what LinkName returns for a program finds that program again.
const Entry* ProgramNamed(std::string_view name) {
  const auto found = std::ranges::find_if(kPrograms, [&](const Entry& program) { return SameInAnyCase(program.term, name); });
  // &* turns the iterator into a plain pointer to the table's own row; the caller must not free
  // it, and has to check for null before using it.
  return found == kPrograms.end() ? nullptr : &*found;
}

// Returns a string of its own because the term is a view of constant text and cannot be lowered in
// place.
std::string LinkName(const Entry& program) {
  std::string link(program.term);
  for (char& c : link) c = Lower(c);
  return link;
}

// Includes the sections not meant for --help; the caller has to look at inHelp, as UsageText does.
std::span<const Section> Sections() { return kSections; }

// Unlike ProgramNamed, matches exactly, and against the --help heading: "Exit status" is found,
// "EXIT STATUS" gives null.
const Section* SectionNamed(std::string_view heading) {
  const auto found = std::ranges::find(kSections, heading, &Section::heading);
  return found == kSections.end() ? nullptr : &*found;
}

}  // namespace kesp::usage
