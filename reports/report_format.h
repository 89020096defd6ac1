#pragma once
// The formatting routines of the printed estimate reports: every line is
// built by placing texts at their print columns, and every amount row puts
// its five amounts so that their last digits fall in the amount columns.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "screen/line_builder.h"
#include "screen/text_at.h"

namespace kesp::reports {

inline constexpr int kReportWidth = 132;

// Money in cents; a percentage rate in hundredths of a percent (15.00 % is 1500).
using Cents = long long;

constexpr Cents ToCents(double value) { return static_cast<Cents>(value * 100 + (value < 0 ? -0.5 : 0.5)); }

// "250297.53": two decimals, no thousands separator.
std::string FormatAmount(Cents amount);

// The four figures of a cost row; the row's total is the sum of the three costs.
struct Amounts {
  constexpr Amounts() = default;
  constexpr Amounts(double labourHours, double labourCost, double materialCost, double otherCost)
      : hours(ToCents(labourHours)),
        labour(ToCents(labourCost)),
        material(ToCents(materialCost)),
        other(ToCents(otherCost)) {}

  constexpr Cents Total() const { return labour + material + other; }
  Amounts& operator+=(const Amounts& more);

  Cents hours = 0, labour = 0, material = 0, other = 0;
};

struct CostItem {
  std::string_view code;  // three letters (the subdivision), then three digits
  std::string_view description;
  int quantity;
  std::string_view unit;
  Amounts amounts;
};

// One row of each kind of the reports' bodies, each exactly the report width.
std::string CostItemRow(const CostItem& item);
std::string SubtotalRow(std::string_view subdivision, std::string_view name, const Amounts& amounts);
std::string DivisionRow(int division, std::string_view name, const Amounts& amounts);
std::string TotalRow(std::string_view marker, const Amounts& amounts);

// The nine heading lines from the layout parts, {line, column, text} each;
// lines 1 and 2 are padded to the report width and line 9 is a rule of dashes.
std::vector<std::string> HeadingBlock(std::initializer_list<std::span<const TextAt>> parts);

// The lines of the totals block: G&A, profit, an empty line, the estimate
// total and an empty line.
inline constexpr int kAdministrationLine = 1, kProfitLine = 2, kEstimateTotalLine = 4, kTotalsLines = 5;

// How a report lays out its totals block.
struct TotalsLayout {
  Cents administrationRate;  // general and administrative cost
  Cents profitRate;
  std::span<const TextAt> labels;  // {line, column, text}
  int lineWidth;  // the block's lines are padded to this width; 0 leaves them as they end
};

// The totals block. G&A is the base times its rate, profit the base plus G&A
// times its rate, each rounded to cents, and the estimate total their sum
// with the base.
std::vector<std::string> TotalsBlock(Cents base, const TotalsLayout& layout);

// The footer's lines from its {line, column, text} layout, each padded to the report width.
std::vector<std::string> FooterBlock(std::span<const TextAt> footer, int lineCount);

}  // namespace kesp::reports
