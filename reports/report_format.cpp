#include "reports/report_format.h"

namespace kesp::reports {
namespace {

// Where the last digit of each amount of a cost row goes: labour hours,
// labour cost, material cost, other cost, total. Column 132 stays blank.
constexpr int kHoursEnd = 83;
constexpr int kLabourEnd = 95;
constexpr int kMaterialEnd = 106;
constexpr int kOtherEnd = 118;
constexpr int kTotalEnd = 131;

// Columns 8 to 61 of a body row: a cost item's cut-off description, or a
// subdivision's name with its dot leader.
constexpr int kDescriptionColumn = 8;
constexpr int kDescriptionEnd = 61;
constexpr int kDescriptionLength = kDescriptionEnd - kDescriptionColumn + 1;
constexpr int kQuantityEnd = 69;
constexpr int kUnitColumn = 71;

// A rate and an amount of the totals block.
constexpr int kRateEnd = 83;
constexpr int kPercentColumn = 85;
constexpr int kTotalsAmountEnd = 118;

std::string AmountRow(LineBuilder& line, const Amounts& amounts) {
  line.EndingAt(kHoursEnd, FormatAmount(amounts.hours))
      .EndingAt(kLabourEnd, FormatAmount(amounts.labour))
      .EndingAt(kMaterialEnd, FormatAmount(amounts.material))
      .EndingAt(kOtherEnd, FormatAmount(amounts.other))
      .EndingAt(kTotalEnd, FormatAmount(amounts.Total()))
      .PaddedTo(kReportWidth);
  return line.Text();
}

// The division's one-character code: "1" to "9", then "A" for 10, "B" for 11...
char DivisionCode(int division) {
  return static_cast<char>(division < 10 ? '0' + division : 'A' + (division - 10));
}

// Rounded to cents, halves away from zero.
Cents PercentOf(Cents amount, Cents rate) { return (amount * rate + 5000) / 10000; }

}  // namespace

std::string FormatAmount(Cents amount) { return FixedPoint(amount, 2); }

Amounts& Amounts::operator+=(const Amounts& more) {
  hours += more.hours;
  labour += more.labour;
  material += more.material;
  other += more.other;
  return *this;
}

std::string CostItemRow(const CostItem& item) {
  LineBuilder line;
  line.At(1, item.code)
      .At(kDescriptionColumn, Fitted(item.description, kDescriptionLength))
      .EndingAt(kQuantityEnd, std::to_string(item.quantity))
      .At(kUnitColumn, item.unit);
  return AmountRow(line, item.amounts);
}

std::string SubtotalRow(std::string_view subdivision, std::string_view name, const Amounts& amounts) {
  LineBuilder line;
  line.At(1, subdivision).At(5, "*").At(kDescriptionColumn, Fitted(name, kDescriptionLength, '.'));
  return AmountRow(line, amounts);
}

std::string DivisionRow(int division, std::string_view name, const Amounts& amounts) {
  LineBuilder line;
  line.At(1, std::string(1, DivisionCode(division)))
      .At(4, "**")
      .At(kDescriptionColumn, std::string(name) + " " + std::to_string(division));
  return AmountRow(line, amounts);
}

std::string TotalRow(std::string_view marker, const Amounts& amounts) {
  LineBuilder line;
  line.At(1, marker).At(kDescriptionColumn, "TOTAL WITHOUT G&A AND PROFIT");
  return AmountRow(line, amounts);
}

std::vector<std::string> HeadingBlock(std::initializer_list<std::span<const TextAt>> parts) {
  constexpr int kHeadingLines = 9;
  BlockBuilder heading(kHeadingLines);
  for (const std::span<const TextAt> part : parts) heading.Place(part);
  heading.Line(1).PaddedTo(kReportWidth);  // the date and page line
  heading.Line(2).PaddedTo(kReportWidth);  // the time and title line
  heading.Line(kHeadingLines).At(1, std::string(kReportWidth, '-'));
  return heading.Lines();
}

std::vector<std::string> TotalsBlock(Cents base, const TotalsLayout& layout) {
  const Cents administration = PercentOf(base, layout.administrationRate);
  const Cents profit = PercentOf(base + administration, layout.profitRate);
  BlockBuilder totals(kTotalsLines);
  totals.Place(layout.labels);
  for (const auto& [line, rate] : {std::pair{kAdministrationLine, layout.administrationRate},
                                    std::pair{kProfitLine, layout.profitRate}})
    totals.Line(line).EndingAt(kRateEnd, FormatAmount(rate)).At(kPercentColumn, "%");
  totals.Line(kAdministrationLine).EndingAt(kTotalsAmountEnd, FormatAmount(administration));
  totals.Line(kProfitLine).EndingAt(kTotalsAmountEnd, FormatAmount(profit));
  totals.Line(kEstimateTotalLine).EndingAt(kTotalsAmountEnd, FormatAmount(base + administration + profit));
  for (int line = 1; line <= kTotalsLines; ++line) totals.Line(line).PaddedTo(layout.lineWidth);
  return totals.Lines();
}

std::vector<std::string> FooterBlock(std::span<const TextAt> footer, int lineCount) {
  BlockBuilder lines(lineCount);
  lines.Place(footer);
  for (int line = 1; line <= lineCount; ++line) lines.Line(line).PaddedTo(kReportWidth);
  return lines.Lines();
}

}  // namespace kesp::reports
