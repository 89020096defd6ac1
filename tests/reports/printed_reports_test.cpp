// The three printed sample reports, read back from the recording printer.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "tests/reports/printed_report.h"

namespace kesp {
namespace {

using Lines = std::vector<std::string>;
using Figures = std::array<long long, 5>;  // hours, labour, material, other, total in cents

// Lines are compared by length as well as text, since trailing blanks belong to what is printed.
constexpr int kWidth = 132;
const std::string kBlankLine(kWidth, ' ');

// Columns first to last (1-based, inclusive) of a printed line.
std::string Columns(const std::string& line, int first, int last) {
  // A line that ends before the first column gives an empty string, where substr could throw. One
  // that ends before the last column gives what there is, so a large last column means "to the end
  // of the line".
  if (static_cast<int>(line.size()) < first) return "";
  return line.substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - first + 1));
}

std::string Trimmed(const std::string& text) {
  // An all-blank text has to be caught here, because the length below would be worked out from
  // npos.
  const auto first = text.find_first_not_of(' ');
  return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Dropping the point turns "628.82" into 62882, which is right only with exactly two decimals. An
// empty amount makes stoll throw, so a missing number cannot pass as zero.
long long CentsOf(std::string amount) {
  amount.erase(std::remove(amount.begin(), amount.end(), '.'), amount.end());
  return std::stoll(amount);
}

// The number with two decimals whose last digit is in `lastColumn`, with a
// blank (or the line's end) after it; empty when there is none.
std::string AmountEndingAt(const std::string& line, int lastColumn) {
  static const std::regex kAmount("[0-9]+\\.[0-9]{2}");
  if (static_cast<int>(line.size()) < lastColumn) return "";
  // Columns count from 1 and indexes from 0, so index lastColumn is the column after the number. A
  // digit there would mean that the number goes on.
  if (static_cast<int>(line.size()) > lastColumn && line[static_cast<std::size_t>(lastColumn)] != ' ') return "";
  // The token runs back to the nearest blank. Without one, npos + 1 is 0 and it starts with the
  // line; with a blank in lastColumn itself it is empty and fails the pattern, as does a number
  // joined to other text.
  const auto start = line.find_last_of(' ', static_cast<std::size_t>(lastColumn - 1)) + 1;
  const std::string token = line.substr(start, static_cast<std::size_t>(lastColumn) - start);
  return std::regex_match(token, kAmount) ? token : "";
}

// The five amounts of a cost, subtotal, division or total row: exactly five
// numbers in columns 73 to 132, ending in columns 83, 95, 106, 118 and 131.
std::optional<Figures> AmountsOf(const std::string& line) {
  // The last amount ends in column 131 and the row still has 132 characters, so the final one must
  // be a blank.
  constexpr int kEnds[] = {83, 95, 106, 118, 131};
  if (static_cast<int>(line.size()) != kWidth || line.back() != ' ') return std::nullopt;
  Figures figures{};
  // Each amount found is blanked out of this copy, and whatever is left over makes the row
  // invalid. For "0.00" ending in column 83 the position is 83 - 73 + 1 - 4 = 7, which is column
  // 80.
  std::string rest = Columns(line, 73, kWidth);
  for (std::size_t i = 0; i < figures.size(); ++i) {
    const std::string amount = AmountEndingAt(line, kEnds[i]);
    if (amount.empty()) return std::nullopt;
    figures[i] = CentsOf(amount);
    rest.replace(static_cast<std::size_t>(kEnds[i] - 73 + 1) - amount.size(), amount.size(), amount.size(), ' ');
  }
  if (rest.find_first_not_of(' ') != std::string::npos) return std::nullopt;  // something else among them
  return figures;
}

// One letter for each kind of line of a report's body and totals.
char Kind(const std::string& line) {
  // The order of the tests matters: the total row reads "TOTAL WITHOUT G&A AND PROFIT" and would
  // count as a profit line if its asterisks were not looked at first. A blank line of any length
  // other than 0 or 132 ends as '?', which matches no expected pattern.
  static const std::regex kItemCode("[A-Z]{3}[0-9]{3} ");
  if (line.empty()) return 'E';
  if (line == kBlankLine) return 'B';
  if (line.starts_with("***")) return 't';
  if (Columns(line, 4, 5) == "**") return 'd';
  if (Columns(line, 4, 5) == " *") return 's';
  if (line.find("GEN & ADMIN COST:") != std::string::npos) return 'g';
  if (line.find("PROFIT") != std::string::npos) return 'p';
  if (line.find("ESTIMATE TOTAL:") != std::string::npos) return 'T';
  if (std::regex_match(Columns(line, 1, 7), kItemCode)) return 'i';
  return '?';
}

std::string Repeated(const std::string& text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) repeated += text;
  return repeated;
}

