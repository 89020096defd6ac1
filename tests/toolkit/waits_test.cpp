// What a click, a press, a release and the wheel mean at each kind of the
// toolkit's waits: each case runs a wait once with them and once with the
// keys they stand for, and both runs must end alike, in the wait's result,
// every cell of the screen and the cursor.
#include "toolkit/waits.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "screen/headless_backend.h"
#include "tests/support/gestures.h"
#include "tests/support/screen_text.h"
#include "toolkit/bar_menu.h"
#include "toolkit/pause.h"

namespace kesp::test {
namespace {

constexpr PointerAction kUp = PointerAction::WheelUp, kDown = PointerAction::WheelDown;

const ConsoleColours kColours{15, 1, 4};
// BAR1's and TOLBBAR1's entries: entry n on row 5 + n, columns 11 to 20; the box around them.
const std::vector<std::string> kEntries = {"", "  One", "  Two", "  Three", "  Four"};
// BAR2's entries; with the cursor on row 5 they stand on rows 6 and 7.
const std::vector<std::string> kMonitors = {"", "  COLOR", "  MONO"};
// Hot keys' labels beside TOLBBAR1, as the shell's bottom line has them.
constexpr TextAt kLabels[] = {{25, 3, "E=Estimate"}, {25, 15, "D=Display"}};

// A wait on a console whose cursor stands at row 5, column 10, and what it gave.
using Wait = std::function<std::string(Console&)>;

// Each wait gives its result as text, so that entry numbers, enumerators and keys fit the same
// table.
std::string Bar1(Console& console) { return std::to_string(BAR1(console, kColours, kEntries, 10, false, 0)); }
std::string Bar2(Console& console) { return std::to_string(BAR2(console, kColours, kMonitors, 1, 10)); }
std::string Shell(Console& console) {
  return std::to_string(TOLBBAR1(console, kColours, kEntries, 10, false, 0, kLabels).Choice());
}
std::string Pauesc(Console& console) {
  TextScreen screen(console);
  return PAUESC(screen, kColours) == PauescResult::EscPressed ? "Esc" : "Return";
}
// PAUSER returns no value, so this text is fixed and proves nothing by itself; that the script was
// used up shows where the wait ended.
std::string Pauser(Console& console) {
  TextScreen screen(console);
  PAUSER(screen, kColours);
  return "Return";
}
std::string AnyKey(Console& console) { return Describe(WaitAnyKey(console)); }

// All that a run leaves behind for comparison, copied out because the console goes away with
// RunWait.
struct Ended {
  std::string result;
  std::array<Cell, kScreenCells> cells;
  int row, column;
};

// Builds a new backend and console for each run, so that the two runs of a case start from equal
// screens and share nothing.
Ended RunWait(const Wait& wait, const Inputs& script) {
  HeadlessBackend backend;
  Console console(backend);
  console.SetColours(kColours.Foreground, kColours.Background, kColours.Border);
  console.Locate(5, 10);
  // Queued before the wait starts, as the wait reads its input from here until something ends it.
  backend.Script(script);
  const std::string result = wait(console);
  // Input left over means that an earlier gesture or key ended the wait. This is what catches a
  // click on the box being taken as a choice: the Enter after it would stay unread.
  EXPECT_TRUE(backend.ScriptDone()) << "the wait ended before its script";
  return {result, console.Cells(), console.CursorRow(), console.CursorColumn()};
}

// Each case names a wait, the gestures, the keys that should do the same and the result expected
// of both.
TEST(ToolkitWaits, AClickOrTheWheelDoesWhatItsKeysDoAtEachKindOfWait) {
  const struct {
    const char* what;
    Wait wait;
    // Rows and columns are those of the screen. Click(8, 12) hits entry 8 - 5 = 3 and equals Down,
    // Down, Enter from entry 1. The label E=Estimate has ten cells from column 3, so column 12 is
    // its last and column 13 lies between the labels; column 18 falls in D=Display, columns 15 to
    // 23.
    Inputs gestures;
    // Gestures that do nothing have no counterpart here, so both scripts then end with the same
    // key, which the wait needs in order to return.
    Inputs keys;
    // Written out rather than taken from the key run, so that a fault common to both runs still
    // fails.
    std::string result;
  } cases[] = {
      {"BAR1: a click on an entry moves the highlight there and chooses it", Bar1, Click(8, 12),
       {keys::Down, keys::Down, keys::Enter}, "3"},
      {"BAR1: on its last cell", Bar1, Click(9, 20), {keys::End, keys::Enter}, "4"},
      {"BAR1: on the highlighted entry", Bar1, Click(6, 15), {keys::Enter}, "1"},
      {"BAR1: a right click is Esc", Bar1, RightClick(8, 12), {keys::Esc}, "0"},
      {"BAR1: the wheel is Up and Down", Bar1, Wheel(kDown, 2) + Wheel(kUp) + Inputs{keys::Enter},
       {keys::Down, keys::Down, keys::Up, keys::Enter}, "2"},
      {"BAR1: the wheel up from the first entry wraps as Up does", Bar1, Wheel(kUp) + Inputs{keys::Enter},
       {keys::Up, keys::Enter}, "4"},
      {"BAR1: a click on the box, beside an entry or on the title does nothing",
       Bar1, Click(7, 10) + Click(7, 21) + Click(5, 12) + Click(10, 12) + Click(8, 30) + Inputs{keys::Enter},
       {keys::Enter}, "1"},
      {"BAR1: a press released on another entry does nothing", Bar1,
       Press(8, 12) + Release(7, 12) + Inputs{keys::Enter}, {keys::Enter}, "1"},
      {"BAR1: a press alone does nothing", Bar1, Press(8, 12) + Inputs{keys::Esc}, {keys::Esc}, "0"},
      {"BAR1: a release without its press does nothing", Bar1, Release(8, 12) + Inputs{keys::Enter},
       {keys::Enter}, "1"},
      {"BAR1: a press of one button released as another does nothing", Bar1,
       Press(8, 12) + Release(8, 12, PointerButton::Right) + Inputs{keys::Enter}, {keys::Enter}, "1"},
      {"BAR1: the middle button does nothing", Bar1, Click(8, 12, PointerButton::Middle) + Inputs{keys::Enter},
       {keys::Enter}, "1"},
      {"BAR2: a click on the second entry", Bar2, Click(7, 11), {keys::Down, keys::Enter}, "2"},
      {"TOLBBAR1: a click on an entry", Shell, Click(9, 14), {keys::Down, keys::Down, keys::Down, keys::Enter}, "4"},
      {"TOLBBAR1: a click on a hot key's label is that hot key", Shell, Click(25, 18), {Key::Char('D')}, "92"},
      {"TOLBBAR1: on the label's last cell", Shell, Click(25, 12), {Key::Char('e')}, "91"},
      {"TOLBBAR1: between two labels, nothing", Shell, Click(25, 13) + Click(25, 2) + Inputs{keys::Enter},
       {keys::Enter}, "1"},
      {"TOLBBAR1: the wheel, then a click", Shell, Wheel(kDown) + Click(6, 11), {keys::Down, keys::Up, keys::Enter},
       "1"},
      {"PAUESC: a click anywhere is Return", Pauesc, Click(3, 70), {keys::Enter}, "Return"},
      {"PAUESC: a right click is Esc", Pauesc, RightClick(3, 70), {keys::Esc}, "Esc"},
      {"PAUESC: the wheel and the middle button do nothing", Pauesc,
       Wheel(kDown) + Click(3, 70, PointerButton::Middle) + Inputs{keys::Esc}, {keys::Esc}, "Esc"},
      {"PAUSER: a right click is Esc, which it passes over; a click is Return", Pauser,
       RightClick(3, 70) + Click(20, 1), {keys::Esc, keys::Enter}, "Return"},
      {"any key: a click is Return", AnyKey, Click(25, 80), {keys::Enter}, Describe(keys::Enter)},
      {"any key: a right click is Esc", AnyKey, RightClick(1, 1), {keys::Esc}, Describe(keys::Esc)},
      {"any key: the wheel does nothing (a swipe skips no page)", AnyKey,
       Wheel(kDown, 3) + Wheel(kUp) + Inputs{Key::Char('x')}, {Key::Char('x')}, Describe(Key::Char('x'))},
  };
  for (const auto& c : cases) {
    // Puts the case's description into each failure of this round, including those raised inside
    // RunWait.
    SCOPED_TRACE(c.what);
    const Ended byPointer = RunWait(c.wait, c.gestures);
    const Ended byKeys = RunWait(c.wait, c.keys);
    EXPECT_EQ(byPointer.result, c.result);
    EXPECT_EQ(byKeys.result, c.result);
    // Compares the text first, since rows of text make a readable failure; the next check compares
    // whole cells and so adds the attributes.
    EXPECT_EQ(Rows(byPointer.cells), Rows(byKeys.cells));
    EXPECT_TRUE(byPointer.cells == byKeys.cells) << "the same text in other attributes";
    // The cursor must agree too: a click that chose the entry without moving the highlight and
    // cursor there could give the right number and still leave another screen state.
    EXPECT_EQ(byPointer.row, byKeys.row);
    EXPECT_EQ(byPointer.column, byKeys.column);
  }
}

}  // namespace
}  // namespace kesp::test
