// The terminal's hard cases with the real programs: windows too small and
// larger than the screen, no colours, no UTF-8, the terminal closed under a
// running program, Ctrl-C, and keys pasted in a burst.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/screen_steps.h"
#include "tests/support/temp_dir.h"
#include "tests/support/tmux.h"
#include "tests/support/wait_for.h"

namespace kesp::test {
namespace {

constexpr Look kHighlight{.foreground = 4, .background = 7};
constexpr Look kWindowText{.foreground = 0, .background = 7};
constexpr Look kBand{.foreground = 7, .background = 1};  // the border colour, PC 4 red
// The monochrome adapter's way with the attributes: 7 plain, 70h reverse, 1Fh bold.
constexpr Look kPlain{};
constexpr Look kReverse{.reverse = true};
constexpr Look kBold{.bold = true};
constexpr Look kLineDrawing{.foreground = 15, .background = 4, .lineDrawing = true};  // 15 on 1

// How a case's run ends.
enum class Ending {
  kStillRunning,    // the steps showed that it carries on
  kTerminalClosed,  // the tmux server goes: the program must end, nothing left running
  kInterrupted,     // Ctrl-C in a menu: the run ends and the terminal is restored
};

struct HardCase {
  std::string id;  // the test's name
  std::string what;
  std::string program;
  WindowSize size;
  std::vector<std::string> environment;
  std::vector<Step> steps;
  Ending ending = Ending::kStillRunning;
  bool (*check)(const std::string& screen) = nullptr;  // asked of every screen of the run
};

const Fact kGeneralHelp = {9, 15, "Throughout the Tallyframe, Help Screens", kWindowText};
// A tutorial page, and the topic menu's entry for it that any key goes back to.
const Fact kSimplifiedPage = {5, 23, "A Simplified Operating Environment"};
const Fact kSimplifiedEntry = {15, 19, "  A SIMPLIFIED OPERATING ENVIRONMENT        ", kHighlight};

// The general help window open, the terminal shrunk to `size` and back: the
// notice, then the window whole, and a key goes on from where the run was.
std::vector<Step> ShrunkUnderAHelpWindow(WindowSize size) {
  return {
      {.keys = {"h"}, .fact = kGeneralHelp},
      {.resize = size,
       .fact = {0, 0, "It is now " + std::to_string(size.columns) + " columns by " + std::to_string(size.rows) + " rows."}},
      {.resize = WindowSize{80, 25}, .fact = kGeneralHelp},
      {.keys = {"Space"}, .fact = {12, 11, "  Help                 ", kHighlight}},
  };
}

bool OnlyAscii(const std::string& screen) {
  for (const char c : screen) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

// Down and Enter as a terminal sends them.
const std::string kDown = "\x1b[B";
const std::string kEnter = "\r";

const HardCase kCases[] = {
    {"Terminal80x24", "an 80 x 24 terminal", "kespmenu", {80, 25}, {}, ShrunkUnderAHelpWindow({80, 24})},
    {"Terminal60x20", "a 60 x 20 terminal", "kespmenu", {80, 25}, {}, ShrunkUnderAHelpWindow({60, 20})},
    {"LargerTerminal",
     "a larger terminal: the screen in the middle, two rows and ten columns in, the border colour all around",
     "kespmenu",
     {100, 30},
     {},
     {
         {.fact = {4, 39, "Your Company Name Here"}},
         {.fact = {1, 1, std::string(100, ' '), kBand}},
         {.fact = {30, 1, std::string(100, ' '), kBand}},
         {.fact = {15, 1, std::string(10, ' '), kBand}},
         {.fact = {15, 91, std::string(10, ' '), kBand}},
         {.keys = {"h"}, .fact = {11, 25, "Throughout the Tallyframe, Help Screens", kWindowText}},
     }},
    {"NoColor",
     "NO_COLOR: 7 on 0 for the control file's colours, attributes as on the monochrome adapter",
     "kespmenu",
     {80, 25},
     {"NO_COLOR=1"},
     {
         {.fact = {2, 29, "Your Company Name Here", kPlain}},
         {.fact = {25, 3, "E=Estimate", kReverse}},
         {.keys = {"h"}, .fact = {9, 15, "Throughout the Tallyframe, Help Screens", kReverse}},
         {.keys = {"Space"}, .fact = {12, 11, "  Help                 ", kReverse}},
         {.keys = {"Home", "Enter", "Enter"}, .fact = {3, 30, "Estimate Header Entry", kBold}},
     }},
    {"CLocale",
     "LANG=C: the line-drawing set and plain ASCII",
     "kesptext",
     {80, 25},
     {"LANG=C", "LC_ALL=C"},
     {
         {.fact = {1, 1, "lq", kLineDrawing}},
         {.fact = {23, 9, "-", kLineDrawing}},  // the up arrow of the prompt
         {.fact = {7, 27, "THE TALLYFRAME"}},
         {.keys = {"Enter"}, .fact = {5, 27, "QUICK AND EASY ESTIMATING"}},
     },
     Ending::kStillRunning,
     OnlyAscii},
    {"TerminalClosed",
     "the terminal closed under a help window of a demonstration",
     "kespmenu",
     {80, 25},
     {},
     {
         {.keys = {"Enter", "Enter"}, .fact = {17, 23, "You may change the name, description or date"}},
     },
     Ending::kTerminalClosed},
    {"CtrlC",
     "Ctrl-C in a menu",
     "kespmenu",
     {80, 25},
     {},
     {
         {.keys = {"Enter"}, .fact = {10, 26, "  Add A New Estimate  ", kHighlight}},
     },
     Ending::kInterrupted},
    {"EveryPcKeyIsAnyKey",
     "F11, F12, Shift+Tab, Alt+1 and Ctrl-\\ each count as any key at a tutorial page",
     "kesptext",
     {80, 25},
     {},
     {
         {.keys = {"Enter"}, .fact = {17, 22, "  WHAT'S THIS SYSTEM ALL ABOUT ?  ", kHighlight}},
         {.keys = {"Enter"}, .fact = kSimplifiedEntry},
         {.keys = {"Enter"}, .fact = kSimplifiedPage},
         {.keys = {"F11"}, .fact = kSimplifiedEntry},
         {.keys = {"Enter"}, .fact = kSimplifiedPage},
         {.keys = {"F12"}, .fact = kSimplifiedEntry},
         {.keys = {"Enter"}, .fact = kSimplifiedPage},
         {.keys = {"BTab"}, .fact = kSimplifiedEntry},
         {.keys = {"Enter"}, .fact = kSimplifiedPage},
         {.keys = {"M-1"}, .fact = kSimplifiedEntry},
         {.keys = {"Enter"}, .fact = kSimplifiedPage},
         {.keys = {"C-\\"}, .fact = kSimplifiedEntry},
     }},
    {"PastedBurst",
     "keys pasted in a burst, across two hand-overs",
     "kesptext",
     {80, 25},
     {},
     {
         {.keys = {"Enter"}, .fact = {17, 22, "  WHAT'S THIS SYSTEM ALL ABOUT ?  ", kHighlight}},
         // Page H, any key to the shell, System Setup, its fourth entry, the
         // Display Menu, its second entry: the subdivision display.
         {.typed = kDown + kEnter + " " + "s" + kDown + kDown + kDown + "d" + kDown + kEnter,
          .fact = {4, 1, "APP *  Appraisal Fees..................         0       0      0    450     450"}},
     }},
};

// Names the case in the test's output.
void PrintTo(const HardCase& c, std::ostream* out) { *out << c.what; }

// The running processes of `executable` whose current directory is `dir`.
int RunningIn(const std::filesystem::path& dir, const std::string& executable) {
  const std::filesystem::path program = std::filesystem::canonical(executable);
  const std::filesystem::path place = std::filesystem::canonical(dir);
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink(entry.path() / "exe", error);
    if (error || exe != program) continue;
    if (std::filesystem::read_symlink(entry.path() / "cwd", error) == place && !error) ++count;
  }
  return count;
}

bool NoneLeftRunning(const std::filesystem::path& dir, const std::string& executable) {
  return WaitFor([&] { return RunningIn(dir, executable) == 0; }, std::chrono::seconds(5));
}

class HardCasesEndToEnd : public testing::TestWithParam<HardCase> {};

TEST_P(HardCasesEndToEnd, WithTheRealPrograms) {
  const HardCase& c = GetParam();
  SCOPED_TRACE(c.what);
  TempDir dir;
  CopyShippedControlFile(dir.path());
  const std::string executable = BuildExecutable(c.program);
  std::optional<TmuxSession> tmux;
  tmux.emplace(RunThenReport(dir.path(), executable), c.size, c.environment);
  ASSERT_TRUE(RunSteps(*tmux, c.steps, c.check));
  switch (c.ending) {
    case Ending::kStillRunning:
      break;
    case Ending::kTerminalClosed:
      ASSERT_EQ(RunningIn(dir.path(), executable), 1);
      tmux.reset();
      EXPECT_TRUE(NoneLeftRunning(dir.path(), executable));
      break;
    case Ending::kInterrupted: {
      ASSERT_TRUE(RunSteps(*tmux, {{.keys = {"C-c"}, .fact = {0, 0, "exit=130"}}}));
      const std::string screen = tmux->Screen();
      EXPECT_TRUE(InNormalMode(screen)) << screen;
      EXPECT_EQ(screen.find("E=Estimate"), std::string::npos) << screen;  // the program's screen is gone
      break;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, HardCasesEndToEnd, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<HardCase>& instance) { return instance.param.id; });

}  // namespace
}  // namespace kesp::test