// In whole currency units, unlike Figures, which holds hundredths; the test converts them before
// comparing.
struct TotalsFigures {
  double base, administration, profit, estimateTotal;
};

// What differs between the three reports. bodyAndTotals has one letter from Kind for each line, so
// it fixes the order of the lines as well as their number.
struct ReportCase {
  Request request;
  int lineCount;  // without the form feed
  std::string bodyAndTotals;  // the kinds of lines 10 up to the footer
  const char* title;
  int titleColumn;
  const char* estimateNumber;
  const char* totalMarker;
  int totalsWidth;  // the length of the totals block's lines (118: no trailing blanks)
  int totalsBlankWidth;  // and of its two blank lines
  int administrationLabelColumn, profitLabelColumn, estimateTotalColumn;
  const char* profitLabel;
  double administrationRate, profitRate;
  TotalsFigures figures;
};

// The patterns agree with the line counts: PRS1 has 27 letters of body, 3 around the total row and
// 5 for the totals block, 35 in all, and with 9 heading and 5 footer lines that makes 49.
const ReportCase kReports[] = {
    {requests::PRS1, 49, "isE" "isE" "isE" "iiiisE" "isE" "iiiiiiisE" "EtE" "gpETE", "ESTIMATE DETAIL REPORT", 51,
     "87010", "***", 118, 0, 88, 88, 76, "PROFIT:", 15, 20, {4192.15, 628.82, 964.19, 5785.16}},
    {requests::PRS2, 53, Repeated("sE", 16) + "tE" "gpETE", "ESTIMATE SUBDIVISION REPORT", 48, "87010", "****", 118, 0,
     88, 88, 76, "PROFIT:", 15, 20, {43449.72, 6517.46, 9993.44, 59960.62}},
    {requests::PRS3, 42, Repeated("dE", 10) + "EtE" "gpBTB", "ESTIMATE DIVISION REPORT", 51, "ADMIN", "***", 132, 132,
     87, 87, 75, "PROFIT", 15, 10, {250297.53, 37544.63, 28784.22, 316626.38}},
};

// GoogleTest finds this by the argument's namespace and prints the code in its messages instead of
// the bytes of the struct.
void PrintTo(const ReportCase& report, std::ostream* out) { *out << report.request.code; }

// Each test prints its report afresh, so none depends on what another has done with the lines.
class PrintedReportTest : public ::testing::TestWithParam<ReportCase> {
 protected:
  void SetUp() override { lines = test::PrintedReport(GetParam().request); }
  // The prefix fits both "***" and "****". Without a total row the result is lines.size(), so a
  // caller must check it before using it as an index.
  std::size_t TotalRowIndex() const {
    return static_cast<std::size_t>(std::find_if(lines.begin(), lines.end(),
                                                 [](const std::string& l) { return l.starts_with("***"); }) -
                                    lines.begin());
  }
  Lines lines;
};

