#include "toolkit/frame.h"

#include <string>

#include "toolkit/box_characters.h"

namespace kesp {

void FRAME(Console& console, int leftColumn, int rightColumn, int topRow, int bottomRow) {
  console.ShowCursor(false);
  const auto at = [&console](int row, int col, std::string_view text) {
    console.Locate(row, col);
    console.Print(text);
  };
  at(topRow, leftColumn, box::kTopLeft);
  at(topRow, rightColumn, box::kTopRight);
  at(bottomRow, leftColumn, box::kBottomLeft);
  at(bottomRow, rightColumn, box::kBottomRight);
  for (int row = topRow + 1; row < bottomRow; ++row) {
    at(row, leftColumn, box::kVertical);
    at(row, rightColumn, box::kVertical);
  }
  const std::string run = box::HorizontalRun(rightColumn - leftColumn - 1);
  at(topRow, leftColumn + 1, run);
  at(bottomRow, leftColumn + 1, run);
}

}  // namespace kesp
