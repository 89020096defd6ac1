// Clicks and the wheel through the whole package on the headless console,
// where the programs of both editions run alike: on each entry of the
// shell's main menu and of its Estimate Menu, on each hot key of the bottom
// line, on the monitor choice, the tutorial's menus and pages, a help
// window, the canned screens and the printout they start, a right click and
// the wheel. Each case runs once with them and once with the keys they stand
// for, and both runs must end alike: on the same screen, with the same
// control file and the same printout.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "base/control_file.h"
#include "shell/menus.h"
#include "shell/screens.h"
#include "tests/support/gestures.h"
#include "tests/support/screen_text.h"
#include "tests/support/headless_run.h"
#include "tests/support/shipped_control_file.h"
#include "tests/support/temp_dir.h"
#include "tutorial/screens.h"

namespace kesp::test {
namespace {

using Keys = std::vector<Key>;

struct Ending {
  bool ended;  // the run came to its end; else it waits, its script done
  std::array<Cell, kScreenCells> cells;
  int row, column;
  std::string controlFile;
  std::vector<std::string> printed;
};

// A fresh run from `first` in a folder of its own with the shipped control
// file: the keys `before`, then `then`.
Ending RunPackage(std::string_view first, const Keys& before, const Inputs& then) {
  TempDir dir;
  WriteShippedControlFile();
  HeadlessRun run;
  run.backend.Script(before);
  run.backend.Script(then);
  const bool ended = run.Run(first);
  EXPECT_TRUE(run.backend.ScriptDone()) << "the run went past its script";
  return {ended, run.console.Cells(), run.console.CursorRow(), run.console.CursorColumn(), ReadFile(kControlFileName),
          run.printer.lines};
}

struct Case {
  std::string what;
  std::string_view first;  // the program the run starts at
  Keys before;             // the keys that lead to the wait
  Inputs gestures;         // what is done there with the mouse or a finger
  Inputs keys;             // the keys that do the same
};

void ExpectAlike(const Case& c) {
  SCOPED_TRACE(c.what);
  const Ending byPointer = RunPackage(c.first, c.before, c.gestures);
  const Ending byKeys = RunPackage(c.first, c.before, c.keys);
  EXPECT_EQ(byPointer.ended, byKeys.ended);
  EXPECT_EQ(Rows(byPointer.cells), Rows(byKeys.cells));
  EXPECT_TRUE(byPointer.cells == byKeys.cells) << "the same text in other attributes";
  EXPECT_EQ(byPointer.row, byKeys.row);
  EXPECT_EQ(byPointer.column, byKeys.column);
  EXPECT_EQ(byPointer.controlFile, byKeys.controlFile);
  EXPECT_EQ(byPointer.printed, byKeys.printed);
}

// Down n - 1 times, then Enter: the keys that choose entry n from entry 1.
Inputs Choosing(int entry) {
  Inputs chosen(static_cast<std::size_t>(entry - 1), keys::Down);
  chosen.push_back(keys::Enter);
  return chosen;
}

// A click on the middle of entry n of a shell menu.
Inputs OnEntry(const shell::ShellMenu& menu, int entry) {
  return Click(menu.boxRow + entry, menu.boxColumn + 1 + menu.width / 2);
}

TEST(Clicks, OnEachEntryOfTheMainMenuAndOfASubMenuLeadWhereTheirKeysLead) {
  const shell::ShellMenu& mainMenu = shell::Menu(shell::MenuName::Main);
  for (int entry = 1; entry <= static_cast<int>(mainMenu.entries.size()); ++entry) {
    ExpectAlike({"main menu entry " + std::to_string(entry), programs::KESPMENU, {}, OnEntry(mainMenu, entry),
                 Choosing(entry)});
  }
  const shell::ShellMenu& estimate = shell::Menu(shell::MenuName::Estimate);
  for (int entry = 1; entry <= static_cast<int>(estimate.entries.size()); ++entry) {
    ExpectAlike({"Estimate Menu entry " + std::to_string(entry), programs::KESPMENU, {keys::Enter},
                 OnEntry(estimate, entry), Choosing(entry)});
  }
}

TEST(Clicks, OnEachHotKeyOfTheBottomLineAreThatHotKey) {
  for (const TextAt& label : shell::HotKeyLabels()) {
    const Inputs onLabel = Click(label.row, label.column + static_cast<int>(label.text.size()) - 1);
    const Inputs key = {Key::Char(static_cast<std::uint8_t>(label.text.front()))};
    ExpectAlike({std::string(label.text) + " from the main menu", programs::KESPMENU, {}, onLabel, key});
    ExpectAlike({std::string(label.text) + " from the Display Menu", programs::KESPMENU, {keys::Down, keys::Enter},
                 onLabel, key});
  }
}

TEST(Clicks, RightClicksTheWheelAndClicksOnNothingDoWhatTheirKeysDo) {
  const shell::ShellMenu& mainMenu = shell::Menu(shell::MenuName::Main);
  const shell::ShellMenu& estimate = shell::Menu(shell::MenuName::Estimate);
  const Case cases[] = {
      {"a right click in a sub-menu is Esc", programs::KESPMENU, {keys::Enter}, RightClick(12, 40), {keys::Esc}},
      {"the wheel in a menu is Up and Down", programs::KESPMENU, {keys::Enter},
       Wheel(PointerAction::WheelDown, 3) + Wheel(PointerAction::WheelUp) + Inputs{keys::Enter},
       {keys::Down, keys::Down, keys::Down, keys::Up, keys::Enter}},
      {"a click on the main menu beside its sub-menu does nothing", programs::KESPMENU, {keys::Enter},
       OnEntry(mainMenu, 2) + Click(3, 40) + Click(estimate.boxRow, estimate.boxColumn + 3), {}},
      {"a click in the help window is the key that removes it", programs::KESPMENU,
       Keys{keys::Up, keys::Up, keys::Enter}, Click(12, 40), {keys::Enter}},
  };
  for (const Case& c : cases) ExpectAlike(c);
}

TEST(Clicks, InTheTutorialChooseTheMonitorAndTurnItsPages) {
  const ScreenRegion& window = tutorial::kMonitorWindow;
  const Inputs onMonitor = Click(window.top + 2, window.left + 5);
  const tutorial::MenuScreen& topics = tutorial::kTopicMenu;
  const Inputs onTopic = Click(topics.boxRow + 3, topics.boxColumn + 5);
  const Case cases[] = {
      {"MONOCHROME on the title screen, written to the control file", programs::KESPTEXT, {}, onMonitor, Choosing(2)},
      {"COLOR OR EGA on the title screen", programs::KESPTEXT, {}, Click(window.top + 1, window.right - 1),
       Choosing(1)},
      {"a right click on the title screen ends the run", programs::KESPTEXT, {}, RightClick(1, 1), {keys::Esc}},
      {"an entry of the topic menu", programs::KESPTEXT, {keys::Enter}, onTopic, Choosing(3)},
      {"a page's Press any key", programs::KESPTEXT, Keys(3, keys::Enter), Click(20, 70), {keys::Enter}},
      {"a right click on a page", programs::KESPTEXT, Keys(3, keys::Enter), RightClick(2, 2), {keys::Esc}},
      {"the wheel on a page turns none", programs::KESPTEXT, Keys(3, keys::Enter),
       Wheel(PointerAction::WheelDown, 5), {}},
  };
  for (const Case& c : cases) ExpectAlike(c);
}

TEST(Clicks, OnACannedScreenAndItsPrintoutAreReturnAndARightClickEsc) {
  const Keys toTheFirstEstimateScreen = {keys::Enter, keys::Enter};
  const Keys toTheDetailReport = {keys::Down, keys::Down, keys::Enter, keys::Enter};
  const Case cases[] = {
      {"a click removes the help window and brings it back", programs::KESPMENU, toTheFirstEstimateScreen,
       Click(5, 5) + Click(20, 70), {keys::Enter, keys::Enter}},
      {"a right click ends the screen", programs::KESPMENU, toTheFirstEstimateScreen, RightClick(5, 5), {keys::Esc}},
      {"the wheel does nothing there", programs::KESPMENU, toTheFirstEstimateScreen,
       Wheel(PointerAction::WheelUp, 2) + Wheel(PointerAction::WheelDown, 2), {}},
      {"a click on the report's notice and on its explanation prints it", programs::KESPMENU, toTheDetailReport,
       Click(24, 10) + Click(12, 40), {keys::Enter, keys::Enter}},
  };
  for (const Case& c : cases) ExpectAlike(c);
}

}  // namespace
}  // namespace kesp::test
