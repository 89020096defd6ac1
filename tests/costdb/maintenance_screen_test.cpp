// The Data Base Maintenance screen and its help window.
#include "screen/text_at.h"
#include "tests/costdb/costdb_run.h"

namespace kesp::test {
namespace {

constexpr TextAt kMaintenanceTexts[] = {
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

// The inside of the frame on a row: the texts at their columns, blanks elsewhere.
std::string Inside(int row) {
  std::string inside(78, ' ');
  for (const TextAt& t : kMaintenanceTexts)
    if (t.row == row) inside.replace(static_cast<std::size_t>(t.column - 2), t.text.size(), t.text);
  return inside;
}

TEST_F(CostDbTest, MaintenanceScreenShowsItsTextsInsideTheFrameWithSeparator) {
  EXPECT_FALSE(Start(requests::KPDM, {Key::Char('x')}));  // help window removed, waiting
  EXPECT_EQ(Row(1), FrameLine('\xC9', 78, '\xBB'));
  EXPECT_EQ(Row(4), FrameLine('\xBA', 78, '\xBA'));
  EXPECT_EQ(Row(25), FrameLine('\xC8', 78, '\xBC'));
  for (int row = 2; row <= 24; ++row) {
    if (row == 4) continue;
    SCOPED_TRACE("row " + std::to_string(row));
    EXPECT_EQ(Row(row), Framed('\xBA', Inside(row), '\xBA'));
    EXPECT_TRUE(AllAttr(run.console, row, 2, 78, kScreenTextAttr));
  }
  EXPECT_EQ(AttrAt(run.console, 25, 80), kNormalAttr);
}

TEST_F(CostDbTest, MaintenanceHelpFillsRows14To23AndComesAndGoes) {
  EXPECT_FALSE(Start(requests::KPDM, {}));
  ExpectWindow(14, {
                       "You may change any cost item in the KPD Database",
                       "with this screen. You can also delete cost items and",
                       "add your own cost items to the database.  Each cost",
                       "item has a unique cost item code; enter the code and",
                       "the cost item is displayed at once for your review and",
                       "changes.",
                       "",
                       "Press <ESC> to exit or any key to remove window ...",
                   });
  EXPECT_EQ(Row(14, 2, 18), Inside(14).substr(0, 18));  // left of the window: unchanged

  // Removed, back with a cursor key, removed, back with Esc, and Esc ends the screen.
  handBacks.clear();
  EXPECT_TRUE(Start(requests::KPDM, {Key::Char('x'), keys::Up, keys::F(1), keys::Esc, keys::Esc}));
  EXPECT_TRUE(HandedBackOnce());
  for (int row = 14; row <= 23; ++row) EXPECT_EQ(Row(row, 2, 78), Inside(row));
}

}  // namespace
}  // namespace kesp::test
