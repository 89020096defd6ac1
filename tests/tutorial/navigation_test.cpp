// The tutorial's tree of menus and pages: where each choice leads, which
// entry a menu opens on, the two ends of the run and the hand-over to the shell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/program.h"
#include "package/programs/programs.h"
#include "tests/support/stand_in.h"
#include "tests/tutorial/tutorial_run.h"

namespace kesp {
namespace {
using test::AllAttr;
using test::RowText;

// A screen as the user sees it: its title, and either a menu box with its
// hint row or a page with its prompt row.
struct Screen {
  // Rows and columns count from 1.
  int titleRow, titleColumn;
  std::string_view title;
  int boxRow = 0, boxColumn = 0, width = 0, entries = 0, hintRow = 0;  // menus
  int promptRow = 0;                                                    // pages
};

// The box starts at row 16, column 21 and holds 5 entries of 34 cells, so its lower right corner
// is at row 16 + 5 + 1 = 22, column 21 + 34 + 1 = 56.
const Screen kTopic{5, 27, "QUICK AND EASY ESTIMATING", 16, 21, 34, 5, 24};
const Screen kAbout{5, 25, "WHAT'S THIS SYSTEM ALL ABOUT ?", 14, 18, 44, 6, 23};
const Screen kCustomer{5, 26, "HERE'S WHAT OUR CUSTOMERS SAY", 12, 12, 53, 3, 23};

// Leaves the menu fields at 0 and sets promptRow; a promptRow other than 0 is how the test tells a
// page from a menu.
Screen Page(int row, int column, std::string_view title, int promptRow) {
  Screen page{row, column, title};
  page.promptRow = promptRow;
  return page;
}
const Screen kA1 = Page(5, 23, "A Simplified Operating Environment", 23);
const Screen kB1 = Page(5, 22, "An Integrated KPD Cost Item Database", 24);
const Screen kB2 = Page(5, 16, "An Integrated KPD Cost Item Database  (continued)", 23);
const Screen kC1 = Page(5, 26, "Fast and Accurate Estimating", 24);
const Screen kC2 = Page(5, 19, "Fast and Accurate Estimating   (continued)", 24);
// Shares title and title row with kC2; the prompt row, 23 against 24, is the one thing here that
// tells the two pages apart.
const Screen kC3 = Page(5, 19, "Fast and Accurate Estimating   (continued)", 23);
const Screen kD1 = Page(5, 23, "SCALEWRIGHT-XT Plan Measurement Program", 23);
const Screen kD2 = Page(5, 17, "SCALEWRIGHT-XT Plan Measurement Program (continued)", 23);
const Screen kE1 = Page(4, 20, "A System That Can Grow With Your Company", 24);
const Screen kG1 = Page(5, 26, "GREAT !  HOW DO I GET ONE  ?", 23);
// The blank at the end counts: the test reads and compares as many cells as the title has
// characters.
const Screen kG2 = Page(5, 29, "Satisfaction Guaranteed ", 24);
const Screen kW1 = Page(5, 11, "Who Are Some Of The Companies Using VELT Estimating Products", 23);
// Same title as kW1, but one row higher and with the prompt one row lower.
const Screen kW2 = Page(4, 11, "Who Are Some Of The Companies Using VELT Estimating Products", 24);
const Screen kT1 = Page(5, 23, "What Do Our Customers Have To Say", 23);
const Screen kT2 = Page(5, 17, "What Do Our Customers Have To Say (continued)", 23);

// Keys that move a page on: any key at all, extended ones included.
const Key kF1 = keys::F(1);
const Key kAnyKey = Key::Char('x');

struct NavigationCase {
  const char* name;
  // Decides where the run starts: on the topic menu, or on the monitor question, which takes a key
  // of its own first.
  bool fromShell;
  std::vector<Key> keys;
  Screen shown;
  // 0 for pages, where it is not looked at.
  int highlighted;  // the menu's highlighted entry
};

// From the shell the topic menu opens on entry 2; from the operating system,
// after the monitor choice, on entry 1.
const std::vector<Key> kToAbout = {keys::Up, keys::Enter};
// Down from entry 2 reaches entry 3; kToAbout goes up from 2 to 1 in the same way.
const std::vector<Key> kToCustomers = {keys::Down, keys::Enter};

// Takes `first` by value, so the shared prefix it is called with stays as it is for the next row.
std::vector<Key> Then(std::vector<Key> first, std::initializer_list<Key> more) {
  first.insert(first.end(), more);
  return first;
}

// Each row is a run from the start up to the screen shown. Menus wrap and open on a known entry,
// which fixes the keys: in the about menu End goes to entry 6 and two Ups to 4 for page D1, while
// two Ups from entry 1 go by way of 6 to 5 for page E1. The After rows check that a menu comes
// back on the entry whose pages were just read; AboutAgainOpensOnEntry1 checks that this is
// forgotten once the menu is left.
const NavigationCase kNavigation[] = {
    {"FromTheShell", true, {}, kTopic, 2},
    {"FromTheOperatingSystem", false, {keys::Enter}, kTopic, 1},
    {"AboutOpensOnEntry1", true, kToAbout, kAbout, 1},
    {"A1", true, Then(kToAbout, {keys::Enter}), kA1, 0},
    {"AfterA1", true, Then(kToAbout, {keys::Enter, kF1}), kAbout, 1},
    {"B1", true, Then(kToAbout, {keys::Down, keys::Enter}), kB1, 0},
    {"B2", true, Then(kToAbout, {keys::Down, keys::Enter, keys::Esc}), kB2, 0},
    {"AfterB2", true, Then(kToAbout, {keys::Down, keys::Enter, keys::Esc, keys::Left}), kAbout, 2},
    {"C1", true, Then(kToAbout, {keys::Down, keys::Down, keys::Enter}), kC1, 0},
    {"C2", true, Then(kToAbout, {keys::Down, keys::Down, keys::Enter, keys::Enter}), kC2, 0},
    {"C3", true, Then(kToAbout, {keys::Down, keys::Down, keys::Enter, keys::Enter, keys::AltH}), kC3, 0},
    {"AfterC3", true, Then(kToAbout, {keys::Down, keys::Down, keys::Enter, keys::Enter, kAnyKey, kAnyKey}), kAbout,
     3},
    {"D1", true, Then(kToAbout, {keys::End, keys::Up, keys::Up, keys::Enter}), kD1, 0},
    {"D2", true, Then(kToAbout, {keys::End, keys::Up, keys::Up, keys::Enter, kAnyKey}), kD2, 0},
    {"AfterD2", true, Then(kToAbout, {keys::End, keys::Up, keys::Up, keys::Enter, kAnyKey, kAnyKey}), kAbout, 4},
    {"E1", true, Then(kToAbout, {keys::Up, keys::Up, keys::Enter}), kE1, 0},
    {"AfterE1", true, Then(kToAbout, {keys::Up, keys::Up, keys::Enter, kAnyKey}), kAbout, 5},
    {"EscInAbout", true, Then(kToAbout, {keys::Esc}), kTopic, 1},
    {"ReturnFromAbout", true, Then(kToAbout, {keys::End, keys::Enter}), kTopic, 1},
    {"AboutAgainOpensOnEntry1", true, Then(kToAbout, {keys::Up, keys::Up, keys::Enter, kAnyKey, keys::Esc, keys::Enter}),
     kAbout, 1},
    {"CustomersOpenOnEntry1", true, kToCustomers, kCustomer, 1},
    {"W1", true, Then(kToCustomers, {keys::Enter}), kW1, 0},
    {"W2", true, Then(kToCustomers, {keys::Enter, kAnyKey}), kW2, 0},
    {"AfterW2", true, Then(kToCustomers, {keys::Enter, kAnyKey, kAnyKey}), kCustomer, 1},
    {"T1", true, Then(kToCustomers, {keys::Down, keys::Enter}), kT1, 0},
    {"T2", true, Then(kToCustomers, {keys::Down, keys::Enter, kAnyKey}), kT2, 0},
    {"AfterT2", true, Then(kToCustomers, {keys::Down, keys::Enter, kAnyKey, kF1}), kCustomer, 2},
    {"EscInCustomers", true, Then(kToCustomers, {keys::Esc}), kTopic, 3},
    {"ReturnFromCustomers", true, Then(kToCustomers, {keys::Up, keys::Enter}), kTopic, 3},
    {"G1", true, {keys::Down, keys::Down, keys::Enter}, kG1, 0},
    {"G2", true, {keys::Down, keys::Down, keys::Enter, kAnyKey}, kG2, 0},
    {"AfterG2", true, {keys::Down, keys::Down, keys::Enter, kAnyKey, kAnyKey}, kTopic, 4},
    {"OtherKeysStay", true, {Key::Char('h'), keys::Right, keys::F(10)}, kTopic, 2},
};

// GoogleTest finds this by the argument's type and prints the name for a failed case instead of
// the bytes of the struct.
void PrintTo(const NavigationCase& c, std::ostream* out) { *out << c.name; }

class Navigation : public ::testing::TestWithParam<NavigationCase> {};

TEST_P(Navigation, LeadsToTheScreenWithItsEntryHighlighted) {
  const NavigationCase& c = GetParam();
  test::TutorialRun t;
  // All keys go in before Start, which runs the program until it ends or the script is used up.
  for (const Key key : c.keys) t.run.backend.Script(key);
  // False means that the program still waits for a key, so its screen stands. Had it ended, the
  // checks below would read the wrong screen, hence ASSERT.
  ASSERT_FALSE(t.Start(c.fromShell));
  const Console& console = t.run.console;
  const Screen& s = c.shown;

  EXPECT_EQ(RowText(console, 2, 23, 24), "TALLYFRAME DEMONSTRATION");
  // The rule under the heading fills the 78 columns between the left and right borders.
  EXPECT_EQ(RowText(console, 3, 2, 78), std::string(78, '\xCD'));
  EXPECT_EQ(RowText(console, 1, 1, 1), "\xC9");
  EXPECT_EQ(RowText(console, s.titleRow, s.titleColumn, static_cast<int>(s.title.size())), s.title);
  EXPECT_TRUE(AllAttr(console, s.titleRow, s.titleColumn, static_cast<int>(s.title.size()), test::kTitleAttr));
  if (s.promptRow != 0) {
    EXPECT_EQ(RowText(console, s.promptRow, 3, 32), "  Press any key to continue ... ");
  } else {
    EXPECT_EQ(RowText(console, s.hintRow, 3, 42), "  Use \x18 \x19 To Select Topic and Press Return");
    EXPECT_EQ(RowText(console, s.boxRow, s.boxColumn, 1), "\xC9");
    // Finding the lower right corner at the computed place confirms both the width of the box and
    // its number of entries.
    EXPECT_EQ(RowText(console, s.boxRow + s.entries + 1, s.boxColumn + s.width + 1, 1), "\xBC");
    EXPECT_EQ(test::HighlightedEntry(console, s.boxRow, s.boxColumn, s.width, s.entries), c.highlighted);
  }
}

// The case names become part of the test names, so they must be unique and hold no blanks or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Tutorial, Navigation, ::testing::ValuesIn(kNavigation),
                         [](const auto& instance) { return std::string(instance.param.name); });

TEST(TutorialEndTest, EscOrReturnToDosOnTheTopicMenuClearsTheScreenAndEnds) {
  // From entry 2 End goes to the last entry, which returns to DOS; Esc does the same from any
  // entry, here from the one the menu opens on.
  for (const std::vector<Key>& keys : {std::vector<Key>{keys::Esc}, std::vector<Key>{keys::End, keys::Enter}}) {
    test::TutorialRun t;
    for (const Key key : keys) t.run.backend.Script(key);
    EXPECT_TRUE(t.Start(true));
    EXPECT_TRUE(test::ScreenIsBlank(t.run.console));
  }
}

TEST(TutorialHandOverTest, PageHLeadsToTheShellWithReturnFlagFalse) {
  std::vector<test::Arrival> handBacks;
  const ProgramRegistry programs = test::WithShellStandIn(handBacks);
  test::TutorialRun t(programs);
  // Set beforehand so that a request code written by the tutorial on its way out would be noticed.
  t.run.machine.chain.RequestCode = "KPDS";

  // The topic menu opens on entry 2 from the shell, so Enter alone opens page H.
  t.run.Keys({keys::Enter});  // "HOW DOES IT WORK ?"
  EXPECT_FALSE(t.Start(true));
  EXPECT_EQ(RowText(t.run.console, 5, 30, 18), "HOW DOES IT WORK ?");
  // The whole row, borders included: 1 + 2 + 44 + 32 + 1 = 80 cells.
  EXPECT_EQ(RowText(t.run.console, 23), "\xBA  To start the demonstration press any key ..." + std::string(32, ' ') + "\xBA");
  // Showing the page is not yet the hand-over; that needs one more key.
  EXPECT_TRUE(handBacks.empty());

  // The second Start begins at the topic menu again, so Enter opens the page once more and Down,
  // an extended key, leaves it.
  t.run.Keys({keys::Enter, keys::Down});  // a page takes any key
  EXPECT_TRUE(t.Start(true));
  // ASSERT, since the lines below index the first arrival.
  ASSERT_EQ(handBacks.size(), 1u);
  EXPECT_EQ(handBacks[0].chain.ReturnFlag, Flag::False);
  EXPECT_EQ(handBacks[0].chain.RequestCode, "KPDS");  // the tutorial sets none
  const ScreenBuffer& found = handBacks[0].screen;  // the screen is not cleared
  EXPECT_EQ(RowText(found, 5, 30, 18), "HOW DOES IT WORK ?");
  EXPECT_EQ(RowText(found, 23, 4, 44), "To start the demonstration press any key ...");
}

TEST(TutorialHandOverTest, TheShellsExitBringsBackTheTopicMenuOnItsSecondEntry) {
  test::TutorialRun t;
  // Colour, page H, a key into the shell, Esc in its main menu.
  t.run.Keys({keys::Enter, keys::Down, keys::Enter, kAnyKey, keys::Esc});
  EXPECT_FALSE(t.Start(false));
  EXPECT_EQ(RowText(t.run.console, kTopic.titleRow, kTopic.titleColumn, 25), kTopic.title);
  // Entry 2 is where the menu opens when it is reached from the shell; after the monitor choice
  // alone it would be entry 1.
  EXPECT_EQ(test::HighlightedEntry(t.run.console, kTopic.boxRow, kTopic.boxColumn, kTopic.width, kTopic.entries), 2);
}

TEST(TutorialHandOverTest, AShellThatIsNotThereGoesToTheShortHandler) {
  ProgramRegistry programs = PackagePrograms();
  // Takes the shell out of the registry, so that the program named at the hand-over cannot be
  // found.
  programs.erase("KESPMENU");
  test::TutorialRun t(programs);
  t.run.Keys({keys::Enter, kAnyKey});
  // The run does not end on the failed hand-over but waits with the error message on the screen.
  EXPECT_FALSE(t.Start(true));
  EXPECT_EQ(RowText(t.run.console, 23, 3, 39), "Check DOS Manual For Error Description ");
  EXPECT_EQ(RowText(t.run.console, 24, 3, 49), "System Error  53, on Line   1010 PROGRAM KESPTEXT");
}

}  // namespace
}  // namespace kesp
