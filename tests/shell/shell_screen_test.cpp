// The shell screen of a fresh start: heading, frame, hot-key line, prompt and
// the main menu box with its highlight.
#include "shell/menus.h"
#include "tests/shell/shell_fixture.h"

namespace kesp::test {
namespace {

using FreshScreenTest = ShellTest;

TEST_F(FreshScreenTest, HeadingIsCentredWithHalvesToEven) {
  EXPECT_FALSE(RunShell({}));
  EXPECT_EQ(Row(2, 28, 24), " Your Company Name Here ");  // 22 characters from column 29
  EXPECT_EQ(Row(3, 27, 27), std::string(" ") + kMainTitle + " ");  // 25 characters from column 28
  EXPECT_EQ(Row(4, 1, 80), FrameLine('\xBA', 78, '\xBA'));
  EXPECT_TRUE(AllAttr(run.console, 2, 1, 80, kNormalAttr));
}

TEST_F(FreshScreenTest, FrameAndHotKeyLineInReverseOverTheBottomLine) {
  EXPECT_FALSE(RunShell({}));
  EXPECT_EQ(Row(1, 1, 80), FrameLine('\xC9', 78, '\xBB'));
  for (int row = 5; row <= 24; ++row) {
    EXPECT_EQ(Row(row, 1, 1), "\xBA") << row;
    EXPECT_EQ(Row(row, 80, 1), "\xBA") << row;
  }
  const struct {
    int column;
    std::string label;
  } labels[] = {{3, "E=Estimate"}, {15, "D=Display"}, {27, "P=Print"}, {37, "N=KPD Database"},
                {53, "S=Set Up"},  {63, "H=Help"},    {71, "X=Exit"}};
  std::string bottom = FrameLine('\xC8', 78, '\xBC');
  std::vector<int> attrs(81, kNormalAttr);
  for (const auto& l : labels) {
    bottom.replace(static_cast<std::size_t>(l.column - 1), l.label.size(), l.label);
    for (std::size_t i = 0; i < l.label.size(); ++i) attrs[static_cast<std::size_t>(l.column) + i] = kReverseAttr;
  }
  EXPECT_EQ(Row(25, 1, 80), bottom);
  for (int col = 1; col <= 80; ++col) EXPECT_EQ(Attr(25, col), attrs[static_cast<std::size_t>(col)]) << col;
  EXPECT_EQ(run.console.Foreground(), 15);
  EXPECT_EQ(run.console.Background(), 1);
  EXPECT_EQ(run.console.Border(), 4);
}

TEST_F(FreshScreenTest, PromptAndMainMenuWithTheFirstEntryHighlighted) {
  EXPECT_FALSE(RunShell({}));
  const std::string prompt = " Use \x18 \x19 and Press Enter To Select - <ESC> Returns To Previous Menu ";
  EXPECT_EQ(Row(23, 2, static_cast<int>(prompt.size())), prompt);
  ExpectMenuBox(run.console, kMainMenuBox, 1);
  EXPECT_EQ(Row(15, 2, 78), std::string(78, ' '));
  // The bare main menu the hot keys put back has no highlight.
  const ScreenBuffer bare = run.machine.chain.BareMainMenuScreen;
  for (int col = 11; col <= 33; ++col) EXPECT_EQ(CellAttr(bare[6 * 80 + col - 1]), kNormalAttr);
  EXPECT_EQ(CellChar(bare[6 * 80 + 12]), 'E');
}

TEST_F(FreshScreenTest, MovingKeysAndOtherKeysInTheMainMenu) {
  EXPECT_FALSE(RunShell({keys::Up, Key::Char('7'), keys::F(1), keys::Left, Key::Char('q')}));
  ExpectMenuBox(run.console, kMainMenuBox, 7);
  EXPECT_TRUE(arrivals.empty());
}

// The menus keep their entries and titles with their blanks: two before each
// entry, every entry of a menu as long as the others and at least as wide as
// its box, every title 25 characters.
TEST(ShellMenuTexts, EntriesAndTitlesKeepTheirBlanks) {
  for (const shell::ShellMenu& menu : shell::Menus()) {
    SCOPED_TRACE(std::string(menu.title));
    EXPECT_EQ(menu.title.size(), 25u);
    const std::size_t length = menu.entries.front().text.size();
    EXPECT_GE(length, static_cast<std::size_t>(menu.width));
    for (const shell::MenuEntry& entry : menu.entries) {
      EXPECT_EQ(entry.text.size(), length) << entry.text;
      EXPECT_TRUE(entry.text.starts_with("  ") && entry.text[2] != ' ') << entry.text;
    }
  }
}

}  // namespace
}  // namespace kesp::test
