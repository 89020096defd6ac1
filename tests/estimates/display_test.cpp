// The estimate displays: the five figure columns line up on their last
// digit, and the figures add up as the screens show them.
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <map>

#include "tests/estimates/kespdemo_fixture.h"

namespace kesp::test {
namespace {

// Hours, labour, material, other, total.
using FigureValues = std::array<int, 5>;
// First and last column of each figure, counted from 1. The fields adjoin without a gap, so the
// blank between two figures has to come from inside the right-hand field.
constexpr std::array<std::pair<int, int>, 5> kFigureColumns = {{{42, 49}, {50, 57}, {58, 64}, {65, 71}, {72, 79}}};
// Indexes into FigureValues and kFigureColumns alike, so the three must keep the same order.
enum { kHours, kLabour, kMaterial, kOther, kTotal };

class DisplayTest : public KespDemoTest {
 protected:
  // The figures of a display row, each checked to be a right-aligned whole
  // number ending in its column, with a blank before it.
  FigureValues Figures(int row) {
    // Example from the Cabinets line of the subdivision display: columns 72 to 79 hold four blanks
    // and 1454, so digits is 4 and the value 1454, which matches 202 + 1252 + 0. A column that
    // turns out empty stays 0.
    FigureValues values{};
    for (std::size_t i = 0; i < kFigureColumns.size(); ++i) {
      const auto [first, last] = kFigureColumns[i];
      const std::string field = Row(row, first, last - first + 1);
      const std::size_t digits = field.find_first_not_of(' ');
      EXPECT_NE(digits, std::string::npos) << "row " << row << " column " << last;
      // EXPECT_NE doesn't leave the function, and substr would throw on npos, so an empty field
      // has to be skipped here.
      if (digits == std::string::npos) continue;
      EXPECT_GT(digits, 0u) << "no blank before the figure ending in column " << last << ", row " << row;
      // This also checks the alignment: a figure ending before its column leaves a trailing blank,
      // which is not a digit.
      EXPECT_EQ(field.find_first_not_of("0123456789", digits), std::string::npos)
          << "row " << row << " column " << last << ": '" << field << "'";
      values[i] = std::stoi(field.substr(digits));
    }
    EXPECT_EQ(Row(row, 80, 1), " ") << row;
    // Hours are left out of the sum because only the three cost columns make up the total.
    EXPECT_EQ(values[kTotal], values[kLabour] + values[kMaterial] + values[kOther]) << "row " << row;
    return values;
  }
  bool Blank(int row) { return Row(row) == std::string(80, ' '); }
};

// One pass down the page keeps a running sum of the item lines. A total line must equal that sum
// in all five columns, hours included, and then resets it for the next subdivision.
TEST_F(DisplayTest, DetailDisplaySubdivisionLinesSumTheItemsAboveThem) {
  ShowScreen(requests::DRS1, 0);
  // Only some of the item rows are listed. Rows 5 to 8, 20 and 21 count as items too, but only
  // their layout and figures are checked.
  const std::map<int, std::string> codes = {{4, "CAB023"}, {9, "CAB073"},  {12, "CAP003"}, {15, "CAR003"},
                                            {16, "CAR006"}, {19, "CAU015"}, {22, "CAU042"}};
  const std::map<int, std::string> totals = {{10, "CAB *  Cabinets"}, {13, "CAP *  Carpentry"},
                                             {17, "CAR *  Carpeting, Subcontract"}};
  // Row 23 lies past the loop's last row, so it gets a check of its own at the end.
  const std::vector<int> empty = {11, 14, 18, 23};
  FigureValues sum{};
  int items = 0;
  for (int row = 4; row <= 22; ++row) {
    if (Blank(row)) {
      EXPECT_NE(std::find(empty.begin(), empty.end(), row), empty.end()) << "row " << row << " is empty";
      // A blank row may only follow a total line, which has just set the count back to 0.
      EXPECT_EQ(items, 0) << "items without a total line above row " << row;
      continue;
    }
    const FigureValues figures = Figures(row);
    if (const auto total = totals.find(row); total != totals.end()) {
      EXPECT_EQ(Row(row, 1, static_cast<int>(total->second.size())), total->second);
      EXPECT_EQ(Row(row, 38, 4), "..  ") << row;  // dot leader through column 39
      EXPECT_EQ(figures, sum) << "total line of row " << row;
      sum = {};
      items = 0;
      continue;
    }
    // A cost item line: code, description, quantity and unit in their columns.
    if (const auto code = codes.find(row); code != codes.end()) {
      EXPECT_EQ(Row(row, 1, 6), code->second);
    }
    // Skipped for the first item of a subdivision, since the row above it is then a blank row or
    // the headings' rule.
    if (items > 0) {
      EXPECT_EQ(Row(row, 1, 3), Row(row - 1, 1, 3)) << "one subdivision until its total line, row " << row;
    }
    // The columns of an item line: code 1 to 6, description 8 to 32, quantity ending in 38, unit
    // from 40, with blanks in 7, 33 and 39.
    EXPECT_EQ(Row(row, 7, 1), " ");
    EXPECT_EQ(Row(row, 33, 1), " ");
    EXPECT_EQ(Row(row, 38, 1).find_first_of("0123456789"), 0u) << "quantity ends in column 38, row " << row;
    EXPECT_EQ(Row(row, 39, 1), " ");
    // The cast matters because isupper is undefined for negative values, which a char above 127
    // can become.
    EXPECT_TRUE(std::isupper(static_cast<unsigned char>(Row(row, 40, 1)[0]))) << row;
    for (std::size_t i = 0; i < sum.size(); ++i) sum[i] += figures[i];
    ++items;
  }
  // Rows 19 to 22 are items whose total line isn't on this page, so their sum is never compared.
  EXPECT_EQ(items, 4);  // the page ends inside the caulking items
  EXPECT_TRUE(Blank(23));
}

TEST_F(DisplayTest, SubdivisionDisplayAgreesWithTheDetailDisplayInDollars) {
  ShowScreen(requests::DRS1, 0);
  // The totals have to be read out before the next ShowScreen, as Row reads the console of the
  // current run only. Rows 10, 13 and 17 are the total lines.
  std::map<std::string, FigureValues> detail;
  for (const int row : {10, 13, 17}) detail[Row(row, 1, 3)] = Figures(row);

  ShowScreen(requests::DRS2, 0);
  const std::vector<std::string> codes = {"APP", "ARC", "BLP", "BLS", "BUI", "CAB", "CAP", "CAR", "CAU", "CLO"};
  for (std::size_t i = 0; i < codes.size(); ++i) {
    // Entries stand on every second row: CAB, at index 5, is in row 14, and the tenth in row 22.
    const int row = 4 + 2 * static_cast<int>(i);
    SCOPED_TRACE("row " + std::to_string(row));
    EXPECT_EQ(Row(row, 1, 7), codes[i] + " *  ");
    EXPECT_EQ(Row(row, 40, 2), "  ");
    const FigureValues figures = Figures(row);
    EXPECT_TRUE(Blank(row + 1));
    // Only CAB, CAP and CAR have a total on the detail page; the other codes are checked for
    // layout and their own sums.
    if (const auto d = detail.find(codes[i]); d != detail.end()) {
      // Hours are rounded from the exact hours, dollars are whole on every line.
      for (const int column : {kLabour, kMaterial, kOther, kTotal}) EXPECT_EQ(figures[column], d->second[column]);
      // Cabinets shows 9 hours on the detail display and 10 here, so an exact comparison would
      // fail.
      EXPECT_LE(std::abs(figures[kHours] - d->second[kHours]), 1);
    }
  }
}

TEST_F(DisplayTest, DivisionDisplayLinesAddUpAtAPlausibleLabourRate) {
  ShowScreen(requests::DRS3, 0);
  // One character for each name below, in the same order. Divisions 10 and 11 appear as A and B,
  // so SPECIALTIES 10, at index 7, is in row 18 under A.
  const std::string_view divisions = "1234589AB";
  const std::vector<std::string> names = {"GENERAL REQUIREMENTS 1", "SITE WORK 2", "CONCRETE 3", "MASONRY 4",
                                          "METALS 5", "DOORS AND WINDOWS 8", "FINISHES 9", "SPECIALTIES 10",
                                          "EQUIPMENT 11"};
  for (std::size_t i = 0; i < names.size(); ++i) {
    const int row = 4 + 2 * static_cast<int>(i);
    SCOPED_TRACE("row " + std::to_string(row));
    std::string expected = std::string(1, divisions[i]) + "  **  " + names[i];
    // Padding to column 41 makes the comparison prove that blanks, not a dot leader, follow the
    // name.
    expected.resize(41, ' ');
    EXPECT_EQ(Row(row, 1, 41), expected);
    const FigureValues figures = Figures(row);
    // Avoids dividing by zero hours. General requirements gives 41 / 1 = 41 and specialties 1490 /
    // 38, about 39.2, both inside the limits.
    if (figures[kHours] > 0) {
      const double rate = static_cast<double>(figures[kLabour]) / figures[kHours];
      EXPECT_GT(rate, 35.0);
      EXPECT_LT(rate, 45.0);
    }
    EXPECT_TRUE(Blank(row + 1));
  }
  // The ninth division stands in row 20, so a tenth would appear here.
  EXPECT_TRUE(Blank(22));
}

}  // namespace
}  // namespace kesp::test
