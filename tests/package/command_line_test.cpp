// The command line of the one executable under each of its names, run
// without a terminal: --help and --version answer on standard output,
// anything else is a bad command line with one line on standard error; and
// in a terminal, where the run starts for each name and --program.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "package/command_line/usage.h"
#include "tests/support/command.h"
#include "tests/support/shipped_control_file.h"
#include "tests/support/temp_dir.h"
#include "tests/support/text_lines.h"
#include "tests/support/tmux.h"

namespace kesp::test {
namespace {

// A name the executable is run by, and the program its run starts at.
struct Name {
  std::string command;
  std::string first;
};

std::vector<Name> EveryName() {
  std::vector<Name> names = {{std::string(usage::kCommand), std::string(usage::Programs().front().term)}};
  for (const usage::Entry& program : usage::Programs()) names.push_back({usage::LinkName(program), std::string(program.term)});
  return names;
}

class CommandLineTest : public testing::TestWithParam<Name> {
 protected:
  CommandResult Run(const std::vector<std::string>& arguments, const CommandOptions& options = {}) const {
    std::vector<std::string> command = {BuildExecutable(Command())};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return RunCommand(command, options);
  }
  const std::string& Command() const { return GetParam().command; }
  // Whether `help` opens with the forms of the command line and the sentence
  // that says where the run starts.
  testing::AssertionResult Opens(const std::string& help, const std::string& first) const {
    const std::string forms = "Usage: " + Command() + " [--program NAME]\n   or: " + Command() + " --tour[=once]\n   or: " +
                              Command() + " --help | --version\n\n";
    const std::string sentence = Command() + " runs the construction cost-estimating demonstration package, starting at " +
                                 first + " unless --program names another program.";
    const std::size_t end = help.find("\n\n", forms.size());
    std::string paragraph = help.substr(forms.size(), end - forms.size());
    std::ranges::replace(paragraph, '\n', ' ');
    if (help.starts_with(forms) && paragraph == sentence) return testing::AssertionSuccess();
    return testing::AssertionFailure() << help;
  }
};

TEST_P(CommandLineTest, HelpNamesTheCommandAsItWasRunAndWhereItsRunStarts) {
  const CommandResult help = Run({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.err, "");
  EXPECT_TRUE(Opens(help.out, GetParam().first));
  for (const std::string& line : Lines(help.out)) EXPECT_LE(line.size(), 79u) << line;
  // --program in any case, before or after --help, with its name apart or after '='.
  for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
           {"--program", "kespDmo1", "--help"}, {"--help", "--program=KESPDMO1"}}) {
    EXPECT_TRUE(Opens(Run(arguments).out, "KESPDMO1")) << arguments[0];
  }
}

// --help is the short form, on one screen: the forms of the command line,
// the options, which key gives help where and every way out of a run, the
// settings, the exit statuses and where to read more; the manual page says
// all of it in full.
TEST_P(CommandLineTest, HelpIsShortAndSaysHowToGetHelpAndEveryWayOut) {
  const std::string help = Run({"--help"}).out;
  EXPECT_LE(Lines(help).size(), 60u) << help;
  for (const char* heading : {"Options", "Help and leaving", "Settings", "Exit status", "See also"}) {
    EXPECT_NE(help.find("\n" + std::string(heading) + ":\n"), std::string::npos) << heading;
  }
  // Each key for help or for leaving, with where it acts.
  for (const char* line : {"\n  H               in the product menu's menus: its general help window\n",
                           "\n  any key but Esc\n                  on a demonstration screen: hides or shows its help",
                           "\n  Esc             back a step; ends the run on the title screen or topic menu\n",
                           "\n  RETURN TO DOS   on the tutorial's topic menu: ends the run\n",
                           "\n  Ctrl-C          ends the run at once"}) {
    EXPECT_NE(help.find(line), std::string::npos) << line;
  }
  // Every option, setting and exit status by its name, and where to read more.
  for (const char* section : {"Options", "Settings", "Exit status"}) {
    for (const usage::Entry& entry : usage::SectionNamed(section)->entries) {
      EXPECT_NE(help.find("\n  " + std::string(entry.term) + " "), std::string::npos) << entry.term;
    }
  }
  for (const char* more : {"man kesp", "share/doc/kesp/README.html", "~/.local/share/kesp", "80 x 24"}) {
    EXPECT_NE(help.find(more), std::string::npos) << more;
  }
}

TEST_P(CommandLineTest, VersionNamesTheCommandAndThePackage) {
  const CommandResult version = Run({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, Command() + " (kesp) " + std::string(usage::Version()) + "\n");
  EXPECT_EQ(version.err, "");
}

TEST_P(CommandLineTest, AnythingElseIsOneLineOnStandardErrorAndStatusTwo) {
  const std::string kPrograms = "KESPTEXT, KESPMENU, KESPDEMO, KESPDMO1 and KESPDMO2";
  const struct {
    std::vector<std::string> arguments;
    std::string message;
  } cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"--help", "extra"}, "unexpected argument 'extra'"},
      {{"--version", "--"}, "unknown option '--'"},
      // What a message repeats keeps it one line, and no escape sequence reaches the terminal.
      {{"\x1b[2J"}, "unexpected argument '\\x1b[2J'"},
      {{"--program", "kesptext\n"}, "no program 'kesptext\\n': the programs are " + kPrograms},
      {{"--tour=\tonce\r\x7f"}, "--tour takes =once or nothing, not '\\tonce\\r\\x7f'"},
      {{"--program"}, "--program needs the name of a program"},
      {{"--program", "KESPDMO3", "--help"}, "no program 'KESPDMO3': the programs are " + kPrograms},
      {{"--program="}, "no program '': the programs are " + kPrograms},
      {{"--tour=twice"}, "--tour takes =once or nothing, not 'twice'"},
      {{"--tour="}, "--tour takes =once or nothing, not ''"},
      {{"--tours"}, "unknown option '--tours'"},
      // Each option at most once, in whichever of its forms.
      {{"--program", "KESPMENU", "--program", "KESPDEMO"}, "--program is given twice"},
      {{"--program=KESPMENU", "--program", "KESPMENU"}, "--program is given twice"},
      {{"--tour", "--tour=once"}, "--tour is given twice"},
      {{"--help", "--help"}, "--help is given twice"},
      {{"--version", "--help", "--version"}, "--version is given twice"},
  };
  for (const auto& each : cases) {
    const CommandResult bad = Run(each.arguments);
    EXPECT_EQ(bad.status, 2) << each.message;
    EXPECT_EQ(bad.out, "") << each.message;
    EXPECT_EQ(bad.err, Command() + ": " + each.message + " (" + Command() + " --help lists the options)\n");
  }
}

