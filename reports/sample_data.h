#pragma once
// The sample estimates the printed reports show: heading texts, cost items,
// subdivision and division figures, the totals layouts and the footer.
#include <array>
#include <span>
#include <string_view>

#include "framework/canned_screen.h"
#include "reports/report_format.h"

namespace kesp::reports {

struct Subdivision {
  std::string_view code;  // the first three characters of its cost items
  std::string_view name;
  Amounts amounts;
};

struct Division {
  int number;  // 1 to 16
  std::string_view name;
  Amounts amounts;
};

// Heading lines as {line, column, text}: what all three reports share, the
// titles, the two sample estimates, and the detail report's item columns.
extern const std::span<const TextAt> kCommonHeading;
extern const std::span<const TextAt> kDetailTitle;
extern const std::span<const TextAt> kSubdivisionTitle;
extern const std::span<const TextAt> kDivisionTitle;
extern const std::span<const TextAt> kHouseEstimate;
extern const std::span<const TextAt> kCollegeEstimate;
extern const std::span<const TextAt> kItemColumnHeadings;

// The house estimate's cost items, in item-code order.
extern const std::array<CostItem, 15> kDetailItems;
// The house estimate's subdivisions, in code order.
extern const std::array<Subdivision, 16> kSubdivisions;
// The college building's divisions, in division order.
extern const std::array<Division, 10> kDivisions;

extern const TotalsLayout kHouseTotals;
extern const TotalsLayout kCollegeTotals;

// The footer as {line, column, text}, five lines.
extern const std::span<const TextAt> kFooter;
inline constexpr int kFooterLines = 5;

}  // namespace kesp::reports
