/*
 * Builds three estimate reports as vectors of text lines from the tables in the sample data. Each
 * builder starts with a heading block, appends its body rows while summing their amounts, and
 * passes that sum to Close, which ends all three alike. SampleReportLines picks the builder;
 * nothing is kept between calls, so the lines are built afresh each time.
 */
#include "reports/sample_reports.h"

#include <algorithm>

#include "reports/sample_data.h"

namespace kesp::reports {
namespace {

// A code that is not in the table gives an empty name, so the subtotal row is still printed.
std::string_view SubdivisionName(std::string_view code) {
  const auto found = std::find_if(kSubdivisions.begin(), kSubdivisions.end(),
                                  [code](const Subdivision& s) { return s.code == code; });
  return found == kSubdivisions.end() ? std::string_view() : found->name;
}

void Append(std::vector<std::string>& lines, const std::vector<std::string>& more) {
  lines.insert(lines.end(), more.begin(), more.end());
}

// The total row, an empty line, the totals block and the footer.
void Close(std::vector<std::string>& lines, std::string_view totalMarker, const Amounts& body,
           const TotalsLayout& totals) {
  lines.push_back(TotalRow(totalMarker, body));
  lines.emplace_back();
  Append(lines, TotalsBlock(body.Total(), totals));
  Append(lines, FooterBlock(kFooter, kFooterLines));
}

// Each subdivision's cost items, its subtotal and an empty line.
std::vector<std::string> DetailReport() {
  std::vector<std::string> lines = HeadingBlock({kCommonHeading, kDetailTitle, kHouseEstimate, kItemColumnHeadings});
  Amounts body;
  // The outer loop has no step of its own: the inner loop moves the item on, at least once,
  // because the first item matches its own prefix. Groups are runs of neighbouring items, so the
  // table must keep a subdivision's items together; CAB001, DOR001, CAB002 would print two CAB
  // subtotals.
  for (auto item = kDetailItems.begin(); item != kDetailItems.end();) {
    const std::string_view subdivision = item->code.substr(0, 3);
    Amounts subtotal;
    for (; item != kDetailItems.end() && item->code.substr(0, 3) == subdivision; ++item) {
      lines.push_back(CostItemRow(*item));
      subtotal += item->amounts;
    }
    lines.push_back(SubtotalRow(subdivision, SubdivisionName(subdivision), subtotal));
    lines.emplace_back();
    body += subtotal;
  }
  lines.emplace_back();
  Close(lines, "***", body, kHouseTotals);
  return lines;
}

// Each row of the table followed by an empty line; returns the rows' sum.
template <class Row, std::size_t Count, class Format>
Amounts AppendSpaced(std::vector<std::string>& lines, const std::array<Row, Count>& rows, Format format) {
  Amounts sum;
  for (const Row& row : rows) {
    lines.push_back(format(row));
    lines.emplace_back();
    sum += row.amounts;
  }
  return sum;
}

std::vector<std::string> SubdivisionReport() {
  std::vector<std::string> lines = HeadingBlock({kCommonHeading, kSubdivisionTitle, kHouseEstimate});
  // The sum comes from the subdivision table's own amounts, not from the detail items, so the two
  // tables must agree for both house reports to show the same total.
  const Amounts body = AppendSpaced(lines, kSubdivisions, [](const Subdivision& subdivision) {
    return SubtotalRow(subdivision.code, subdivision.name, subdivision.amounts);
  });
  Close(lines, "****", body, kHouseTotals);
  return lines;
}

std::vector<std::string> DivisionReport() {
  std::vector<std::string> lines = HeadingBlock({kCommonHeading, kDivisionTitle, kCollegeEstimate});
  const Amounts body = AppendSpaced(lines, kDivisions, [](const Division& division) {
    return DivisionRow(division.number, division.name, division.amounts);
  });
  lines.emplace_back();
  Close(lines, "***", body, kCollegeTotals);
  return lines;
}

}  // namespace

std::vector<std::string> SampleReportLines(Report report) {
  switch (report) {
    case Report::Detail:
      return DetailReport();
    case Report::Subdivision:
      return SubdivisionReport();
    case Report::Division:
      return DivisionReport();
  }
  // Reached only by a value outside the three enumerators.
  return {};
}

}  // namespace kesp::reports
