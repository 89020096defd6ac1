/*
 * Turns prepared texts into full screen images and puts them, their frame and their help windows
 * on the console. The image comes first, then the frame, which is drawn over it and reads the
 * title back from its cells, and last the help window, which keeps control until Esc is pressed
 * while it is open.
 */
#include "framework/canned_screen.h"

#include <cassert>

#include "screen/box_characters.h"
#include "toolkit/frame.h"
#include "toolkit/waits.h"

namespace kesp {
namespace {
constexpr int kTitleRow = 3;
}  // namespace

ScreenImage MakeScreenImage(const BlockBuilder& rows) {
  const std::vector<std::string> lines = rows.Lines();
  assert(lines.size() == kImageRows);
  ScreenImage image;
  // Without asserts a missing row becomes blank and an overlong one is cut at the screen width, so
  // each element is still one full row.
  for (std::size_t i = 0; i < image.size(); ++i) {
    std::string row = i < lines.size() ? lines[i] : std::string();
    assert(row.size() <= kScreenColumns);  // the tables are written to fit
    row.resize(kScreenColumns, ' ');
    image[i] = std::move(row);
  }
  return image;
}

ScreenImage MakeScreenImage(std::span<const TextAt> texts) {
  return MakeScreenImage(BlockBuilder(kImageRows).Place(texts));
}

ScreenImage ReportTitleImage(std::string_view prompt) {
  return MakeScreenImage({
      {2, 30, "Your Company Name Here"},
      {3, 35, "Report Title"},
      {10, 6, "Reports require a wide carriage printer or a small carriage printer"},
      {11, 6, "which can print in condensed print.  If you have a small carriage"},
      {12, 6, "printer, set it into condensed print before running this report."},
      {24, 3, prompt},
  });
}

TextWindow HelpWindowAt(int leftColumn, int textWidth, std::span<const std::string_view> text) {
  const int lines = static_cast<int>(text.size());
  // Five lines give a frame from row 17 to row 23, with rows 18 to 22 inside it.
  const ScreenRegion frame{22 - lines, leftColumn, 23, leftColumn + textWidth + 1};
  return {frame, leftColumn + 1, textWidth, HelpText(text, textWidth)};
}

void CannedScreens::ShowScreen(const ScreenImage& image) {
  screen_.console().Locate(1, 1);
  screen_.WriteLines(image, kImageRows, 1, kScreenColumns, scheme_.ScreenTextAttr);
}

void CannedScreens::DrawScreenFrame(bool withSeparator) {
  Console& console = screen_.console();
  SetNormalColours(console, colours_);
  FRAME(console, kWholeScreen);
  if (!withSeparator) return;
  PrintAt(console, {4, 2, box::HorizontalRun(kScreenColumns - 2)});
  // Above the separator stand the company name and, on row 3, the screen's title.
  std::string title;
  // Read from the console, so the picture must already be shown; the first and last columns are
  // left out because the frame stands there.
  for (int column = 2; column < kScreenColumns; ++column) title += static_cast<char>(CellChar(console.At(kTitleRow, column)));
  console.Announce(title);
}

bool CannedScreens::WaitKey() { return WaitAnyKey(screen_.console()).IsChar(keys::kEsc); }

ShownWindow CannedScreens::ShowWindow(const TextWindow& window) {
  return ShownWindow(windows_, screen_, window, {scheme_.WindowFrameAttr, scheme_.WindowTextAttr});
}

void CannedScreens::RunHelpWindow(const TextWindow& window) {
  for (;;) {
    {
      const ShownWindow shown = ShowWindow(window);
      if (WaitKey()) return;
    }
    // The result is ignored: once the window is gone, Esc brings it back like any other key.
    WaitKey();
  }
}

}  // namespace kesp
