/*
 * Drives the three bar menus with scripted keys on a headless console and checks the choice they
 * return, the cells they leave and what they announce. The fixture puts the cursor at row 6,
 * column 10, and a menu draws from the cursor, so entry n stands on row 6 + n from column 11. Keys
 * are queued in the backend before a menu is called, since the call returns once a key ends the
 * menu. Two key tables run as parameterised tests; plain tests look at box, highlight, colours and
 * cursor.
 */
#include "toolkit/bar_menu.h"

#include <gtest/gtest.h>

#include <vector>

#include "screen/headless_backend.h"
#include "tests/support/listening_backend.h"
#include "tests/support/screen_text.h"

namespace kesp {
namespace {
using test::AllAttr;
using test::FrameLine;
using test::RowText;

constexpr int kNormal = 0x1F;     // 15 on 1
// The background has three bits in the attribute, so 15 loses its 8: 7 * 16 + 1 = 0x71.
constexpr int kHighlight = 0x71;  // 1 on 15 shows as 1 on 7

// Seven entries from index 1, and two empty ones after them.
const std::vector<std::string> kItems = {"",           "  Estimating           ", "  Display              ",
                                         "  Print                ", "  KPD                  ",
                                         "  Setup                ", "  Help                 ",
                                         "  Exit System          ", "", ""};

class BarMenuTest : public ::testing::Test {
 protected:
  BarMenuTest() {
    console.SetColours(15, 1, 4);
    console.Locate(6, 10);
  }
  // Queues the keys, runs TOLBBAR1 at the fixture's cursor and folds its outcome into one number.
  // With `keep` false the `start` given here has no effect and the menu opens on entry 1.
  int Shell(std::initializer_list<Key> script, bool keep = false, int start = 0) {
    backend.Script(script);
    return TOLBBAR1(console, colours, kItems, 23, keep, start, {}).Choice();
  }
  // The entry shown highlighted (0 when none is).
  int Highlighted() const {
    // An entry counts when all 23 of its cells are highlighted. The last match wins, so a second
    // highlight further up would go unseen; a test that cares checks the other rows for kNormal
    // itself.
    int found = 0;
    for (int entry = 1; entry <= 7; ++entry)
      if (AllAttr(console, 6 + entry, 11, 23, kHighlight)) found = entry;
    return found;
  }