TEST_P(PrintedReportTest, LinesInOrderThenOneFormFeed) {
  const ReportCase& report = GetParam();
  // Ending the test here on a wrong count also keeps size() - 6 below from wrapping around.
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(report.lineCount + 1));
  EXPECT_EQ(lines.back(), "\f");
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "\f"), 1);
  std::string kinds;
  // Skips the 9 heading lines and, at the end, the 5 footer lines and the form feed: for PRS1,
  // indexes 9 to 43.
  for (std::size_t i = 9; i < lines.size() - 6; ++i) kinds += Kind(lines[i]);
  EXPECT_EQ(kinds, report.bodyAndTotals);
  for (const std::string& line : lines) EXPECT_LE(line.size(), 132u) << line;
}

TEST_P(PrintedReportTest, HeadingBlockHasTheFixedValuesInTheirColumns) {
  const ReportCase& report = GetParam();
  const bool detail = report.request.code == requests::PRS1.code;
  ASSERT_GE(lines.size(), 9u);
  EXPECT_EQ(lines[0].size(), 132u);
  EXPECT_EQ(Columns(lines[0], 1, 14), "DATE: 01/08/90");
  EXPECT_EQ(Columns(lines[0], 51, 72), "Your Company Name Here");
  EXPECT_EQ(Columns(lines[0], 125, 132), "PAGE  1 ");
  // The two stretches between the three fields are joined, so one check shows that both are blank.
  EXPECT_EQ(Trimmed(Columns(lines[0], 15, 50) + Columns(lines[0], 73, 124)), "");
  EXPECT_EQ(lines[1].size(), 132u);
  EXPECT_EQ(Columns(lines[1], 1, 14), "TIME: 11:11:59");
  EXPECT_EQ(Trimmed(Columns(lines[1], 15, 132)), report.title);
  // The line above allows the title anywhere after the time; finding it at position 0 here fixes
  // the column where it starts.
  EXPECT_EQ(Columns(lines[1], report.titleColumn, 132).find(report.title), 0u);
  EXPECT_EQ(lines[2], "");
  EXPECT_EQ(Columns(lines[3], 1, 26), std::string("ESTIMATE NUMBER  ") + report.estimateNumber + "    ");
  EXPECT_EQ(Columns(lines[3], 27, 32), "NAME: ");
  // Index 32 is column 33, right after "NAME: ": the name has to start there without a gap. Column
  // 59 stays blank before the date in column 60.
  EXPECT_NE(lines[3][32], ' ');
  EXPECT_EQ(lines[3][58], ' ');
  // Column 200 lies beyond any line, so equality also shows that nothing follows the date.
  EXPECT_EQ(Columns(lines[3], 60, 200), "DATE: 01/08/90");
  EXPECT_EQ(Columns(lines[4], 1, 32), std::string(26, ' ') + "DESC: ");
  EXPECT_NE(lines[4][32], ' ');
  EXPECT_EQ(lines[5], "");
  // Both forms are 78 characters long, which puts the cost headings in the same columns in every
  // report. They end where the amounts end: LABOR in 83 and 95, MATERIAL in 106, OTHER in 118.
  const std::string upper = detail ? "COST" + std::string(74, ' ') : std::string(78, ' ');
  EXPECT_EQ(lines[6], upper + "LABOR       LABOR   MATERIAL       OTHER");
  const std::string lower = detail ? "ITEM   DESCRIPTION" + std::string(43, ' ') + "QUANTITY U/M     "
                                   : std::string(78, ' ');
  EXPECT_EQ(lines[7], lower + "HOURS        COST       COST        COST        TOTAL");
  EXPECT_EQ(lines[8], std::string(132, '-'));
}

TEST_P(PrintedReportTest, EveryAmountRowIsFullWidthWithItsTotalTheSumOfItsCosts) {
  int rows = 0;
  for (const std::string& line : lines) {
    if (std::string("isdt").find(Kind(line)) == std::string::npos) continue;
    ++rows;
    const std::optional<Figures> figures = AmountsOf(line);
    ASSERT_TRUE(figures.has_value()) << '[' << line << ']';
    // The hours at index 0 are not money and stay out of the sum. For CAB023 it is 2560 + 22500 +
    // 0 = 25060.
    EXPECT_EQ((*figures)[4], (*figures)[1] + (*figures)[2] + (*figures)[3]) << line;
  }
  // Guards against a loop that recognised too few rows and so checked little. PRS1 must give 15
  // items, 6 subtotals and the total, 22 rows.
  EXPECT_EQ(rows, static_cast<int>(std::count_if(GetParam().bodyAndTotals.begin(), GetParam().bodyAndTotals.end(),
                                                 [](char k) { return std::string("isdt").find(k) != std::string::npos; })));
}

