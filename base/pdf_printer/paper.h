#pragma once
// The papers a PDF printout can be set on, and where the 66 lines of 132
// columns stand on each. Sizes are in points (1/72 inch), measured from the
// bottom left corner as PDF measures them.
#include <span>
#include <string_view>

namespace kesp::pdf {

// A fanfold page: 66 lines of 132 columns, 6 lines and 10 characters an inch.
inline constexpr int kLinesPerPage = 66;
inline constexpr int kColumns = 132;
inline constexpr double kFullFontSize = 12;  // Courier 12 pt sets 10 characters an inch
inline constexpr double kFullCellWidth = 7.2;
inline constexpr double kFullLinePitch = 12;
inline constexpr double kTractorMarginWidth = 36;  // each punched margin of continuous paper

struct Paper {
  std::string_view name;
  double width, height;
  double marginX, marginY;  // the least space left beside and above the text
  bool tractorFeed;         // the punched margins of continuous paper
  bool greenBands;
};

// Where the text stands: the face and the line pitch scaled together, the
// left margin on a whole number of character cells.
struct TextGeometry {
  double scale;  // 1 on fanfold paper, less where the page is condensed to fit
  double left;   // of column 1
  double top;    // of line 1's cell
  double FontSize() const { return kFullFontSize * scale; }
  double CellWidth() const { return kFullCellWidth * scale; }
  double LinePitch() const { return kFullLinePitch * scale; }
};

std::span<const Paper> Papers();  // the default first
const Paper& DefaultPaper();

// The paper of that name in any case; nullptr for a name it does not know.
const Paper* PaperNamed(std::string_view name);

TextGeometry TextGeometryOn(const Paper& paper);

}  // namespace kesp::pdf
