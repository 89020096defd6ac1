// The self-running tour in a real terminal at 80 x 25: played once at a high
// pace under a program's name, a visitor's key in the middle of a chapter,
// a kiosk's printout rewritten by each run, and a kiosk with nobody at it
// starting again.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "base/control_file.h"
#include "tests/support/screen_steps.h"
#include "tests/support/shipped_control_file.h"
#include "tests/support/temp_dir.h"
#include "tests/support/tmux.h"
#include "tests/support/wait_for.h"

namespace kesp::test {
namespace {

// Fast enough that the whole tour takes a few seconds.
const std::string kHighPace = "KESP_TOUR_PACE=200";
constexpr std::chrono::seconds kWholeTourLimit{60};

const Look kHighlight = {.foreground = 4, .background = 7};  // PC 1 on 7
const Fact kTitleScreen = {13, 30, "  COLOR OR EGA  ", kHighlight};
const Fact kFirstPage = {5, 27, "QUICK AND EASY ESTIMATING"};
const Fact kSubMenuFirstEntry = {15, 19, "  A SIMPLIFIED OPERATING ENVIRONMENT        ", kHighlight};

// The shell command line that runs `name` with `arguments` in `dir`, what it
// says on standard error kept in stderr.txt there, and then reports the
// terminal's settings and the exit status ("exit=N").
std::string RunThenReport(const TempDir& dir, const std::string& name, const std::string& arguments) {
  return "cd '" + dir.path().string() + "' && env -u KESP_PRINTER '" + BuildExecutable(name) + "' " + arguments +
         " 2>stderr.txt; status=$?; stty -a; echo exit=$status";
}

int FormFeeds(const std::string& printout) { return static_cast<int>(std::ranges::count(printout, '\f')); }

TEST(SelfRunningTour, PlayedOnceUnderAnyNameItEndsWithItsRunAndKeepsAReadyMadeRecord) {
  const std::string blanks(8 * kRecordLength, ' ');
  const struct {
    std::string name;
    std::string record;
  } cases[] = {
      {"kespmenu", MakeControlRecord(MonitorType::Colour)},
      {"kesptext", MakeControlRecord(MonitorType::Monochrome)},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    TempDir dir;
    WriteFile(kControlFileName, blanks + each.record);
    TmuxSession tmux(RunThenReport(dir, each.name, "--tour=once"), {}, {kHighPace});
    const std::string screen = tmux.WaitFor("exit=", kWholeTourLimit);
    ASSERT_TRUE(Shows(screen, "exit=0"));
    EXPECT_TRUE(InNormalMode(screen)) << screen;
    EXPECT_EQ(ReadFile(kControlFileName), blanks + each.record);
    EXPECT_EQ(FormFeeds(ReadFile("PRINTOUT.TXT")), 4);  // where printing goes: the three reports and the master list
    EXPECT_EQ(ReadFile("stderr.txt"), each.name + ": 4 reports printed to PRINTOUT.TXT in " + dir.path().string() + "\n");
  }
}

// The tour's first page stands long enough for a key: that key stops the
// tour and does nothing; the keys after it act as typed keys do.
TEST(SelfRunningTour, AKeyInTheMiddleOfAChapterStopsItAtThatScreenAndTheNextKeysAct) {
  TempDir dir;
  WriteShippedControlFile();
  TmuxSession tmux(RunThenReport(dir, "kesptext", "--tour=once"), {}, {"KESP_TOUR_PACE=4"});
  ASSERT_TRUE(RunSteps(tmux, {
                                 {.fact = kFirstPage},
                                 {.keys = {"Down", "Enter"}, .fact = kSubMenuFirstEntry},
                                 {.keys = {"Down"}, .fact = {16, 19, "  AN INTEGRATED KPD COST ITEM DATABASE      ", kHighlight}},
                                 {.keys = {"Escape"}, .fact = {17, 22, "  WHAT'S THIS SYSTEM ALL ABOUT ?  ", kHighlight}},
                                 {.keys = {"Escape"}, .fact = {.text = "exit=0"}},
                             }));
}

// Each run of a kiosk rewrites TOUR.TXT: once a run has printed all four,
// the next one starts the file again and ends with the same four.
TEST(SelfRunningTour, AKioskPrintsToTOURTXTWhichEachRunRewrites) {
  TempDir dir;
  WriteShippedControlFile();
  TmuxSession tmux(RunThenReport(dir, "kesptext", "--tour"), {}, {kHighPace});
  std::string tour;
  ASSERT_TRUE(WaitFor([&] { return FormFeeds(tour = ReadFile("TOUR.TXT")) == 4; }, kWholeTourLimit));
  ASSERT_TRUE(WaitFor([&] { return ReadFile("TOUR.TXT").size() < tour.size(); }, kWholeTourLimit));
  ASSERT_TRUE(WaitFor([&] { return ReadFile("TOUR.TXT") == tour; }, kWholeTourLimit));
  EXPECT_FALSE(std::filesystem::exists("PRINTOUT.TXT"));
  tmux.SendKeys({"C-c"});
  EXPECT_TRUE(Shows(tmux.WaitFor("exit="), "exit=130"));
}

// A visitor who takes over and goes: after the idle time (shortened here)
// the run ends, and the tour plays again from the title screen.
TEST(SelfRunningTour, AKioskWithNobodyAtItStartsTheTourAgainInAFreshRun) {
  TempDir dir;
  WriteShippedControlFile();
  TmuxSession tmux("cd '" + dir.path().string() + "' && exec '" + BuildExecutable("short_idle_kiosk") + "'", {},
                   {"KESP_TOUR_PACE=4"});
  ASSERT_TRUE(RunSteps(tmux, {
                                 {.fact = kFirstPage},
                                 {.keys = {"Down", "Enter"}, .fact = kSubMenuFirstEntry},
                                 {.fact = kTitleScreen},
                                 {.fact = kFirstPage},
                             }));
}

}  // namespace
}  // namespace kesp::test
