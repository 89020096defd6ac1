/*
 * Lays out help lines and shows a text window for the length of a scope, opening it through
 * WINDOMGR in the constructor and closing it in the destructor.
 */
#include "toolkit/text_window.h"

#include <exception>

#include "screen/line_builder.h"

namespace kesp {
namespace {
constexpr int kHelpIndent = 2;  // help text starts two cells right of the window's text column
}  // namespace

std::vector<std::string> HelpText(std::span<const std::string_view> text, int width) {
  std::vector<std::string> lines;
  lines.reserve(text.size());
  // With width 10, "Keys" becomes two blanks, the word and four blanks.
  for (const std::string_view line : text) lines.push_back(LineBuilder().At(1 + kHelpIndent, line).PaddedTo(width).Text());
  return lines;
}

ShownWindow::ShownWindow(WINDOMGR& windows, TextScreen& screen, const TextWindow& window, WindowColours colours)
    : windows_(windows), exceptionsAtOpen_(std::uncaught_exceptions()) {
  windows_.Open(window.frame, colours.frameAttribute);
  screen.console().Locate(window.frame.top + 1, window.textColumn);
  screen.WriteLines(window.lines, static_cast<int>(window.lines.size()), 1, window.textWidth, colours.textAttribute);
  screen.console().Announce(window.title);
}

ShownWindow::~ShownWindow() {
  // A higher count than at opening means an exception is unwinding this scope, so the window
  // stays.
  if (std::uncaught_exceptions() == exceptionsAtOpen_) windows_.Close();
}

}  // namespace kesp
