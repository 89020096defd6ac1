// The first page of the cost item master list on the screen ("KPDS").
#include "costdb/master_list_data.h"
#include "tests/costdb/costdb_run.h"

namespace kesp::test {
namespace {

// Checks the first KPDS page by its texts, the two rows of each item, the columns of its figures
// and the help window over it. The layout tests call ShowPage first, which marks row 25, starts
// the request and presses one key to remove the help window, leaving the program waiting with the
// page in view. Expected rows are padded to the full screen width, so stray characters after the
// text fail too.
std::string ScreenRow(const std::string& text) { return Padded(text, kScreenColumns); }
std::string Header(const std::string& text) { return SectionHeaderLine(text, kScreenColumns); }

class MasterListScreenTest : public CostDbTest {
 protected:
  // The page with its help window removed; row 25 holds what the shell left there.
  void ShowPage() {
    // Must come before Start, so that a program that clears or draws on row 25 is caught.
    run.console.Locate(25, 1);
    run.console.Print("SHELL ROW 25");
    // A failed ASSERT returns from ShowPage only; the calling test goes on.
    ASSERT_FALSE(Start(requests::KPDS, {Key::Char('x')}));
  }
};

TEST_F(MasterListScreenTest, HeadingsSectionsAndTheFirstItemAsLaidOut) {
  ShowPage();
  const std::string expected[] = {
      "AS OF 05/01/89           COST ITEM MASTER LIST                      PAGE   1",
      "                                                      LABOR",
      "ITEM                                         LABOR   CST/UM      MATL    OTHER",
      "CODE  DESCRIPTION                       UM  HRS/UM  RATE/HR   COST/UM  COST/UM",
      std::string(80, '-'),
      "",
  };
  for (int row = 1; row <= 6; ++row) EXPECT_EQ(Row(row), ScreenRow(expected[row - 1])) << "row " << row;
  EXPECT_EQ(Row(7), Header("......APP -      Appraisal Fees"));
  EXPECT_EQ(Row(8), ScreenRow("APP001 $75,000 & LOWER, RESIDENCE, SI   LS  0.0000     0.00     0.000   330.00"));
  EXPECT_EQ(Row(9), ScreenRow("       NGLE FAMILY DWELLING                            0.00"));
  EXPECT_EQ(Row(14), ScreenRow(""));
  EXPECT_EQ(Row(15), Header("......ARC -      Architectural Illustrations"));
  for (int row = 22; row <= 24; ++row) EXPECT_EQ(Row(row), ScreenRow("")) << "row " << row;
  EXPECT_EQ(Row(25, 1, 13), "SHELL ROW 25 ");  // no frame, row 25 untouched
  for (int row = 1; row <= 24; ++row) EXPECT_TRUE(AllAttr(run.console, row, 1, 80, kScreenTextAttr));
}

TEST_F(MasterListScreenTest, EachItemTakesTwoRowsWithItsDescriptionSplitAfter30Characters) {
  ShowPage();
  // Item three starts on row 12, but item four on 16, because rows 14 and 15 hold a blank row and
  // the next section header. The loop needs one entry here for each of kScreenPageItems.
  const int firstRows[] = {8, 10, 12, 16, 18, 20};
  const auto items = costdb::CostItems();
  for (int i = 0; i < costdb::kScreenPageItems; ++i) {
    const costdb::CostItem& item = items[static_cast<std::size_t>(i)];
    const int row = firstRows[i];
    SCOPED_TRACE(std::string(item.code));
    EXPECT_EQ(Row(row, 1, 7), std::string(item.code) + " ");
    EXPECT_EQ(Row(row, 41, 2), item.unit);
    // Joins the halves as they stand, "RESIDENCE, SI" and "NGLE FAMILY DWELLING", and trims only
    // the end, so a blank at the split is kept.
    std::string description = Row(row, 8, 30) + Row(row + 1, 8, 30);
    description.erase(description.find_last_not_of(' ') + 1);
    EXPECT_EQ(description, item.description);
    EXPECT_EQ(Row(row + 1, 1, 7), "       ");
  }
}

TEST_F(MasterListScreenTest, EveryFigureEndsInItsColumn) {
  ShowPage();
  struct Figure {
    int rowOffset, lastColumn, decimals;
  };
  // The last entry lies one row lower: the labor cost stands under the labor rate.
  const Figure figures[] = {{0, 50, 4}, {0, 59, 2}, {0, 69, 3}, {0, 78, 2}, {1, 59, 2}};
  for (const int row : {8, 10, 12, 16, 18, 20}) {
    for (const Figure& f : figures) {
      // For {0, 50, 4} this reads columns 44 to 51, " 0.0000 ", which puts the point at cells[2].
      // cells[0] goes unchecked because a wider figure has a digit there.
      const std::string cells = Row(row + f.rowOffset, f.lastColumn - f.decimals - 2, f.decimals + 4);
      SCOPED_TRACE("row " + std::to_string(row + f.rowOffset) + " '" + cells + "'");
      EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(cells[1])));
      EXPECT_EQ(cells[2], '.');
      EXPECT_EQ(cells.substr(3, static_cast<std::size_t>(f.decimals)).find_first_not_of("0123456789"), std::string::npos);
      EXPECT_EQ(cells.back(), ' ');
    }
  }
  EXPECT_EQ(Row(20, 44, 36), " 6.0000    14.75    12.500     0.00 ");  // ARC004: figures of several widths
  // The labor cost of ARC004: 6.0000 hours at 14.75 make 88.50.
  EXPECT_EQ(Row(21, 53, 7), "  88.50");
}

TEST_F(MasterListScreenTest, HelpWindowOverRows15To23) {
  EXPECT_FALSE(Start(requests::KPDS, {}));
  ExpectWindow(15, {
                       "You may display sections of the KPD Database quickly",
                       "with this screen.  Two lines are shown for each cost",
                       kTextLine,
                       kTextLine,
                       "",
                       "",
                       "Press <ESC> to exit or any key to remove window ...",
                   });
  // Lines 3 and 4 finish the sentence.
  EXPECT_EQ(WindowText(18, 19), "item, showing all the cost and descriptive information for that item.");
  handBacks.clear();
  EXPECT_TRUE(Start(requests::KPDS, {keys::Down, Key::Char('x'), keys::Esc}));
  EXPECT_TRUE(HandedBackOnce());
  // Row 15 was the top of the help window; its section header must be back.
  EXPECT_EQ(Row(15), Header("......ARC -      Architectural Illustrations"));
}

}  // namespace
}  // namespace kesp::test
