#pragma once
// The console in a web page: the page's script draws the cells as text in the
// PC's colours and turns the page's keyboard events into PC keys and its taps
// and clicks into pointer events on the cells; the C++ side hands it the
// cells and awaits its keys and pointer events (compiled with Emscripten).
#include <memory>

#include "screen/backend.h"

namespace kesp {

// The page's back end; `monochrome` is the page's monochrome display.
std::unique_ptr<TerminalBackend> OpenPage(bool monochrome);

}  // namespace kesp
