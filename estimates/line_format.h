#pragma once
// The row layouts of the cost item scan and the estimate displays, each
// written once so that every row of a screen lines up by construction.
#include <string>
#include <string_view>

namespace kesp {

// --- cost item scan --------------------------------------------------------

// "  FAN   Fans......", for column 1 on: two blanks, the section code, three
// blanks and the name with its dot leader ending in column 64.
std::string ContentsEntry(std::string_view section, std::string_view name);

// "FAN FANS ....": the code, the name in capitals and dots to column 63,
// for column 3 on.
std::string CostItemHeading(std::string_view section, std::string_view name);

// The code, the description in columns 11 to 62 and the unit in 64 and 65,
// for column 3 on.
std::string CostItemRow(std::string_view code, std::string_view description, std::string_view unit);

// --- estimate displays -------------------------------------------------------

// Whole hours and dollars of a display line; its total is the three costs.
struct Figures {
  int hours, labour, material, other;
  int Total() const { return labour + material + other; }
};

// The five right-aligned figure columns, ending in columns 49, 57, 64, 71
// and 79, for column 42 on.
std::string FigureColumns(const Figures& figures);

// The display lines, from column 1.
std::string ItemLine(std::string_view code, std::string_view description, int quantity, std::string_view unit,
                     const Figures& figures);
std::string SubdivisionLine(std::string_view code, std::string_view name, const Figures& figures);
// The division name is given in capitals.
std::string DivisionLine(char division, std::string_view name, int number, const Figures& figures);

}  // namespace kesp