TEST_P(PrintedReportTest, SubtotalsSumTheirItemsAndTheTotalRowSumsTheBody) {
  // group collects the items since the last subtotal, body the subtotal or division rows. Items
  // are not added to body directly, as they would then count twice.
  Figures group{}, body{};
  for (std::size_t i = 9; i < TotalRowIndex(); ++i) {
    const char kind = Kind(lines[i]);
    if (kind == 'E') continue;
    // value() throws when the row has no five amounts, so a misprinted row cannot pass unnoticed.
    const Figures row = AmountsOf(lines[i]).value();
    if (kind == 'i') {
      for (std::size_t f = 0; f < row.size(); ++f) group[f] += row[f];
      continue;
    }
    // Only the detail report prints items; in the other two group stays at zero and there is
    // nothing to compare.
    if (GetParam().request.code == requests::PRS1.code) {
      EXPECT_EQ(row, group) << lines[i];
    }
    for (std::size_t f = 0; f < row.size(); ++f) body[f] += row[f];
    group = {};
  }
  ASSERT_LT(TotalRowIndex(), lines.size());
  EXPECT_EQ(AmountsOf(lines[TotalRowIndex()]).value(), body);
  std::string marker = GetParam().totalMarker;
  // Padding the marker to 7 characters puts the text in column 8 whether it has three asterisks or
  // four.
  marker.resize(7, ' ');
  EXPECT_EQ(Columns(lines[TotalRowIndex()], 1, 35), marker + "TOTAL WITHOUT G&A AND PROFIT");
}

TEST_P(PrintedReportTest, TotalsBlockFollowsTheEstimateTotalsRule) {
  const ReportCase& report = GetParam();
  const std::size_t total = TotalRowIndex();
  // All the offsets used below must exist. From the total row they are: 2 administration, 3
  // profit, 5 estimate total, with blank lines at 4 and 6.
  ASSERT_LT(total + 6, lines.size());
  const std::string& administration = lines[total + 2];
  const std::string& profit = lines[total + 3];
  const std::string& estimateTotal = lines[total + 5];
  for (std::size_t i = total + 2; i <= total + 6; ++i)
    EXPECT_EQ(lines[i].size(),
              static_cast<std::size_t>(i == total + 4 || i == total + 6 ? report.totalsBlankWidth : report.totalsWidth));
  EXPECT_EQ(Trimmed(lines[total + 4]), "");
  EXPECT_EQ(Trimmed(lines[total + 6]), "");

  // The rate as printed in columns 79 to 83, with its "%" in column 85.
  const auto rate = [](double percent) {
    // A rate of 15 gives " 15.00 % ", the nine characters of columns 78 to 86, so the blanks on
    // both sides are checked too.
    char text[16];
    std::snprintf(text, sizeof text, " %5.2f %% ", percent);
    return std::string(text);
  };
  EXPECT_EQ(Columns(administration, 78, 86), rate(report.administrationRate));
  EXPECT_EQ(Columns(administration, report.administrationLabelColumn, report.administrationLabelColumn + 16),
            "GEN & ADMIN COST:");
  EXPECT_EQ(Columns(profit, 78, 86), rate(report.profitRate));
  EXPECT_EQ(Trimmed(Columns(profit, report.profitLabelColumn, 105)), report.profitLabel);
  EXPECT_EQ(Columns(estimateTotal, report.estimateTotalColumn - 1, report.estimateTotalColumn + 15),
            " ESTIMATE TOTAL: ");

  // The rule, from the base as printed.
  const long long base = AmountsOf(lines[total]).value()[4];
  // Each step is rounded to cents before the next, and profit is taken on the base plus
  // administration. For PRS1, 15 % of 419215 is 62882.25, so 62882; 20 % of 482097 is 96419.4, so
  // 96419; together they make 578516.
  const long long expectedAdministration = std::llround(base * report.administrationRate / 100.0);
  const long long expectedProfit = std::llround((base + expectedAdministration) * report.profitRate / 100.0);
  // All three results end in column 118, under the OTHER costs. In PRS1 and PRS2 the line ends
  // there too, and in PRS3 blanks follow; AmountEndingAt accepts both.
  EXPECT_EQ(CentsOf(AmountEndingAt(administration, 118)), expectedAdministration);
  EXPECT_EQ(CentsOf(AmountEndingAt(profit, 118)), expectedProfit);
  EXPECT_EQ(CentsOf(AmountEndingAt(estimateTotal, 118)), base + expectedAdministration + expectedProfit);

  // And the sample figures of the estimate.
  const auto cents = [](double amount) { return std::llround(amount * 100); };
  // The checks above would still hold with a wrong base, since they work from the printed one;
  // these fixed figures would not.
  EXPECT_EQ(base, cents(report.figures.base));
  EXPECT_EQ(expectedAdministration, cents(report.figures.administration));
  EXPECT_EQ(expectedProfit, cents(report.figures.profit));
  EXPECT_EQ(base + expectedAdministration + expectedProfit, cents(report.figures.estimateTotal));
}

