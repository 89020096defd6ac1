#pragma once
// The fast screen operations every program carries. They work on the
// console's cell store directly: no cursor movement, no scrolling, no
// allocation. Arguments are 16-bit values, of which row counts, the box
// style, attributes and page numbers count only by their low byte; the console
// has one page, so page -1 (the active page) and page 0 are the same.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "screen/console.h"

namespace kesp {

struct ScreenRegion {
  int top, left, bottom, right;
};

inline constexpr int kKeepAttribute = 255;  // write characters only
inline constexpr int kActivePage = -1;      // the page shown (the console's only page)

// Display classes of DetectAdapter.
inline constexpr int kMonochromeAdapter = 1;
inline constexpr int kVgaColour = 7;

// The number of cells of a rectangle, each side taken modulo 256.
std::int16_t RegionCells(int top, int left, int bottom, int right);

class TextScreen {
 public:
  explicit TextScreen(Console& console) : console_(console) {}

  Console& console() { return console_; }

  void WriteLines(std::span<const std::string_view> lines, int rows, int start, int width, int attribute);
  void WriteLines(std::span<const std::string> lines, int rows, int start, int width, int attribute);
  void DrawBox(int top, int left, int bottom, int right, int style, int attribute, int page);
  void PaintRegion(int top, int left, int bottom, int right, int attribute, int page);
  void SaveRegion(int top, int left, int bottom, int right, std::span<Cell> buffer, int page);
  void RestoreRegion(int top, int left, int bottom, int right, std::span<const Cell> buffer, int page);
  void FlushKeyboard();
  int DetectAdapter();

  // The per-program display state that DetectAdapter settles once.
  struct DisplayState {
    int location = 0;  // non-zero once detected
    int pacing = 0;    // a terminal needs no paced stores
    int displayClass = 0;
  };
  const DisplayState& displayState() const { return state_; }

 private:
  void EnsureDetected();
  template <class Lines>
  void WriteBlock(const Lines& lines, int rows, int start, int width, int attribute);
  void WriteLine(int row, int col, std::string_view text, int start, int width, int attribute);
  void Store(int row, int col, std::uint8_t ch, int attribute);

  Console& console_;
  DisplayState state_;
};

}  // namespace kesp
