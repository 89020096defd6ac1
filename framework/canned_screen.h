#pragma once
// The canned screens of the demonstration programs: a whole prepared screen
// written at once, framed, and explained by a help window that the user can
// dismiss and call back.
#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/console_colours.h"
#include "base/control_file.h"
#include "screen/line_builder.h"
#include "screen/text_at.h"
#include "screen/text_screen.h"
#include "toolkit/text_window.h"
#include "toolkit/windomgr.h"

namespace kesp {

inline constexpr int kImageRows = 24;

// Rows 1 to 24 of a screen (element 0 is row 1), each padded to 80 cells.
using ScreenImage = std::array<std::string, kImageRows>;

// A screen built from texts at their positions; everything else is blank.
ScreenImage MakeScreenImage(const BlockBuilder& rows);
ScreenImage MakeScreenImage(std::span<const TextAt> texts);
inline ScreenImage MakeScreenImage(std::initializer_list<TextAt> texts) {
  return MakeScreenImage(std::span<const TextAt>(texts.begin(), texts.size()));
}

// The report title screen that both printing programs show before they
// print: the report heading, the printer hint, and `prompt` on row 24.
ScreenImage ReportTitleImage(std::string_view prompt);

// A help window whose help text fills its inside exactly: bottom row 23, top
// row 22 minus the number of lines, right column left + text width + 1.
TextWindow HelpWindowAt(int leftColumn, int textWidth, std::span<const std::string_view> text);
inline TextWindow HelpWindowAt(int leftColumn, int textWidth, std::initializer_list<std::string_view> text) {
  return HelpWindowAt(leftColumn, textWidth, std::span<const std::string_view>(text.begin(), text.size()));
}

class CannedScreens {
 public:
  CannedScreens(TextScreen& screen, WINDOMGR& windows, const ColourScheme& scheme, const ConsoleColours& colours)
      : screen_(screen), windows_(windows), scheme_(scheme), colours_(colours) {}

  void ShowScreen(const ScreenImage& image);
  // The frame, and with the separator under the heading rows the title on row
  // 3 told to a screen reader.
  void DrawScreenFrame(bool withSeparator);
  // Waits for a key and returns the escape flag: true when it was Esc. A
  // click is Return, a right click Esc (WaitAnyKey).
  bool WaitKey();
  // The window, its frame in WindowFrameAttr and its lines in
  // WindowTextAttr, until the scope that holds it ends.
  ShownWindow ShowWindow(const TextWindow& window);

  // Help window shown: Esc ends the screen, any other key removes the window;
  // window removed: any key brings it back.
  void RunHelpWindow(const TextWindow& window);

 private:
  TextScreen& screen_;
  WINDOMGR& windows_;
  const ColourScheme& scheme_;
  const ConsoleColours& colours_;
};

}  // namespace kesp
