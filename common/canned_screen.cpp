/*
 * Turns text tables into fixed-size screen images and padded help lines, then shows them as whole
 * screens or in framed windows. OpenTextWindow and CloseWindow work as a pair through windows_,
 * and WaitKey leaves its latest answer in escapeFlag_.
 */
#include "common/canned_screen.h"

#include <cassert>

#include "common/chain_state.h"
#include "screen/box_characters.h"
#include "toolkit/frame.h"

namespace kesp {
namespace {
constexpr int kHelpIndent = 2;  // help lines start two cells right of the window's text column
}  // namespace

ScreenImage MakeScreenImage(const BlockBuilder& rows) {
  const std::vector<std::string> lines = rows.Lines();
  assert(lines.size() == kImageRows);
  ScreenImage image;
  for (std::size_t i = 0; i < image.size(); ++i) {
    // With asserts compiled out, a missing row comes out blank and a longer one is cut to
    // kScreenColumns.
    std::string row = i < lines.size() ? lines[i] : std::string();
    assert(row.size() <= kScreenColumns);  // the tables are written to fit
    row.resize(kScreenColumns, ' ');
    image[i] = std::move(row);
  }
  return image;
}

ScreenImage MakeScreenImage(std::span<const TextAt> texts) { return MakeScreenImage(BlockBuilder(kImageRows).Place(texts)); }

// With textWidth 10, the line ABC becomes two blanks, ABC and five blanks.
std::vector<std::string> HelpText(std::span<const std::string_view> lines, int textWidth) {
  std::vector<std::string> text;
  text.reserve(lines.size());
  for (const std::string_view line : lines) text.push_back(LineBuilder().At(1 + kHelpIndent, line).PaddedTo(textWidth).Text());
  return text;
}

// The bottom border stays on row 23 and the window grows upwards: ten lines put the top on row 12
// and leave rows 13 to 22 for text. The right border lies just beyond the textWidth columns.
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
  // Two cells shorter than the row, so that the frame's sides stay whole.
  if (withSeparator) PrintAt(console, {4, 2, box::HorizontalRun(kScreenColumns - 2)});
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
    // The window is closed here, and the next key, even Esc, opens it again; only Esc at the open
    // window ends the loop.
    WaitKey();
  }
}

}  // namespace kesp