  // Declared before the console, which is built on it; members are constructed in this order.
  HeadlessBackend backend;
  Console console{backend};
  ConsoleColours colours{15, 1, 4};
};

// Keys typed into a menu that starts with `keep` and `start`, and the choice they give.
struct KeyCase {
  std::vector<Key> keys;
  // When false the menu opens on entry 1 whatever `start` says; when true it opens on `start`,
  // with 0 taken as entry 1.
  bool keep;
  int start;
  int choice;
};

// The outcome that leaves `choice` in Choice.
MenuOutcome OutcomeOf(int choice) {
  using Ending = MenuOutcome::Ending;
  if (choice == 0) return {Ending::Esc};
  if (choice == 99) return {Ending::AltH};
  // The codes 91 to 97 are the values of HotKey itself, so the cast needs no table; the entry is 0
  // in such an outcome.
  if (choice >= 91 && choice <= 97) return {Ending::HotKey, 0, static_cast<HotKey>(choice)};
  return {Ending::Entry, choice};
}

class ShellKeyTable : public BarMenuTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(ShellKeyTable, GivesTheResultOfTheKeys) {
  const KeyCase& c = GetParam();
  for (const Key k : c.keys) backend.Script(k);
  const MenuOutcome outcome = TOLBBAR1(console, colours, kItems, 23, c.keep, c.start, {});
  // Choice alone is one number for four kinds of ending, so the fields behind it are compared one
  // by one below.
  EXPECT_EQ(outcome.Choice(), c.choice);
  const MenuOutcome expected = OutcomeOf(c.choice);
  EXPECT_EQ(outcome.ending, expected.ending);
  EXPECT_EQ(outcome.entry, expected.entry);
  EXPECT_EQ(outcome.hotKey, expected.hotKey);
  // Keys left over would mean that the menu ended too early, for instance on a letter it should
  // have passed over.
  EXPECT_TRUE(backend.ScriptDone());
}

std::vector<KeyCase> ShellCases() {
  std::vector<KeyCase> cases = {
      {{keys::Enter}, false, 0, 1},
      {{keys::Esc}, false, 0, 0},
      {{keys::AltH}, false, 0, 99},
      {{keys::Up, keys::Enter}, false, 0, 7},             // wraps from 1 to N
      {{keys::End, keys::Down, keys::Enter}, false, 0, 1},  // and from N to 1
      {{keys::Down, keys::Down, keys::Home, keys::Enter}, false, 0, 1},
      {{keys::End, keys::Enter}, false, 0, 7},
      {{Key::Char('1'), Key::Char('7'), Key::Char('z'), keys::Left, keys::F(1), keys::Enter}, false, 0, 1},
      {{keys::Enter}, true, 4, 4},
      {{keys::Enter}, true, 0, 1},
      {{keys::Enter}, false, 4, 1},
      {{keys::Down, keys::Enter}, true, 7, 7 % 7 + 1},
  };
  // The position of a letter gives its code: E is 91, D is 92 and X, the seventh, is 97.
  const std::string letters = "EDPNSHX";
  for (std::size_t i = 0; i < letters.size(); ++i) {
    const int code = 91 + static_cast<int>(i);
    // Down comes first to show that a hot key gives its own code and not the highlighted entry.
    cases.push_back({{keys::Down, Key::Char(static_cast<std::uint8_t>(letters[i]))}, false, 0, code});
    // Adding 32 turns an ASCII capital into its small letter, E (69) into e (101); both must give
    // the same code.
    cases.push_back({{Key::Char(static_cast<std::uint8_t>(letters[i] + 32))}, false, 0, code});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Keys, ShellKeyTable, ::testing::ValuesIn(ShellCases()));

TEST_F(BarMenuTest, ShellMenuDrawsItsBoxAndLeavesTheChoiceHighlighted) {
  EXPECT_EQ(Shell({keys::Down, keys::Down, keys::Enter}), 3);
  EXPECT_EQ(RowText(console, 6, 10, 25), FrameLine('\xC9', 23, '\xBB'));
  EXPECT_EQ(RowText(console, 7, 10, 25), "\xBA  Estimating           \xBA");
  // The bottom border follows the seventh entry: 6 + 7 + 1 = 14.
  EXPECT_EQ(RowText(console, 14, 10, 25), FrameLine('\xC8', 23, '\xBC'));
  EXPECT_EQ(RowText(console, 15, 10, 1), " ");  // seven entries, not nine
  EXPECT_EQ(Highlighted(), 3);
  EXPECT_TRUE(AllAttr(console, 7, 11, 23, kNormal));
  EXPECT_EQ(console.CurrentAttribute(), kNormal);
  // The cursor stays on the row of the chosen entry, 6 + 3 = 9.
  EXPECT_EQ(console.CursorRow(), 9);
  EXPECT_EQ(console.CursorColumn(), 14);
}

TEST_F(BarMenuTest, EntriesAreCutToTheWidth) {
  backend.Script({keys::Enter});
  // The entries are 23 characters long, so a width of 22 drops their last blank and the right
  // border moves to column 10 + 22 + 1 = 33, outside the highlight.
  TOLBBAR1(console, colours, kItems, 22, false, 0, {});
  EXPECT_EQ(RowText(console, 7, 10, 24), "\xBA  Estimating          \xBA");
  EXPECT_TRUE(AllAttr(console, 7, 11, 22, kHighlight));
  EXPECT_EQ(test::AttrAt(console, 7, 33), kNormal);
}

TEST_F(BarMenuTest, Bar1DrawsBoxAndEscReturnsZeroFromTheLastEntry) {
  const std::vector<std::string> items = {"", "  ONE", "  TWO", "  RETURN TO MAIN MENU"};
  backend.Script({keys::End, keys::Esc});
  // `keep` is false, so the 3 is not what puts the highlight on the last entry; End does, and Esc
  // then gives up the choice without moving it.
  EXPECT_EQ(BAR1(console, colours, items, 22, false, 3), kEscChoice);
  EXPECT_EQ(RowText(console, 8, 10, 24), "\xBA  TWO                 \xBA");
  EXPECT_TRUE(AllAttr(console, 9, 11, 22, kHighlight));  // the highlight stays on screen
  EXPECT_TRUE(AllAttr(console, 7, 11, 22, kNormal));
}

class Bar1KeyTable : public BarMenuTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(Bar1KeyTable, GivesTheChosenEntry) {
  // The empty string after the fourth entry ends the list, so Up from entry 1 wraps to 4 and not
  // to 5.
  const std::vector<std::string> items = {"", "  A", "  B", "  C", "  D", ""};
  for (const Key k : GetParam().keys) backend.Script(k);
  EXPECT_EQ(BAR1(console, colours, items, 10, GetParam().keep, GetParam().start), GetParam().choice);
}

INSTANTIATE_TEST_SUITE_P(Keys, Bar1KeyTable,
                         ::testing::Values(KeyCase{{keys::Enter}, false, 3, 1}, KeyCase{{keys::Enter}, true, 3, 3},
                                           KeyCase{{keys::Up, keys::Enter}, false, 0, 4},
                                           KeyCase{{keys::End, keys::Down, keys::Enter}, false, 0, 1},
                                           KeyCase{{keys::Down, keys::Home, keys::Enter}, true, 2, 1},
                                           KeyCase{{Key::Char('x'), keys::AltH, keys::Enter}, true, 2, 2},
                                           KeyCase{{keys::Esc}, true, 4, 0}));

// A menu run with its entries at 6, 10 on the console, starting on entry 1.
using MenuRun = void (*)(Console&, const ConsoleColours&);

struct NamedMenu {
  const char* name;
  MenuRun run;
};

// Lambdas without captures convert to the plain function pointer of MenuRun, which lets menus with
// different parameters share one table; their results are dropped.
const NamedMenu kMenus[] = {
    {"TOLBBAR1", [](Console& c, const ConsoleColours& k) { TOLBBAR1(c, k, kItems, 23, false, 0, {}); }},
    {"BAR1", [](Console& c, const ConsoleColours& k) { BAR1(c, k, kItems, 23, false, 0); }},
    {"BAR2", [](Console& c, const ConsoleColours& k) { BAR2(c, k, kItems, 1, 23); }},
};

// The entry each key moves the highlight to, as shown; a key that moves
// nothing tells nothing.
TEST(BarMenuAnnouncements, EachMenuTellsTheEntryTheHighlightMovesTo) {
  for (const NamedMenu& menu : kMenus) {
    SCOPED_TRACE(menu.name);
    test::ListeningBackend backend;
    Console console(backend);
    console.Locate(6, 10);
    backend.Script({keys::Down, Key::Char('z'), keys::Home, keys::Up, keys::End, keys::Enter});
    menu.run(console, {15, 1, 4});
    // One string for each key read, holding what was told before it. Down tells Display, z
    // nothing, Home Estimating, Up wraps to Exit System, and End finds the highlight already
    // there, so the last string is empty. The entries' surrounding blanks are not told.
    EXPECT_EQ(backend.Heard(), (std::vector<std::string>{"Estimating", "Display", "", "Estimating", "Exit System", ""}));
  }
}

TEST_F(BarMenuTest, Bar2StartsOnTheCallersChoiceAndDrawsNoBox) {
  const std::vector<std::string> items = {"", "Colour", "Monochrome"};
  console.Locate(14, 30);
  backend.Script({keys::Down, keys::Enter});
  // The menu opens on entry 2 of 2, so Down wraps to entry 1.
  EXPECT_EQ(BAR2(console, colours, items, 2, 12), 1);
  // A box would have its top border on this row; the entries still start one row and one column
  // past the cursor.
  EXPECT_EQ(RowText(console, 14, 30, 14), std::string(14, ' '));
  EXPECT_EQ(RowText(console, 15, 31, 12), "Colour      ");  // blank-filled highlight
  EXPECT_TRUE(AllAttr(console, 15, 31, 12, kHighlight));
  EXPECT_TRUE(AllAttr(console, 16, 31, 12, kNormal));
  EXPECT_EQ(console.CurrentAttribute(), kNormal);
}

}  // namespace
}  // namespace kesp
