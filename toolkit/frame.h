#pragma once
// The double-line frame drawn through the ordinary text output, in the
// current colours; the cursor is hidden afterwards.
#include "screen/console.h"

namespace kesp {

// Note the order: both columns, then both rows.
void FRAME(Console& console, int leftColumn, int rightColumn, int topRow, int bottomRow);

}  // namespace kesp
