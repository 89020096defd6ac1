// The eleven help windows: rectangle, text width, line count, attributes and
// first lines; after any key the screen is as it was and the menu that
// opened the window is offered again on the same entry.
#include "shell/screens.h"
#include "tests/shell/shell_fixture.h"

namespace kesp::test {
namespace {

using keys::Down;
using keys::Enter;

struct HelpCase {
  std::string name;
  std::vector<Key> keys;  // ends with the Enter that opens the window
  ScreenRegion rectangle;
  int textWidth, lines;
  std::vector<std::pair<int, std::string>> text;  // line number, text as it stands
  Key closingKey;
};

class HelpWindowTest : public ShellTest, public ::testing::WithParamInterface<HelpCase> {};

std::string Blanks(int count) { return std::string(static_cast<std::size_t>(count), ' '); }
const std::string kPrompt = "  Press any key to remove window ...";

TEST_P(HelpWindowTest, ShowsItsLinesInItsRectangle) {
  const HelpCase& c = GetParam();
  const ScreenRegion r = c.rectangle;
  EXPECT_FALSE(RunShell(c.keys));
  ASSERT_EQ(r.bottom - r.top - 1, c.lines);
  ASSERT_EQ(r.right - r.left - 1, c.textWidth);

  EXPECT_EQ(Row(r.top, r.left, c.textWidth + 2), FrameLine('\xC9', c.textWidth, '\xBB'));
  EXPECT_EQ(Row(r.bottom, r.left, c.textWidth + 2), FrameLine('\xC8', c.textWidth, '\xBC'));
  EXPECT_TRUE(AllAttr(run.console, r.top, r.left, c.textWidth + 2, kWindowFrameAttr));
  EXPECT_TRUE(AllAttr(run.console, r.bottom, r.left, c.textWidth + 2, kWindowFrameAttr));
  for (int row = r.top + 1; row < r.bottom; ++row) {
    EXPECT_EQ(Row(row, r.left, 1), "\xBA");
    EXPECT_EQ(Row(row, r.right, 1), "\xBA");
    EXPECT_EQ(Attr(row, r.left), kWindowFrameAttr);
    EXPECT_EQ(Attr(row, r.right), kWindowFrameAttr);
    EXPECT_TRUE(AllAttr(run.console, row, r.left + 1, c.textWidth, kWindowTextAttr)) << row;
  }
  for (const auto& [number, text] : c.text) {
    std::string padded = text;
    padded.resize(static_cast<std::size_t>(c.textWidth), ' ');
    EXPECT_EQ(Row(r.top + number, r.left + 1, c.textWidth), padded) << "line " << number;
  }
  EXPECT_EQ(Row(r.bottom - 2, r.left + 1, c.textWidth), Blanks(c.textWidth));
  EXPECT_EQ(Row(r.bottom - 1, r.left + 1, c.textWidth), kPrompt + Blanks(c.textWidth - 36));
  // Outside the window, the screen as the choice left it.
  const ScreenBuffer& before = run.machine.chain.ResumeScreen;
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

  // The highlight stands on the entry that opened the window: Enter opens it again.
  keys.push_back(Enter);
  HeadlessRun again(registry);
  for (const Key key : keys) again.backend.Script(key);
  EXPECT_FALSE(again.Run(programs::KESPMENU));
  EXPECT_EQ(RowText(again.console, c.rectangle.top, c.rectangle.left, 1), "\xC9");
  EXPECT_EQ(RowText(again.console, c.rectangle.top + c.text[0].first, c.rectangle.left + 1,
                    static_cast<int>(c.text[0].second.size())),
            c.text[0].second);
}

std::vector<Key> Path(int mainEntry, int subEntry) {
  std::vector<Key> keys(static_cast<std::size_t>(mainEntry - 1), Down);
  keys.push_back(Enter);
  if (subEntry == 0) return keys;
  keys.insert(keys.end(), static_cast<std::size_t>(subEntry - 1), Down);
  keys.push_back(Enter);
  return keys;
}

std::string Title(int blanks, const std::string& title) { return Blanks(blanks) + title; }

INSTANTIATE_TEST_SUITE_P(
    EveryWindow, HelpWindowTest,
    ::testing::Values(
        HelpCase{"General", Path(6, 0), {8, 12, 19, 68}, 55, 10,
                 {{1, "  Throughout the Tallyframe, Help Screens"},
                  {2, "  such as this one can be activated whenever you have"},
                  {5, ""},
                  {6, "  'Hot Keys' appear on the bottom line of your"}},
                 keys::Esc},
        HelpCase{"CopyAnEstimate", Path(1, 7), {7, 10, 18, 67}, 56, 10,
                 {{1, Title(19, "Copy An Estimate")},
                  {2, ""},
                  {3, "  Estimates can be easily copied for  'what if'"},
                  {4, "  variations or to create new estimates from similar"}},
                 keys::F(1)},
        HelpCase{"RuleOfThumbEstimate", Path(1, 8), {7, 10, 19, 67}, 56, 11,
                 {{1, Title(15, "Rule of Thumb Estimate")},
                  {3, "  This option prints or displays a 'Rule of Thumb'"},
                  {4, "  Residential estimate breakdown based on total"}},
                 keys::Up},
        HelpCase{"DeleteRangeOfCostItems", Path(4, 4), {7, 10, 21, 67}, 56, 13,
                 {{1, Title(13, "Delete Range Of Cost Items")},
                  {3, "  If you want to remove a range of cost items from the"},
                  {4, "  KPD Database, you can enter the first and last cost"}},
                 Key::Char('x')},
        HelpCase{"LoadKpdDatabase", Path(4, 5), {7, 10, 17, 67}, 56, 9,
                 {{1, Title(17, "Load KPD Database")}, {3, "  The Tallyframe is delivered with several"}},
                 keys::AltH},
        HelpCase{"GlobalUpdateOfDatabase", Path(4, 6), {7, 10, 16, 67}, 56, 8,
                 {{1, Title(14, "Global Update Of Database")}, {3, "  The Tallyframe gives you the ability to"}},
                 keys::Enter},
        HelpCase{"SetCompanyNameAndAddress", Path(5, 1), {9, 10, 18, 67}, 56, 8,
                 {{1, Title(14, "Set Company Name and Address")}, {3, "  The Tallyframe prints your company name"}},
                 Key::Char('E')},
        HelpCase{"SetPrinterAndColor", Path(5, 2), {9, 10, 19, 66}, 55, 9,
                 {{1, Title(16, "Set Printer and Color")},
                  {3, "  If you have a color monitor, you may select the"},
                  {4, "  foreground, background, and border colors with this"}},
                 keys::End},
        HelpCase{"SetProfitPercent", Path(5, 3), {9, 10, 18, 67}, 56, 8,
                 {{1, Title(13, "Set G&A and Profit Percent")},
                  {3, "  At the end of each estimate, you can add the general"},
                  {4, "  and administrative percent and profit percent used"}},
                 Key::Char(' ')},
        HelpCase{"InitializeSystem", Path(5, 4), {9, 10, 20, 67}, 56, 10,
                 {{1, Title(17, "Initialize System")}, {3, "  When you first load the Tallyframe, sample"}},
                 keys::Down},
        HelpCase{"RebuildDataFiles", Path(5, 5), {10, 10, 18, 67}, 56, 7,
                 {{1, Title(19, "Rebuild Data Files")}, {3, "  The Tallyframe provides this utility to"}},
                 keys::Esc}),
    [](const ::testing::TestParamInfo<HelpCase>& instance) { return instance.param.name; });

// The texts written for the windows fit them: nothing is cut, and the lines
// fill the inside of each frame exactly.
TEST(HelpWindowTexts, FitTheirWindows) {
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
    for (std::size_t i = window.title.text.empty() ? 0 : 2; i < lines.size(); ++i)
      EXPECT_TRUE(lines[i].starts_with("  ")) << lines[i];
  }
}

}  // namespace
}  // namespace kesp::test
