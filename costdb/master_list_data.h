#pragma once
// The sample cost items of the KPD database and the fixed parts of the cost
// item master list: its headings and where each field goes, on the screen
// page (80 columns, two rows per item) and on paper (132 columns, one line).
#include <cstdint>
#include <span>
#include <string_view>

#include "framework/canned_screen.h"

namespace kesp::costdb {

struct CostSection {
  std::string_view code;  // the first three characters of its items' codes
  std::string_view name;
};

struct CostItem {
  std::string_view code;         // section code and three digits
  std::string_view description;  // up to 60 characters
  std::string_view unit;         // unit of measure, two letters
  std::int64_t hours;            // labor hours per unit, in ten-thousandths
  std::int64_t rate;             // labor rate per hour, in cents
  std::int64_t labor;            // labor cost per unit, in cents
  std::int64_t material;         // material cost per unit, in cents
  std::int64_t other;            // other cost per unit, in cents
};

std::span<const CostSection> CostSections();

// Every item of the printed list, in code order.
std::span<const CostItem> CostItems();

// The screen page holds the first items of the list: APP001 to ARC004.
inline constexpr int kScreenPageItems = 6;

// Where a section header goes: a dot leader, the code and " -", the name,
// and dots after the name through a fixed column.
struct SectionHeaderColumns {
  int leader, leaderLength, code, name, dotsThrough;
};

// Where the fields of a cost item go: first columns of the texts, last
// columns of the figures, and how many decimals the material cost shows.
struct ItemColumns {
  int code, description, descriptionLength, unit;
  int hoursEnd, rateEnd, laborEnd, materialEnd, otherEnd;
  int materialDecimals;
};

// --- the screen page --------------------------------------------------------
inline constexpr int kScreenRuleRow = 5;      // 80 hyphens
inline constexpr int kScreenFirstListRow = 7;
inline constexpr SectionHeaderColumns kScreenSectionHeader{1, 6, 7, 18, 70};
// The labor cost goes on the item's second row, under the description's
// characters 31 to 60.
inline constexpr ItemColumns kScreenItem{1, 8, 30, 41, 50, 59, 59, 69, 78, 3};
std::span<const TextAt> ScreenListHeadings();  // rows 1 to 4

// --- the printed list -------------------------------------------------------
inline constexpr int kPrintWidth = 132;
inline constexpr int kPrintedHeadingLines = 6;
inline constexpr int kPrintedRuleLine = 6;    // 132 hyphens
inline constexpr SectionHeaderColumns kPrintedSectionHeader{2, 3, 5, 17, 70};
inline constexpr ItemColumns kPrintedItem{1, 8, 60, 71, 83, 95, 106, 118, 131, 2};
std::span<const TextAt> PrintedListHeadings();  // lines 1 to 5; line 3 is empty

}  // namespace kesp::costdb
