#pragma once
// The row layouts of the cost item scan and the estimate displays, each
// written once so that every row of a screen lines up by construction.
#include <string>
#include <string_view>

namespace kesp::estimates {

// Every row is laid out from column 1 of the screen.

// --- cost item scan --------------------------------------------------------

// "  FAN   Fans......": the section code in columns 3 to 5 and, from column 9,
// the name with its dot leader ending in column 64.
std::string ContentsEntry(std::string_view section, std::string_view name);

// "  FAN FANS ....": the code in columns 3 to 5, the name in capitals from
// column 7, a blank and dots to column 63.
std::string CostItemHeading(std::string_view section, std::string_view name);

// The code in columns 3 to 8, the description in columns 11 to 62 and the
// unit in 64 and 65.
std::string CostItemRow(std::string_view code, std::string_view description, std::string_view unit);

// --- estimate displays -------------------------------------------------------

// Whole hours and dollars of a display line; its total is the three costs.
struct Figures {
  int hours, labour, material, other;
  int Total() const { return labour + material + other; }
};

// The display lines. Each ends with the five figure columns, right-aligned
// in columns 42 to 49, 50 to 57, 58 to 64, 65 to 71 and 72 to 79.
std::string ItemLine(std::string_view code, std::string_view description, int quantity, std::string_view unit,
                     const Figures& figures);
std::string SubdivisionLine(std::string_view code, std::string_view name, const Figures& figures);
// The division name is given in capitals.
std::string DivisionLine(char division, std::string_view name, int number, const Figures& figures);

}  // namespace kesp::estimates
