#include "common/canned_screen.h"

#include <cassert>

#include "common/chain_state.h"
#include "common/padded_text.h"
#include "toolkit/box_characters.h"
#include "toolkit/frame.h"

namespace kesp {
namespace {
constexpr int kHelpIndent = 2;  // help lines start two cells right of the window's text column
}  // namespace

ScreenImage MakeScreenImage(std::span<const TextAt> texts) {
  ScreenImage image;
  image.fill(std::string(kScreenColumns, ' '));
  for (const TextAt& t : texts) {
    assert(t.row >= 1 && t.row <= kImageRows && t.col >= 1 &&
           t.col - 1 + static_cast<int>(t.text.size()) <= kScreenColumns);
    if (t.row < 1 || t.row > kImageRows || t.col < 1) continue;
    std::string& row = image[static_cast<std::size_t>(t.row - 1)];
    row.replace(static_cast<std::size_t>(t.col - 1), t.text.size(), t.text);
    row.resize(kScreenColumns);
  }
  return image;
}

std::vector<std::string> HelpText(std::span<const std::string_view> lines, int textWidth) {
  std::vector<std::string> text;
  text.reserve(lines.size());
  for (const std::string_view line : lines) {
    text.push_back(Padded({kHelpIndent, line}, textWidth));
  }
  return text;
}

ScreenRegion HelpWindowRegion(int leftColumn, int textWidth, int lines) {
  return {22 - lines, leftColumn, 23, leftColumn + textWidth + 1};
}

void CannedScreens::ShowScreen(const ScreenImage& image) {
  screen_.console().Locate(1, 1);
  screen_.WriteLines(image, kImageRows, 1, kScreenColumns, scheme_.ScreenTextAttr);
}

void CannedScreens::DrawScreenFrame(bool withSeparator) {
  Console& console = screen_.console();
  SetNormalColours(console, colours_);
  FRAME(console, 1, kScreenColumns, 1, kScreenRows);
  if (withSeparator) {
    console.Locate(4, 2);
    console.Print(box::HorizontalRun(kScreenColumns - 2));
  }
}

int CannedScreens::WaitKey() {
  escapeFlag_ = screen_.console().WaitKey().IsChar(keys::kEsc) ? kTrue : kFalse;
  return escapeFlag_;
}

void CannedScreens::OpenTextWindow(ScreenRegion window, int textColumn, int textWidth,
                                   std::span<const std::string> text) {
  windows_(0, WINDOMGR::kOpen, window.top, window.left, window.bottom, window.right, scheme_.WindowFrameAttr);
  screen_.console().Locate(window.top + 1, textColumn);
  screen_.WriteLines(text, static_cast<int>(text.size()), 1, textWidth, scheme_.WindowTextAttr);
}

void CannedScreens::CloseWindow() { windows_(0, WINDOMGR::kClose, 0, 0, 0, 0, 0); }

void CannedScreens::RunHelpWindow(ScreenRegion window, int textWidth, std::span<const std::string> helpText) {
  for (;;) {
    OpenTextWindow(window, window.left + 1, textWidth, helpText);
    const int escape = WaitKey();
    CloseWindow();
    if (escape) return;
    WaitKey();
  }
}

}  // namespace kesp
