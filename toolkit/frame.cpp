/*
 * Draws the four corners, then the sides row by row, then the top and bottom runs, and leaves the
 * cells inside untouched.
 */
#include "toolkit/frame.h"

#include <string>

#include "screen/box_characters.h"
#include "screen/text_at.h"

namespace kesp {

void FRAME(Console& console, int leftColumn, int rightColumn, int topRow, int bottomRow) {
  console.ShowCursor(false);
  const auto at = [&console](int row, int column, char glyph) {
    PrintAt(console, {row, column, std::string_view(&glyph, 1)});
  };
  at(topRow, leftColumn, box::kTopLeft);
  at(topRow, rightColumn, box::kTopRight);
  at(bottomRow, leftColumn, box::kBottomLeft);
  at(bottomRow, rightColumn, box::kBottomRight);
  for (int row = topRow + 1; row < bottomRow; ++row) {
    at(row, leftColumn, box::kVertical);
    at(row, rightColumn, box::kVertical);
  }
  // Only the cells between the corners: columns 10 and 20 give 9, printed from column 11.
  // Neighbouring columns give an empty run.
  const std::string run = box::HorizontalRun(rightColumn - leftColumn - 1);
  PrintAt(console, {topRow, leftColumn + 1, run});
  PrintAt(console, {bottomRow, leftColumn + 1, run});
}

}  // namespace kesp