TEST_P(PrintedReportTest, FooterIsPaddedToTheFullWidth) {
  ASSERT_GE(lines.size(), 6u);
  // The last line is the form feed, so the five before it are the footer.
  const Lines footer(lines.end() - 6, lines.end() - 1);
  for (const std::string& line : footer) EXPECT_EQ(line.size(), 132u);
  EXPECT_EQ(Trimmed(footer[0]), "PREPARED BY:");
  EXPECT_EQ(footer[0].find("PREPARED BY:"), 0u);
  EXPECT_EQ(footer[1], kBlankLine);
  EXPECT_EQ(Columns(footer[2], 1, 25), "   Your Company Name Here");
  EXPECT_EQ(footer[3].find_first_not_of(' '), 5u);  // street from column 6
  EXPECT_EQ(footer[4].find_first_not_of(' '), 4u);  // city, state and ZIP code from column 5
}

// The request code becomes the end of each test's name, which must be unique and may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Reports, PrintedReportTest, ::testing::ValuesIn(kReports),
                         [](const auto& instance) { return std::string(instance.param.request.code); });

// The rows given as field values, found in the printed reports.
struct RepresentativeRow {
  // The same prefix can occur in several reports, so the request is part of what identifies a row.
  Request request;
  char kind;
  std::string columns1to7;  // code and markers
  std::string description;  // columns 8 to 61 before the blanks or dots that fill them
  char fill;
  std::string quantity;
  std::string unit;
  // In hundredths, hours included: 522 stands for 5.22 hours and 12600 for 126.00.
  Figures figures;
};

const RepresentativeRow kRepresentativeRows[] = {
    {requests::PRS1, 'i', "BLS007 ", "ADD FOR SOILS TESTING", ' ', "1", "LS", {0, 0, 0, 15000, 15000}},
    {requests::PRS1, 'i', "BUI022 ", "LABOR PRICE TO INSTALL HEAVILY STAPLED, BUILDING PAPER", ' ', "1800", "SF",
     {522, 12600, 0, 0, 12600}},
    {requests::PRS1, 'i', "CAB023 ", "60 W, 4 DOOR, 4 DRAWER FRONT, SINK BASE CAB 34.5 H, 25", ' ', "1", "EA",
     {121, 2560, 22500, 0, 25060}},
    {requests::PRS1, 's', "BLS *  ", "Building Inspection Service, Subcontract", '.', "", "", {0, 0, 0, 62500, 62500}},
    {requests::PRS2, 's', "BLS *  ", "Building Inspection Service, Subcontract", '.', "", "", {0, 0, 0, 62500, 62500}},
    {requests::PRS3, 'd', "2  **  ", "SITE WORK 2", ' ', "", "", {37619, 4120, 5020, 4659800, 4668940}},
};

