/*
 * Moves the cursor to a text's position and prints it there.
 */
#include "screen/text_at.h"

namespace kesp {

void PrintAt(Console& console, const TextAt& text, bool lineEnd) {
  console.Locate(text.row, text.column);
  console.Print(text.text, lineEnd);
}

}  // namespace kesp
