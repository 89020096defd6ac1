// The eleven help windows: each is drawn over the screen its menu choice
// left, and after any key that screen is back and the menu that opened the
// window is offered again on the same entry. What each window shows is in
// the golden screens.
#include "shell/screens.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/golden_screens.h"

namespace kesp::test {
namespace {

using shell::HelpWindowName;

struct HelpCase {
  std::string name;
  std::vector<Key> keys;  // ends with the Enter that opens the window
  HelpWindowName window;
  Key closingKey;
};

class HelpWindowTest : public ShellTest, public ::testing::WithParamInterface<HelpCase> {};

TEST_P(HelpWindowTest, OutsideItTheScreenIsAsTheChoiceLeftIt) {
  const HelpCase& c = GetParam();
  EXPECT_FALSE(RunShell(c.keys));
  const ScreenRegion& r = shell::Window(c.window).window.frame;
  const ScreenBuffer& before = run.machine.chain.ResumeScreen;
  EXPECT_NE(run.console.Cells(), before);  // the window is there
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int col = 1; col <= kScreenColumns; ++col) {
      if (row < r.top || row > r.bottom || col < r.left || col > r.right) {
        ASSERT_EQ(run.console.At(row, col), before[static_cast<std::size_t>((row - 1) * 80 + col - 1)])
            << row << "," << col;
      }
    }
  }
}

TEST_P(HelpWindowTest, AnyKeyRemovesItAndTheSameEntryIsOfferedAgain) {
  const HelpCase& c = GetParam();
  std::vector<Key> keys = c.keys;
  keys.push_back(c.closingKey);
  EXPECT_FALSE(RunShell(keys));
  EXPECT_TRUE(ScreenIs(run.machine.chain.ResumeScreen));
  EXPECT_EQ(run.machine.chain.ReturnFlag, Flag::True);

  // The highlight stands on the entry that opened the window: Enter opens it
  // again, as it was the first time.
  keys.push_back(keys::Enter);
  HeadlessRun again(registry);
  for (const Key key : keys) again.backend.Script(key);
  EXPECT_FALSE(again.Run(programs::KESPMENU));
  HeadlessRun first(registry);
  for (const Key key : c.keys) first.backend.Script(key);
  EXPECT_FALSE(first.Run(programs::KESPMENU));
  EXPECT_EQ(again.console.Cells(), first.console.Cells());
}

const std::vector<Key> kEstimating = Choose(1);
const std::vector<Key> kDatabase = Choose(4);
const std::vector<Key> kSetup = Choose(5);

INSTANTIATE_TEST_SUITE_P(
    EveryWindow, HelpWindowTest,
    ::testing::Values(
        HelpCase{"General", Choose(6), HelpWindowName::General, keys::Esc},
        HelpCase{"CopyAnEstimate", Typed({kEstimating, Choose(7)}), HelpWindowName::CopyAnEstimate, keys::F(1)},
        HelpCase{"RuleOfThumbEstimate", Typed({kEstimating, Choose(8)}), HelpWindowName::RuleOfThumbEstimate,
                 keys::Up},
        HelpCase{"DeleteRangeOfCostItems", Typed({kDatabase, Choose(4)}), HelpWindowName::DeleteRangeOfCostItems,
                 Key::Char('x')},
        HelpCase{"LoadKpdDatabase", Typed({kDatabase, Choose(5)}), HelpWindowName::LoadKpdDatabase, keys::AltH},
        HelpCase{"GlobalUpdateOfDatabase", Typed({kDatabase, Choose(6)}), HelpWindowName::GlobalUpdateOfDatabase,
                 keys::Enter},
        HelpCase{"SetCompanyNameAndAddress", Typed({kSetup, Choose(1)}), HelpWindowName::SetCompanyNameAndAddress,
                 Key::Char('E')},
        HelpCase{"SetPrinterAndColor", Typed({kSetup, Choose(2)}), HelpWindowName::SetPrinterAndColor, keys::End},
        HelpCase{"SetProfitPercent", Typed({kSetup, Choose(3)}), HelpWindowName::SetProfitPercent, Key::Char(' ')},
        HelpCase{"InitializeSystem", Typed({kSetup, Choose(4)}), HelpWindowName::InitializeSystem, keys::Down},
        HelpCase{"RebuildDataFiles", Typed({kSetup, Choose(5)}), HelpWindowName::RebuildDataFiles, keys::Esc}),
    [](const ::testing::TestParamInfo<HelpCase>& instance) { return instance.param.name; });

// The texts written for the windows fit them: nothing is cut, and the lines
// fill the inside of each frame exactly.
TEST(HelpWindowTexts, FitTheirWindows) {
  // Walks the enumeration by number, so it relies on RebuildDataFiles being the last name and on
  // the values running from 0 without gaps.
  for (int n = 0; n <= static_cast<int>(shell::HelpWindowName::RebuildDataFiles); ++n) {
    const shell::HelpWindow& window = shell::Window(static_cast<shell::HelpWindowName>(n));
    SCOPED_TRACE(n);
    const ScreenRegion& r = window.window.frame;
    const int textWidth = window.window.textWidth;
    const std::vector<std::string>& lines = shell::HelpLines(window);
    EXPECT_EQ(static_cast<int>(lines.size()), r.bottom - r.top - 1);
    EXPECT_EQ(textWidth, r.right - r.left - 1);
    EXPECT_EQ(window.window.textColumn, r.left + 1);
    EXPECT_LE(window.title.blanks + static_cast<int>(window.title.text.size()), textWidth);
    // Every line is exactly the text width: none of the text goes beyond it.
    for (const std::string& line : lines) EXPECT_EQ(static_cast<int>(line.size()), textWidth) << line;
    // With a title, the body starts at the third line, after the title and the line below it;
    // without one it starts at the first. Body lines keep a margin of two blanks.
    for (std::size_t i = window.title.text.empty() ? 0 : 2; i < lines.size(); ++i)
      EXPECT_TRUE(lines[i].starts_with("  ")) << lines[i];
  }
}

}  // namespace
}  // namespace kesp::test