TEST(PrintedReportRows, RepresentativeRowsAreAsGiven) {
  for (const RepresentativeRow& expected : kRepresentativeRows) {
    SCOPED_TRACE(std::string(expected.request.code) + " " + expected.columns1to7);
    const Lines lines = test::PrintedReport(expected.request);
    // Takes the first line that matches, so the kind and the seven columns together must pick out
    // the row that is meant.
    const auto row = std::find_if(lines.begin(), lines.end(), [&](const std::string& line) {
      return Kind(line) == expected.kind && line.starts_with(expected.columns1to7);
    });
    ASSERT_NE(row, lines.end());
    // Columns 8 to 61 hold 54 characters. A longer description here would make the unsigned
    // subtraction wrap around; that of BUI022 fills them exactly and leaves no room for the fill.
    EXPECT_EQ(Columns(*row, 8, 61), expected.description + std::string(54 - expected.description.size(), expected.fill));
    // The quantity is right-aligned in 8 columns, then come a blank and a two-letter unit: "
    // 1800 SF". A row without either must show 11 blanks.
    EXPECT_EQ(Columns(*row, 62, 72),
              std::string(8 - expected.quantity.size(), ' ') + expected.quantity + " " +
                  (expected.unit.empty() ? "  " : expected.unit));
    EXPECT_EQ(AmountsOf(*row), expected.figures);
  }
}

// The item codes of each group share the subdivision's code, in code order.
TEST(PrintedReportRows, BodiesAreInCodeOrder) {
  const Lines detail = test::PrintedReport(requests::PRS1);
  std::vector<std::size_t> groupSizes;
  std::vector<std::string> codes;
  std::size_t items = 0;
  for (const std::string& line : detail) {
    if (Kind(line) == 'i') {
      codes.push_back(line.substr(0, 6));
      ++items;
    } else if (Kind(line) == 's') {
      // The last `items` entries of codes are the group that this subtotal closes; the count then
      // starts again for the next.
      for (std::size_t i = codes.size() - items; i < codes.size(); ++i) EXPECT_EQ(codes[i].substr(0, 3), line.substr(0, 3));
      groupSizes.push_back(items);
      items = 0;
    }
  }
  EXPECT_EQ(groupSizes, (std::vector<std::size_t>{1, 1, 1, 4, 1, 7}));
  EXPECT_TRUE(std::is_sorted(codes.begin(), codes.end()));
  // Sorted with no equal neighbours means strictly rising, so no item is printed twice.
  EXPECT_EQ(std::adjacent_find(codes.begin(), codes.end()), codes.end());

  std::vector<std::string> subdivisions;
  for (const std::string& line : test::PrintedReport(requests::PRS2))
    if (Kind(line) == 's') subdivisions.push_back(line.substr(0, 3));
  EXPECT_EQ(subdivisions.size(), 16u);
  EXPECT_TRUE(std::is_sorted(subdivisions.begin(), subdivisions.end()));
  EXPECT_EQ(std::adjacent_find(subdivisions.begin(), subdivisions.end()), subdivisions.end());

  std::string divisionCodes;
  for (const std::string& line : test::PrintedReport(requests::PRS3)) {
    if (Kind(line) != 'd') continue;
    divisionCodes += line[0];
    const std::string name = Trimmed(Columns(line, 8, 72));
    // A division's code is a single character, with letters going on after 9: A is 10 and C is 12.
    // The name must end in the same number, as "SITE WORK 2" does for code 2.
    const int number = line[0] <= '9' ? line[0] - '0' : line[0] - 'A' + 10;
    EXPECT_EQ(name.substr(name.rfind(' ') + 1), std::to_string(number)) << name;
  }
  // Fixes the order and the set of divisions at once: ten of them, without 6 and 7.
  EXPECT_EQ(divisionCodes, "1234589ABC");
}

}  // namespace
}  // namespace kesp
