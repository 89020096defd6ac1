#include "toolkit/text_window.h"

#include "screen/line_builder.h"

namespace kesp {
namespace {
constexpr int kHelpIndent = 2;  // help text starts two cells right of the window's text column
}  // namespace

std::vector<std::string> HelpText(std::span<const std::string_view> text, int width) {
  std::vector<std::string> lines;
  lines.reserve(text.size());
  for (const std::string_view line : text) lines.push_back(LineBuilder().At(1 + kHelpIndent, line).PaddedTo(width).Text());
  return lines;
}

void OpenTextWindow(WINDOMGR& windows, TextScreen& screen, const TextWindow& window, int frameAttribute,
                    int textAttribute) {
  const ScreenRegion& r = window.frame;
  windows(0, WINDOMGR::kOpen, r.top, r.left, r.bottom, r.right, frameAttribute);
  screen.console().Locate(r.top + 1, window.textColumn);
  screen.WriteLines(window.lines, static_cast<int>(window.lines.size()), 1, window.textWidth, textAttribute);
}

void CloseTextWindow(WINDOMGR& windows) { windows(0, WINDOMGR::kClose, 0, 0, 0, 0, 0); }

}  // namespace kesp
