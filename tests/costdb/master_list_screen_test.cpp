// The first page of the cost item master list on the screen ("KPDS"): the
// rules its lines follow, and its help window coming and going.
#include "costdb/master_list_data.h"
#include "tests/costdb/costdb_run.h"

namespace kesp::test {
namespace {

std::string Header(const std::string& text) { return SectionHeaderLine(text, kScreenColumns); }

class MasterListScreenTest : public CostDbTest {
 protected:
  // The page with its help window removed.
  void ShowPage() { ASSERT_FALSE(Start(requests::KPDS, {Key::Char('x')})); }
};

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

// A cursor key takes the help window away, another key brings it back and
// Esc in it hands back, the window gone.
TEST_F(CostDbTest, TheMasterListsHelpWindowComesAndGoes) {
  EXPECT_TRUE(Start(requests::KPDS, {keys::Down, Key::Char('x'), keys::Esc}));
  EXPECT_TRUE(HandedBackOnce());
  EXPECT_EQ(Row(15), Header("......ARC -      Architectural Illustrations"));
}

}  // namespace
}  // namespace kesp::test
