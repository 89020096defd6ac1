// The real terminal back end, end to end: the probe program runs inside tmux
// and the screen is read back.
#include <gtest/gtest.h>

#include <signal.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/screen_steps.h"
#include "tests/support/tmux.h"

namespace kesp::test {
namespace {

const std::string kProbe = BuildExecutable("terminal_probe");
// The probe's rows (0-based here): the frame on 0-2, the sixteen foregrounds
// on 4, the eight backgrounds on 5, a blinking cell on 6, the monochrome
// samples on 7, "ready" on 9 and the last key on 11; its border is PC 3.
constexpr int kForegroundRow = 4;
constexpr int kBackgroundRow = 5;
constexpr int kBlinkRow = 6;
constexpr int kMonochromeRow = 7;
// The ANSI colour of each PC colour.
constexpr int kAnsiOfPc[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};

TEST(TerminalEndToEnd, ShowsTheGlyphsInThePcColours) {
  TmuxSession tmux(kProbe);
  const std::string screen = tmux.WaitFor("ready");
  ASSERT_TRUE(Shows(screen, "╔═══╗\n║ ↑↓║\n╚═══╝\n"));
  const StyledScreen cells(tmux.StyledScreen());
  for (int col = 0; col < 5; ++col) {
    EXPECT_EQ(cells.At(0, col).foreground, 11) << col;  // PC 14 yellow
    EXPECT_EQ(cells.At(0, col).background, 4) << col;   // PC 1 blue
  }
  for (int pc = 0; pc < 16; ++pc) {
    EXPECT_EQ(cells.At(kForegroundRow, pc).foreground, kAnsiOfPc[pc]) << "foreground " << pc;
    EXPECT_EQ(cells.At(kForegroundRow, pc).background, 0) << "foreground " << pc;
  }
  for (int pc = 0; pc < 8; ++pc) EXPECT_EQ(cells.At(kBackgroundRow, pc).background, kAnsiOfPc[pc]) << pc;
  EXPECT_TRUE(cells.At(kBlinkRow, 0).blink);
  EXPECT_FALSE(cells.At(kForegroundRow, 15).blink);
  EXPECT_EQ(cells.At(24, 79).glyph, "Z");  // the last cell of the screen is drawn too
}

TEST(TerminalEndToEnd, ShowsBrightColoursAsBoldOnAnEightColourTerminal) {
  TmuxSession tmux("TERM=screen " + kProbe);
  tmux.WaitFor("ready");
  const StyledScreen cells(tmux.StyledScreen());
  for (int pc = 0; pc < 16; ++pc) {
    EXPECT_EQ(cells.At(kForegroundRow, pc).foreground, kAnsiOfPc[pc] & 7) << pc;
    EXPECT_EQ(cells.At(kForegroundRow, pc).bold, pc >= 8) << pc;
  }
}

TEST(TerminalEndToEnd, ShowsAttributesInMonochromeWhenNoColourIsSet) {
  TmuxSession tmux(kProbe, {}, {"NO_COLOR=1"});
  const std::string screen = tmux.WaitFor("ready");
  ASSERT_TRUE(Shows(screen, "\nRUH\n"));  // 00h shows nothing
  const StyledScreen cells(tmux.StyledScreen());
  EXPECT_TRUE(cells.At(kMonochromeRow, 0).reverse);    // 70h
  EXPECT_TRUE(cells.At(kMonochromeRow, 1).underline);  // 01h
  EXPECT_TRUE(cells.At(kMonochromeRow, 2).bold);       // 0Fh
  EXPECT_FALSE(cells.At(kMonochromeRow, 2).underline || cells.At(kMonochromeRow, 2).reverse);
  for (int col = 0; col < 16; ++col) {
    EXPECT_EQ(cells.At(kForegroundRow, col).foreground, -1) << col;
    EXPECT_EQ(cells.At(kBackgroundRow, col).background, -1) << col;
  }
}

TEST(TerminalEndToEnd, DrawsBoxesWithTheLineDrawingSetWithoutUtf8) {
  TmuxSession tmux(kProbe, {}, {"LC_ALL=C"});
  const std::string screen = tmux.WaitFor("ready");
  ASSERT_TRUE(Shows(screen, "lqqqk\nx -.x\nmqqqj\n"));  // the letters of the line-drawing set
  const StyledScreen cells(tmux.StyledScreen());
  EXPECT_TRUE(cells.At(0, 0).lineDrawing);
  EXPECT_TRUE(cells.At(1, 2).lineDrawing);
  EXPECT_FALSE(cells.At(kForegroundRow, 0).lineDrawing);
}

TEST(TerminalEndToEnd, KeysReachTheProgramAsPcKeyValues) {
  const struct {
    std::vector<std::string> keys;  // tmux key names, or text typed when `typed`
    bool typed;
    std::string value;
  } cases[] = {
      {{"Up"}, false, "0,72"},    {{"Down"}, false, "0,80"},  {{"Left"}, false, "0,75"},
      {{"Right"}, false, "0,77"}, {{"Home"}, false, "0,71"},  {{"End"}, false, "0,79"},
      {{"PPage"}, false, "0,73"}, {{"NPage"}, false, "0,81"}, {{"IC"}, false, "0,82"},
      {{"DC"}, false, "0,83"},    {{"F1"}, false, "0,59"},    {{"F10"}, false, "0,68"},
      {{"F11"}, false, "0,133"},  {{"F12"}, false, "0,134"},  {{"BTab"}, false, "0,15"},
      {{"S-F1"}, false, "0,84"},  {{"C-F12"}, false, "0,138"}, {{"M-F5"}, false, "0,108"},
      {{"C-Up"}, false, "0,141"}, {{"C-Left"}, false, "0,115"}, {{"M-Down"}, false, "0,160"},
      {{"C-PPage"}, false, "0,132"}, {{"S-Up"}, false, "0,72"},
      {{"Enter"}, false, "13,0"}, {{"Escape"}, false, "27,0"}, {{"M-h"}, false, "0,35"},
      {{"M-1"}, false, "0,120"},  {{"M-0"}, false, "0,129"},  {{"M-="}, false, "0,131"},
      {{"BSpace"}, false, "8,0"}, {{"Tab"}, false, "9,0"},    {{"x"}, true, "120,0"},
      {{"é"}, true, "130,0"},
      // Ctrl-\ is a key, not the quit signal; Ctrl-S and Ctrl-Q are keys, not flow control
      {{"C-\\"}, false, "28,0"}, {{"C-s"}, false, "19,0"}, {{"C-q"}, false, "17,0"},
  };
  TmuxSession tmux(kProbe);
  ASSERT_TRUE(Shows(tmux.WaitFor("ready"), "ready"));
  int count = 0;
  for (const auto& c : cases) {
    if (c.typed) {
      tmux.SendText(c.keys[0]);
    } else {
      tmux.SendKeys(c.keys);
    }
    const std::string echo = "key " + std::to_string(++count) + ": " + c.value + "\n";
    EXPECT_TRUE(Shows(tmux.WaitFor(echo), echo)) << c.keys[0];
  }
  tmux.SendKeys({"q"});
  EXPECT_EQ(tmux.WaitForExit(), 0);
}

TEST(TerminalEndToEnd, ASmallWindowShowsANoticeUntilItIsLargeEnoughAndKeepsTheKeys) {
  TmuxSession tmux(kProbe, {80, 24});
  const std::string notice =
      "This program needs a terminal of at least 80 columns by 25 rows.\n"
      "                        It is now 80 columns by 24 rows.\n"
      "               Make it larger to go on, or press Ctrl-C to leave.";
  ASSERT_TRUE(Shows(tmux.WaitFor(notice), notice));
  tmux.SendKeys({"x", "Enter"});  // typed while the notice shows: kept for the program
  tmux.Resize({80, 25});
  ASSERT_TRUE(Shows(tmux.WaitFor("key 2: 13,0"), "╔═══╗"));
  tmux.SendKeys({"Up"});
  EXPECT_TRUE(Shows(tmux.WaitFor("key 3: 0,72"), "key 3: 0,72"));
  tmux.Resize({60, 20});
  EXPECT_TRUE(Shows(tmux.WaitFor("It is now 60 columns by 20 rows."), "of at least 80 columns by 25 rows."));
  tmux.Resize({80, 25});
  EXPECT_TRUE(Shows(tmux.WaitFor("key 3: 0,72"), "╔═══╗"));  // back whole
}

TEST(TerminalEndToEnd, ALargerWindowShowsTheScreenInTheMiddleWithTheBorderColourAllAround) {
  TmuxSession tmux(kProbe, {100, 30});
  tmux.WaitFor("ready");
  const StyledScreen cells(tmux.StyledScreen());
  constexpr int kCyan = 6;  // the probe's border, PC 3
  const struct {
    int row, col;
  } band[] = {{0, 0}, {0, 99}, {1, 50}, {2, 9}, {2, 90}, {15, 0}, {15, 95}, {27, 10}, {29, 0}, {29, 99}};
  for (const auto& cell : band) EXPECT_EQ(cells.At(cell.row, cell.col).background, kCyan) << cell.row << "," << cell.col;
  EXPECT_EQ(cells.At(2, 10).glyph, "╔");  // the screen's first cell, two rows and ten columns in
  EXPECT_EQ(cells.At(26, 89).glyph, "Z");  // and its last
  EXPECT_EQ(cells.At(13, 20).background, 0);  // the screen's own black
}

// The probe's own process: the child of the window's shell.
int ProbePid(const TmuxSession& tmux) {
  const std::string parent = std::to_string(tmux.PanePid());
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    std::ifstream stat(entry.path() / "stat");
    std::string pid, name, state, ppid;
    if (stat >> pid >> name >> state >> ppid && ppid == parent && name == "(terminal_probe)") return std::stoi(pid);
  }
  return -1;
}

TEST(TerminalEndToEnd, TheTerminalIsBackInNormalModeAfterTheProgramEnds) {
  const struct {
    std::string key;  // or a signal sent from elsewhere
    int signal;
    std::string status;
  } endings[] = {{"q", 0, "exit=0"}, {"C-c", 0, "exit=130"}, {"", SIGQUIT, "exit=131"}, {"", SIGTERM, "exit=143"}};
  for (const auto& ending : endings) {
    SCOPED_TRACE(ending.status);
    TmuxSession tmux(kProbe + "; status=$?; stty -a; echo exit=$status");
    ASSERT_TRUE(Shows(tmux.WaitFor("ready"), "ready"));
    if (ending.signal != 0) {
      ASSERT_EQ(kill(ProbePid(tmux), ending.signal), 0);
    } else {
      tmux.SendKeys({ending.key});
    }
    const std::string screen = tmux.WaitFor(ending.status);
    EXPECT_TRUE(Shows(screen, ending.status));
    EXPECT_TRUE(InNormalMode(screen)) << screen;
    EXPECT_FALSE(Shows(screen, "ready"));  // the alternate screen is left
  }
}

// A broken pipe does not end the program: it carries on, and ends cleanly.
TEST(TerminalEndToEnd, SigpipeIsIgnored) {
  TmuxSession tmux(kProbe + "; status=$?; stty -a; echo exit=$status");
  ASSERT_TRUE(Shows(tmux.WaitFor("ready"), "ready"));
  ASSERT_EQ(kill(ProbePid(tmux), SIGPIPE), 0);
  tmux.SendKeys({"Down"});
  ASSERT_TRUE(Shows(tmux.WaitFor("key 1: 0,80"), "key 1: 0,80"));
  tmux.SendKeys({"q"});
  EXPECT_TRUE(InNormalMode(tmux.WaitFor("exit=0")));
}

// Without an alternate screen, the end clears the screen: nothing of the
// program's is left for the shell's output to mix with.
TEST(TerminalEndToEnd, EndingClearsTheScreenOnTerminalsWithoutAnAlternateScreen) {
  for (const std::string term : {"linux", "vt100", "vt220"}) {
    // cat keeps the window's shell alive: a dead window's notice would scroll the screen.
    TmuxSession tmux("echo before; TERM=" + term + " " + kProbe + "; echo exit=$?; cat");
    ASSERT_TRUE(Shows(tmux.WaitFor("ready"), "ready")) << term;
    tmux.SendKeys({"q"});
    const std::string screen = tmux.WaitFor("exit=0");
    EXPECT_EQ(screen.substr(0, screen.find_last_not_of('\n') + 1), "exit=0") << term << ":\n" << screen;
  }
}

TEST(TerminalEndToEnd, CtrlZSuspendsAndTheScreenComesBackWholeWithThePromptBelowAtTheEnd) {
  TmuxSession tmux("PS1='shell> ' bash --norc --noprofile -i");
  ASSERT_TRUE(Shows(tmux.WaitFor("shell>"), "shell>"));
  tmux.SendText(kProbe);
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(Shows(tmux.WaitFor("ready"), "ready"));
  tmux.SendKeys({"C-z"});
  ASSERT_TRUE(Shows(tmux.WaitFor("Stopped"), "Stopped"));
  tmux.SendText("stty -a; fg");
  tmux.SendKeys({"Enter"});
  const std::string resumed = tmux.WaitFor("ready");
  EXPECT_TRUE(Shows(resumed, "╔═══╗\n║ ↑↓║\n╚═══╝\n"));
  tmux.SendKeys({"Down"});
  EXPECT_TRUE(Shows(tmux.WaitFor("key 1: 0,80"), "key 1: 0,80"));
  tmux.SendKeys({"q"});
  tmux.SendText("echo done");
  tmux.SendKeys({"Enter"});
  // stty's report while stopped, back on the shell's screen, and after the
  // end the prompt below everything that was there.
  const std::string screen = tmux.WaitFor("\ndone\n");
  EXPECT_TRUE(InNormalMode(screen)) << screen;
  const std::size_t stopped = screen.find("Stopped");
  const std::size_t report = screen.find("icanon");
  const std::size_t done = screen.find("shell> echo done");
  EXPECT_TRUE(stopped < report && report < done && done != std::string::npos) << screen;
}

TEST(TerminalEndToEnd, WithoutATerminalTheProgramSaysSoAndEnds) {
  FILE* run = popen((kProbe + " </dev/null 2>&1").c_str(), "r");
  ASSERT_NE(run, nullptr);
  std::string said;
  char buffer[256];
  while (fgets(buffer, sizeof buffer, run) != nullptr) said += buffer;
  const int status = pclose(run);
  EXPECT_EQ(said, "terminal_probe: standard input and output must be a terminal\n");
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2);
}

}  // namespace
}  // namespace kesp::test
