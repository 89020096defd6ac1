#pragma once
// The framed screen every shell menu stands on: the heading with the company
// name and the menu title, the frame and the hot-key line.
#include <string_view>

#include "screen/console.h"
#include "toolkit/colours.h"

namespace kesp::shell {

// Rows 2 to 4, in the current colours: the company name without its blanks
// and the title as it is, each centred on column 40, and a double line.
void DrawMenuHeader(Console& console, std::string_view company, std::string_view title);

// The hot-key labels on row 25 in reverse video, over the frame's bottom line.
void DrawHotKeyLine(Console& console, const ConsoleColours& colours);

// Heading, frame and hot-key line; the console colours are the normal ones afterwards.
void DrawShellScreen(Console& console, const ConsoleColours& colours, std::string_view company,
                     std::string_view title);

// The prompt under the menus, in the current colours.
void WriteMenuPrompt(Console& console);

}  // namespace kesp::shell