TEST_P(CommandLineTest, HelpThatCannotBeWrittenIsAFailure) {
  const CommandResult full = Run({"--help"}, {.outputFile = "/dev/full"});
  EXPECT_EQ(full.status, 1);
  EXPECT_EQ(full.err, Command() + ": cannot write to standard output: No space left on device\n");
}

// A tour's pace that is no positive number is refused before the screen
// starts, without a terminal as with one; a run without --tour does not
// read it.
TEST_P(CommandLineTest, ATourPaceThatIsNoPositiveNumberIsRefusedBeforeTheScreenStarts) {
  const struct {
    std::string pace, shown;
  } cases[] = {{"0", "0"}, {"-2", "-2"}, {"fast", "fast"}, {"1e3", "1e3"}, {"2\n\x1b[2J", "2\\n\\x1b[2J"}};
  for (const auto& each : cases) {
    const CommandResult bad = Run({"--tour=once"}, {.environment = {"KESP_TOUR_PACE=" + each.pace}});
    EXPECT_EQ(bad.status, 2) << each.shown;
    EXPECT_EQ(bad.err,
              Command() + ": KESP_TOUR_PACE=\"" + each.shown + "\" is not a positive number (2 plays the tour twice as fast)\n");
  }
  const CommandResult untoured = Run({}, {.environment = {"KESP_TOUR_PACE=fast"}});
  EXPECT_EQ(untoured.status, 2);
  EXPECT_EQ(untoured.err, Command() + ": standard input and output must be a terminal\n");
}

INSTANTIATE_TEST_SUITE_P(EveryName, CommandLineTest, testing::ValuesIn(EveryName()),
                         [](const testing::TestParamInfo<Name>& instance) { return instance.param.command; });

// The name the executable is run by is outside input too: its messages
// show it escaped, each still one line.
TEST(CommandLine, ANameWithControlCharactersIsShownEscaped) {
  TempDir dir;
  const std::filesystem::path link = dir.path() / "kesp\x1b[2J\n";
  std::filesystem::create_symlink(BuildExecutable("kesp"), link);
  const CommandResult bad = RunCommand({link.string(), "--bogus"});
  EXPECT_EQ(bad.status, 2);
  EXPECT_EQ(bad.err, "kesp\\x1b[2J\\n: unknown option '--bogus' (kesp\\x1b[2J\\n --help lists the options)\n");
}

// The run starts at the program of the name the executable is run by, or at
// the one --program names; the demonstration programs, started alone, hand
// over to the menu at once.
TEST(CommandLine, TheNameOrProgramChoosesWhereTheRunStarts) {
  const struct {
    std::string command;
    std::string shown;
  } cases[] = {
      {"kesp", "COLOR OR EGA"},
      {"kesptext", "COLOR OR EGA"},
      {"kespmenu", "Estimating Main Menu"},
      {"kesp --program kespmenu", "Estimating Main Menu"},
      {"kesptext --program=KESPDEMO", "Estimating Main Menu"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.command);
    TempDir dir;
    WriteShippedControlFile();
    const std::string name = each.command.substr(0, each.command.find(' '));
    TmuxSession tmux("cd '" + dir.path().string() + "' && exec '" + BuildExecutable(name) + "'" +
                     each.command.substr(name.size()));
    EXPECT_TRUE(Shows(tmux.WaitFor(each.shown), each.shown));
  }
}

}  // namespace
}  // namespace kesp::test
