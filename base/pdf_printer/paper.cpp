#include "base/pdf_printer/paper.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "base/pdf_printer/any_case.h"

namespace kesp::pdf {
namespace {

// Continuous paper keeps its text between the half-inch tractor margins and
// fills the 11 inches from top to bottom; a cut sheet in landscape keeps
// about 0.4 inch clear all round.
constexpr double kSheetMargin = 28.8;
constexpr double kScaleSteps = 4 * kFullFontSize;

constexpr Paper kPapers[] = {
    {"greenbar", 1071, 792, kTractorMarginWidth, 0, true, true},  // 14 7/8 x 11 in
    {"fanfold", 1071, 792, kTractorMarginWidth, 0, true, false},
    {"a4", 841.89, 595.28, kSheetMargin, kSheetMargin, false, false},  // 297 x 210 mm
    {"letter", 792, 612, kSheetMargin, kSheetMargin, false, false},    // 11 x 8 1/2 in
};

}  // namespace

std::span<const Paper> Papers() { return kPapers; }
const Paper& DefaultPaper() { return kPapers[0]; }

const Paper* PaperNamed(std::string_view name) {
  const auto paper = std::ranges::find_if(kPapers, [&](const Paper& p) { return SameInAnyCase(p.name, name); });
  return paper == std::end(kPapers) ? nullptr : paper;
}

TextGeometry TextGeometryOn(const Paper& paper) {
  const double fullWidth = kColumns * kFullCellWidth;
  const double fullHeight = kLinesPerPage * kFullLinePitch;
  const double fit = std::min({1.0, (paper.width - 2 * paper.marginX) / fullWidth,
                               (paper.height - 2 * paper.marginY) / fullHeight});
  // The face in whole quarter points and the first line on a whole point:
  // every baseline then stands on an exact binary fraction, so a reader that
  // measures the distance between lines finds whole multiples of the pitch.
  const double scale = std::floor(fit * kScaleSteps) / kScaleSteps;
  const double cell = kFullCellWidth * scale;
  // Centred, then moved to the nearest cell boundary so that a reader laying
  // the text on the character grid finds every column where it was printed.
  const double left = std::round((paper.width - fullWidth * scale) / 2 / cell) * cell;
  const double top = std::round(paper.height - (paper.height - fullHeight * scale) / 2);
  return {scale, left, top};
}

}  // namespace kesp::pdf
