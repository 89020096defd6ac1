#pragma once
// The sample data of the estimate screens: the first page of the KPD
// Database's table of contents and the cost items of its Fans section, and
// the two sample estimates with their figures in whole hours and dollars.
#include <array>
#include <string_view>

#include "estimates/line_format.h"

namespace kesp::estimates {

// --- the KPD Database ---------------------------------------------------------

struct Section {
  std::string_view code, name;
};

// A cost item as the database holds it.
struct DatabaseItem {
  std::string_view code, description;
};

// The first page of the table of contents, in code order.
extern const std::array<Section, 16> kContents;

// The items of the Fans section; the list shows the first 52 characters of
// each description.
extern const std::array<DatabaseItem, 16> kFans;
inline constexpr std::string_view kFanUnit = "EA";

// --- the residential sample estimate ------------------------------------------

inline constexpr std::string_view kResidentialEstimate = "Ridge Road Lot#3";

struct TotalLine {
  std::string_view code, name;
  Figures figures;
};

// Its subdivision totals. The hours are the estimate's exact hours rounded,
// so they may differ from the sum of the rounded hours of the items.
extern const std::array<TotalLine, 10> kSubdivisions;

struct EstimateItem {
  std::string_view code, description;
  int quantity;
  std::string_view unit;
  Figures figures;
};

// Its cost items from the cabinets on, as far as the detail display's first
// page reaches: the page ends inside the caulking items.
extern const std::array<EstimateItem, 13> kItems;

// --- the commercial sample estimate -------------------------------------------

inline constexpr std::string_view kCommercialEstimate = "Administration Building";

struct DivisionTotal {
  char division;
  std::string_view name;
  int number;
  Figures figures;
};

extern const std::array<DivisionTotal, 9> kDivisions;

}  // namespace kesp::estimates
