// The Data Base Maintenance screen and its help window.
#include <array>

#include "costdb/screens.h"
#include "tests/costdb/costdb_run.h"
#include "tests/support/help_window_fit.h"

namespace kesp::test {
namespace {

struct Quoted {
  int row, col;
  std::string_view text;
};

// The screen's texts at their rows and columns; the field values follow
// their labels at columns of their own.
constexpr Quoted kQuoted[] = {
    {2, 30, "Your Company Name Here"},
    {3, 29, "KPD Data Base Maintenance"},
    {7, 4, "0 - Mode"},
    {7, 14, "U"},
    {8, 4, "1 - Item Code"},
    {8, 19, "110001"},
    {9, 4, "2 - Desc"},
    {9, 14, "PROJECT MANAGER, TYPICAL"},
    {10, 4, "3 - Unit Measure"},
    {10, 22, "MO"},
    {11, 4, "4 - Labor Hours Per U/M"},
    {11, 35, "0.0000"},
    {12, 4, "5 - Labor Cost Per U/M"},
    {12, 35, "0.00"},
    {12, 43, "5A - Labor Rate/Hr: 0.00"},
    {13, 4, "6 - Material Cost Per U/M"},
    {13, 35, "0.000"},
    {14, 4, "7 - Other Cost Per U/M"},
    {14, 32, "5000.00"},
    {17, 8, "ENTER OPTION :"},
    {20, 5, "Records Active - 19257"},
    {22, 5, "MODES: (U)pdate or add; (D)elete; (F)orward Scan; (B)ackward Scan; (E)xit"},
};

// Rows `first` to `last` inside the frame: every quoted text at its place,
// every other cell blank, all in ScreenTextAttr.
void ExpectScreenRows(const Console& console, int first, int last) {
  std::array<std::array<bool, kScreenColumns + 1>, kScreenRows + 1> quoted{};
  for (const Quoted& q : kQuoted) {
    if (q.row < first || q.row > last) continue;
    EXPECT_EQ(RowText(console, q.row, q.col, static_cast<int>(q.text.size())), q.text) << "row " << q.row;
    for (int col = q.col; col < q.col + static_cast<int>(q.text.size()); ++col) quoted[q.row][col] = true;
  }
  for (int row = first; row <= last; ++row) {
    for (int col = 2; col <= 79; ++col) {
      if (!quoted[row][col]) {
        EXPECT_EQ(RowText(console, row, col, 1), " ") << row << "," << col;
      }
    }
    EXPECT_TRUE(AllAttr(console, row, 2, 78, kScreenTextAttr)) << "row " << row;
  }
}

TEST_F(CostDbTest, MaintenanceScreenShowsItsTextsInsideTheFrameWithSeparator) {
  EXPECT_FALSE(Start(requests::KPDM, {Key::Char('x')}));  // help window removed, waiting
  EXPECT_EQ(Row(1), FrameLine('\xC9', 78, '\xBB'));
  EXPECT_EQ(Row(4), FrameLine('\xBA', 78, '\xBA'));
  EXPECT_EQ(Row(25), FrameLine('\xC8', 78, '\xBC'));
  for (int row = 2; row <= 24; ++row) {
    EXPECT_EQ(Row(row, 1, 1), "\xBA") << "row " << row;
    EXPECT_EQ(Row(row, 80, 1), "\xBA") << "row " << row;
  }
  ExpectScreenRows(run.console, 2, 3);
  ExpectScreenRows(run.console, 5, 24);
  for (const int row : {5, 6, 15, 16, 18, 19, 21, 23, 24}) {
    EXPECT_EQ(Row(row, 2, 78), std::string(78, ' ')) << "row " << row;  // the empty rows
  }
  EXPECT_EQ(AttrAt(run.console, 25, 80), kNormalAttr);
}

TEST_F(CostDbTest, MaintenanceHelpFillsRows14To23AndComesAndGoes) {
  EXPECT_FALSE(Start(requests::KPDM, {}));
  ExpectWindow(14, {
                       "You may change any cost item in the KPD Database",
                       "with this screen. You can also delete cost items and",
                       kTextLine,
                       kTextLine,
                       kTextLine,
                       kTextLine,
                       "",
                       "Press <ESC> to exit or any key to remove window ...",
                   });
  // Lines 3 to 6: users add cost items of their own, each with a code of its
  // own that shows it at once for review and changes.
  const std::string more = WindowText(17, 20);
  for (const char* words : {"own cost items", "unique cost item code", "displayed at once", "review and changes"}) {
    EXPECT_NE(more.find(words), std::string::npos) << words << " in: " << more;
  }
  EXPECT_EQ(Row(14, 2, 18), "  7 - Other Cost P");  // left of the window: unchanged

  // Removed, back with a cursor key, removed, back with Esc, and Esc ends the screen.
  handBacks.clear();
  EXPECT_TRUE(Start(requests::KPDM, {Key::Char('x'), keys::Up, keys::F(1), keys::Esc, keys::Esc}));
  EXPECT_TRUE(HandedBackOnce());
  ExpectScreenRows(run.console, 14, 23);
}

// The help windows of the maintenance screen and the master list, and the print window.
TEST(CostDbWindows, EveryLineFitsItsWindowBesideTheTwoLeadingBlanks) {
  EXPECT_TRUE(HelpLinesFit(costdb::MaintenanceHelp()));
  EXPECT_TRUE(HelpLinesFit(costdb::MasterListHelp()));
  EXPECT_TRUE(HelpLinesFit(costdb::PrintWindow()));
}

}  // namespace
}  // namespace kesp::test
