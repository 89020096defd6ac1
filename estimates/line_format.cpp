#include "estimates/line_format.h"

#include <cctype>

#include "screen/line_builder.h"

namespace kesp::estimates {
namespace {

std::string Capitals(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

// A column range of a screen row, first and last column.
struct Columns {
  int first, last;
  constexpr int Width() const { return last - first + 1; }
};

// The table of contents entry: the code, and the name with its dot leader.
constexpr int kContentsCode = 3;
constexpr Columns kContentsName{9, 64};

// The cost item list: the heading's code and name with its dot leader, and an
// item's code, description and unit.
constexpr int kHeadingCode = 3;
constexpr Columns kHeadingName{7, 63};
constexpr int kItemCode = 3;
constexpr Columns kItemDescription{11, 62};
constexpr int kItemUnit = 64;

// The display lines: the item line's fields, the total lines' code, marker
// and name, and the five figure columns they share.
constexpr int kLineCode = 1;
constexpr Columns kLineDescription{8, 32};
constexpr Columns kLineQuantity{34, 38};
constexpr int kLineUnit = 40;
constexpr int kSubdivisionMarker = 5;
constexpr int kDivisionMarker = 4;
constexpr Columns kTotalName{8, 39};
constexpr Columns kHours{42, 49}, kLabour{50, 57}, kMaterial{58, 64}, kOther{65, 71}, kTotal{72, 79};

// A whole number right-aligned in its columns.
LineBuilder& Figure(LineBuilder& line, Columns columns, int value) {
  return line.At(columns.first, RightAligned(value, columns.Width()));
}

std::string WithFigures(LineBuilder& line, const Figures& f) {
  Figure(line, kHours, f.hours);
  Figure(line, kLabour, f.labour);
  Figure(line, kMaterial, f.material);
  Figure(line, kOther, f.other);
  Figure(line, kTotal, f.Total());
  return line.Text();
}

}  // namespace

std::string ContentsEntry(std::string_view section, std::string_view name) {
  return LineBuilder().At(kContentsCode, section).At(kContentsName.first, Fitted(name, kContentsName.Width(), '.')).Text();
}

std::string CostItemHeading(std::string_view section, std::string_view name) {
  return LineBuilder()
      .At(kHeadingCode, section)
      .At(kHeadingName.first, Fitted(Capitals(name) + " ", kHeadingName.Width(), '.'))
      .Text();
}

std::string CostItemRow(std::string_view code, std::string_view description, std::string_view unit) {
  return LineBuilder()
      .At(kItemCode, code)
      .At(kItemDescription.first, Fitted(description, kItemDescription.Width()))
      .At(kItemUnit, unit)
      .Text();
}

std::string ItemLine(std::string_view code, std::string_view description, int quantity, std::string_view unit,
                     const Figures& figures) {
  LineBuilder line;
  line.At(kLineCode, code).At(kLineDescription.first, Fitted(description, kLineDescription.Width())).At(kLineUnit, unit);
  Figure(line, kLineQuantity, quantity);
  return WithFigures(line, figures);
}

std::string SubdivisionLine(std::string_view code, std::string_view name, const Figures& figures) {
  LineBuilder line;
  line.At(kLineCode, code).At(kSubdivisionMarker, "*").At(kTotalName.first, Fitted(name, kTotalName.Width(), '.'));
  return WithFigures(line, figures);
}

std::string DivisionLine(char division, std::string_view name, int number, const Figures& figures) {
  LineBuilder line;
  line.At(kLineCode, std::string(1, division))
      .At(kDivisionMarker, "**")
      .At(kTotalName.first, Fitted(std::string(name) + " " + std::to_string(number), kTotalName.Width()));
  return WithFigures(line, figures);
}

}  // namespace kesp::estimates
