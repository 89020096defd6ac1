#pragma once
// The double-line frame drawn through the ordinary text output, in the
// current colours; the cursor is hidden afterwards.
#include "screen/text_screen.h"

namespace kesp {

// The frame on the region's outer cells; the inside is not touched.
void FRAME(Console& console, const ScreenRegion& region);

}  // namespace kesp
