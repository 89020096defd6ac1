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
  std::string title = {};  // told to a screen reader when the window opens; empty: none
};

// Lines of help text as the windows show them: two blanks, the text, blanks
// up to `width`; "" gives a blank row.
std::vector<std::string> HelpText(std::span<const std::string_view> text, int width);
inline std::vector<std::string> HelpText(std::initializer_list<std::string_view> text, int width) {
  return HelpText(std::span<const std::string_view>(text.begin(), text.size()), width);
}

// The colours of a window: its frame (WINDOMGR::kNoFrame: none) and its lines.
struct WindowColours {
  int frameAttribute;
  int textAttribute;
};

// A text window shown for the length of a scope: opened as the next WINDOMGR
// level when it is made, its lines written, and closed (what it covered comes
// back) when the scope ends normally. A hand-over or a failure that leaves
// the scope leaves the window on the screen, as the screen is handed on as
// it stands.
class ShownWindow {
 public:
  ShownWindow(WINDOMGR& windows, TextScreen& screen, const TextWindow& window, WindowColours colours);
  ~ShownWindow();
  ShownWindow(const ShownWindow&) = delete;
  ShownWindow& operator=(const ShownWindow&) = delete;

 private:
  WINDOMGR& windows_;
  int exceptionsAtOpen_;
};

}  // namespace kesp
