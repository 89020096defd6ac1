/*
 * Draws a double-line frame cell by cell through the console: corners first, then the sides, then
 * the top and bottom runs between the corners.
 */
#include "toolkit/frame.h"

#include <string>

#include "screen/box_characters.h"
#include "screen/text_at.h"

namespace kesp {

void FRAME(Console& console, const ScreenRegion& region) {
  const auto [top, left, bottom, right] = region;
  console.ShowCursor(false);
  const auto at = [&console](int row, int column, char glyph) {
    PrintAt(console, {row, column, std::string_view(&glyph, 1)});
  };
  at(top, left, box::kTopLeft);
  at(top, right, box::kTopRight);
  at(bottom, left, box::kBottomLeft);
  at(bottom, right, box::kBottomRight);
  for (int row = top + 1; row < bottom; ++row) {
    at(row, left, box::kVertical);
    at(row, right, box::kVertical);
  }
  // The run leaves out both corners: columns 21 and 56 give 56 - 21 - 1 = 34 cells.
  const std::string run = box::HorizontalRun(right - left - 1);
  PrintAt(console, {top, left + 1, run});
  PrintAt(console, {bottom, left + 1, run});
}

}  // namespace kesp
