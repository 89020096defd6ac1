#pragma once
// A framed pop-up window holding lines of text: the help windows, the
// explanation and print windows, and the boxes of entries that the shell and
// the tutorial write before their menus take them over.
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "screen/text_screen.h"
#include "toolkit/windomgr.h"

namespace kesp {

struct TextWindow {
  ScreenRegion frame;  // the window's rectangle, its frame included
  int textColumn;      // where the lines start, from the row below the frame's top
  int textWidth;       // the cells written of every line; a shorter line is blank-filled
  std::vector<std::string> lines;
};

// Lines of help text as the windows show them: two blanks, the text, blanks
// up to `width`; "" gives a blank row.
std::vector<std::string> HelpText(std::span<const std::string_view> text, int width);
inline std::vector<std::string> HelpText(std::initializer_list<std::string_view> text, int width) {
  return HelpText(std::span<const std::string_view>(text.begin(), text.size()), width);
}

// Opens the window as the next WINDOMGR level, framed in `frameAttribute`
// (0: no frame), and writes its lines in `textAttribute`.
void OpenTextWindow(WINDOMGR& windows, TextScreen& screen, const TextWindow& window, int frameAttribute,
                    int textAttribute);

// Closes the top window: what it covered comes back.
void CloseTextWindow(WINDOMGR& windows);

}  // namespace kesp
