// The shell of a fresh start: the console's colours, the bare main menu it
// keeps for the hot keys, the keys that move in the main menu, and the
// menus' texts.
#include "shell/menus.h"
#include "tests/shell/shell_fixture.h"

namespace kesp::test {
namespace {

using FreshScreenTest = ShellTest;

TEST_F(FreshScreenTest, TheControlFilesColoursAndABareMainMenuForTheHotKeys) {
  EXPECT_FALSE(RunShell({}));
  EXPECT_EQ(run.console.Foreground(), 15);
  EXPECT_EQ(run.console.Background(), 1);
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
