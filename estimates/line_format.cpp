#include "estimates/line_format.h"

#include <cctype>

namespace kesp {
namespace {

std::string Capitals(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

// `text` cut to `width` characters or filled up with `fill`.
std::string Fit(std::string_view text, int width, char fill = ' ') {
  std::string fitted(text.substr(0, static_cast<std::size_t>(width)));
  fitted.resize(static_cast<std::size_t>(width), fill);
  return fitted;
}

// A whole number right-aligned in `width` characters.
std::string RightAligned(int value, int width) {
  const std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) >= width) return digits;
  return std::string(static_cast<std::size_t>(width) - digits.size(), ' ') + digits;
}

// Figure column widths; the first column starts in column 42.
constexpr int kHoursWidth = 8, kLabourWidth = 8, kMaterialWidth = 7, kOtherWidth = 7, kTotalWidth = 8;

}  // namespace

std::string ContentsEntry(std::string_view section, std::string_view name) {
  return "  " + std::string(section) + "   " + Fit(name, 56, '.');
}

std::string CostItemHeading(std::string_view section, std::string_view name) {
  return std::string(section) + " " + Fit(Capitals(name) + " ", 57, '.');
}

std::string CostItemRow(std::string_view code, std::string_view description, std::string_view unit) {
  return std::string(code) + "  " + Fit(description, 52) + " " + std::string(unit);
}

std::string FigureColumns(const Figures& f) {
  return RightAligned(f.hours, kHoursWidth) + RightAligned(f.labour, kLabourWidth) +
         RightAligned(f.material, kMaterialWidth) + RightAligned(f.other, kOtherWidth) +
         RightAligned(f.Total(), kTotalWidth);
}

std::string ItemLine(std::string_view code, std::string_view description, int quantity, std::string_view unit,
                     const Figures& figures) {
  return std::string(code) + " " + Fit(description, 25) + " " + RightAligned(quantity, 5) + " " + std::string(unit) +
         FigureColumns(figures);
}

std::string SubdivisionLine(std::string_view code, std::string_view name, const Figures& figures) {
  return std::string(code) + " *  " + Fit(name, 32, '.') + "  " + FigureColumns(figures);
}

std::string DivisionLine(char division, std::string_view name, int number, const Figures& figures) {
  return std::string(1, division) + "  **  " + Fit(std::string(name) + " " + std::to_string(number), 32) + "  " +
         FigureColumns(figures);
}

}  // namespace kesp
