#pragma once
// A text at its position: the unit in which every screen's and every
// printout's content is written, and the ordinary text output that puts it
// on the console.
#include <string_view>

#include "screen/console.h"

namespace kesp {

// A text whose first character stands at (row, column), both 1-based. In a
// block of printed lines the row is the number of the line.
struct TextAt {
  int row, column;
  std::string_view text;
};

// Places the cursor at the text's position and writes the text there in the
// current colours, followed by a line end when asked.
void PrintAt(Console& console, const TextAt& text, bool lineEnd = false);

}  // namespace kesp
