// The mouse's reports, with the probe program on a terminal of the test's own
// that answers the start-up probe: turned on after the first frame where the
// terminfo entry names a mouse and the terminal confirms the SGR form, off on
// every way out and around a stop, nowhere else; a report read as the
// console's cell beneath it. And in tmux, the package's main menu chosen by
// clicks alone.
#include <gtest/gtest.h>

#include <signal.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/e2e/mode_turns.h"
#include "tests/e2e/pty_program.h"
#include "tests/support/screen_steps.h"
#include "tests/support/temp_dir.h"
#include "tests/support/tmux.h"
#include "tests/support/wait_for.h"

namespace kesp::test {
namespace {

const std::string kProbe = BuildExecutable("terminal_probe");
const std::string kWithSgrMouse = "\x1b[?1006;2$y\x1b[?62;22c";
const std::string kMouseOn = "\x1b[?1000h\x1b[?1006h";
const std::string kMouseOff = "\x1b[?1006l\x1b[?1000l";

// What is wrong with the mouse's turns in the output, if anything: those of
// a mode, and turned on only after the first frame.
std::string WrongTurns(const std::string& output) {
  if (output.find(kMouseOn) < output.find("ready")) return "on before the first frame";
  return TurnsOf(output, kMouseOn, kMouseOff).wrong;
}

struct WayOut {
  const char* what;
  Placement placement;
  std::function<void(PtyProgram&)> leave;
  bool resumes;  // a stop, from which the probe resumes at once (no job control around it); q ends it then
  std::string ending;
};

TEST(Mouse, IsOnAfterTheFirstFrameAndOffOnEveryWayOut) {
  const WayOut ways[] = {
      {"q, the normal end", Placement::kForeground, [](PtyProgram& p) { p.Type("q"); }, false, "exit 0"},
      {"SIGTERM", Placement::kForeground, [](PtyProgram& p) { p.Signal(SIGTERM); }, false, "exit 143"},
      {"SIGHUP", Placement::kForeground, [](PtyProgram& p) { p.Signal(SIGHUP); }, false, "exit 129"},
      {"Ctrl-C", Placement::kForeground, [](PtyProgram& p) { p.Type("\x03"); }, false, "exit 130"},
      {"the keys' terminal hung up", Placement::kOwnInput, [](PtyProgram& p) { p.HangUpInput(); }, false, "exit 3"},
      {"Ctrl-Z, a stop and its resume", Placement::kForeground, [](PtyProgram& p) { p.Type("\x1a"); }, true,
       "exit 0"},
      {"SIGTSTP, a stop and its resume", Placement::kForeground, [](PtyProgram& p) { p.Signal(SIGTSTP); }, true,
       "exit 0"},
  };
  for (const WayOut& way : ways) {
    SCOPED_TRACE(way.what);
    PtyProgram probe({kProbe}, {.placement = way.placement, .probeAnswer = kWithSgrMouse});
    ASSERT_TRUE(probe.ReadUntil(kMouseOn));
    std::string output = probe.TakeOutput();
    way.leave(probe);
    if (way.resumes) {
      ASSERT_TRUE(probe.ReadUntil(kMouseOn));
      output += probe.TakeOutput();
      probe.Type("q");
    }
    EXPECT_EQ(Ending(probe.WaitStatus()), way.ending);
    output += probe.TakeOutput();
    EXPECT_EQ(WrongTurns(output), "") << testing::PrintToString(output);
    EXPECT_EQ(TurnsOf(output, kMouseOn, kMouseOff).sets, way.resumes ? 2u : 1u) << testing::PrintToString(output);
  }
}

TEST(Mouse, IsNeverOnWhereItIsLeftToTheTerminalOrTheTerminalHasNoSgrReports) {
  const struct {
    const char* what;
    std::vector<std::string> environment;
    std::string answer;
  } cases[] = {
      {"KESP_MOUSE=0", {"KESP_MOUSE=0"}, kWithSgrMouse},
      {"a terminal type without kmous", {"TERM=vt220"}, kWithSgrMouse},
      {"a terminal whose answer says it has no mode 1006", {}, "\x1b[?1006;0$y\x1b[?62;22c"},
      {"a terminal that answers nothing but its attributes", {}, "\x1b[?62;22c"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PtyProgram probe({kProbe}, {.environment = c.environment, .probeAnswer = c.answer});
    ASSERT_TRUE(probe.ReadUntil("ready"));
    probe.Type("x");  // taken after the answers: what they turn on has been written before its key shows
    ASSERT_TRUE(probe.ReadUntil("key 1: 120,0"));
    probe.Type("q");
    EXPECT_EQ(Ending(probe.WaitStatus()), "exit 0");
    const std::string output = probe.TakeOutput();
    for (const char* mode : {"\x1b[?1000h", "\x1b[?1006h", "\x1b[?1006l", "\x1b[?1000l"}) {
      EXPECT_EQ(output.find(mode), std::string::npos) << testing::PrintToString(output);
    }
  }
}

TEST(Mouse, IsOnInTmuxByItsRowOfTheKnownTerminals) {
  PtyProgram probe({kProbe},
                   {.environment = {"TERM=tmux-256color"}, .probeAnswer = "\x1bP>|tmux 3.3a\x1b\\\x1b[?1;2c"});
  ASSERT_TRUE(probe.ReadUntil(kMouseOn));
  probe.Type("q");
  EXPECT_EQ(Ending(probe.WaitStatus()), "exit 0");
  EXPECT_EQ(WrongTurns(probe.TakeOutput()), "");
}

TEST(Mouse, AnyOtherSettingIsRefusedBeforeTheScreenStarts) {
  PtyProgram probe({kProbe}, {.environment = {"KESP_MOUSE=2"}});
  ASSERT_TRUE(probe.ReadUntil("KESP_MOUSE=2 is neither 0 nor 1"));
  EXPECT_EQ(Ending(probe.WaitStatus()), "exit 2");
  EXPECT_EQ(probe.TakeOutput().find(kEnterScreen), std::string::npos);
}

// On a terminal larger than the screen, which stands in its middle (from
// terminal row 3 and column 11 on 30 x 100), a report comes as the console's
// cell beneath it; on the border around the screen it is nothing.
TEST(Mouse, AReportIsTheConsolesCellBeneathIt) {
  const struct {
    std::string report;
    std::string shown;  // as the probe shows what came first
  } cases[] = {
      {"\x1b[<0;15;5M", "pointer 1: left press at 3,5"},
      {"\x1b[<2;90;27m", "pointer 1: right release at 25,80"},
      {"\x1b[<65;11;3M", "pointer 1: wheel down at 1,1"},
      {"\x1b[<64;10;5M\x1b[<0;91;10M\x1b[<0;50;2m\x1b[<0;50;28Mx", "key 1: 120,0"},  // the border all around
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.report));
    PtyProgram probe({kProbe}, {.size = {30, 100, 0, 0}, .probeAnswer = kWithSgrMouse});
    ASSERT_TRUE(probe.ReadUntil(kMouseOn));
    probe.Type(c.report);
    ASSERT_TRUE(probe.ReadUntil(c.shown));
    probe.Type("q");
    EXPECT_EQ(Ending(probe.WaitStatus()), "exit 0");
  }
}

// The package in tmux, which takes SGR reports by its row of the known
// terminals: a click on the main menu's second entry opens the Display
// Menu, a click on the hot key X goes back to the tutorial, and a right
// click there, Esc, ends the run; tmux shows the pane's mouse modes on
// while the run lasts and off after it.
TEST(Mouse, ChoosesTheMainMenusEntriesInTmux) {
  TempDir dir;
  CopyShippedControlFile(dir.path());
  TmuxSession tmux("cd '" + dir.path().string() + "' && exec '" + BuildExecutable("kespmenu") + "'");
  const std::string modes = "#{mouse_standard_flag}#{mouse_sgr_flag}";
  ASSERT_TRUE(Shows(tmux.WaitFor("Estimating Main Menu"), "Display An Estimate"));
  ASSERT_TRUE(WaitFor([&] { return tmux.PaneFormat(modes) == "11"; })) << tmux.PaneFormat(modes);
  tmux.SendBytes("\x1b[<0;20;8M\x1b[<0;20;8m");  // row 8, column 20: "Display An Estimate"
  ASSERT_TRUE(Shows(tmux.WaitFor("Display Menu"), "Detail Report"));
  tmux.SendBytes("\x1b[<0;72;25M\x1b[<0;72;25m");  // "X=Exit" on the bottom line
  ASSERT_TRUE(Shows(tmux.WaitFor("RETURN TO DOS"), "HOW DOES IT WORK"));
  tmux.SendBytes("\x1b[<2;40;12M\x1b[<2;40;12m");
  EXPECT_EQ(tmux.WaitForExit(), 0);
  EXPECT_EQ(tmux.PaneFormat(modes), "00");
}

}  // namespace
}  // namespace kesp::test
