#pragma once
// The fast screen operations every program carries. They work on the
// console's cell store directly: no cursor movement, no scrolling, no
// allocation. Row counts, the sides of a region and attributes count only by
// their low byte. The console has one page, the one shown, and every
// operation works on it.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "screen/console.h"

namespace kesp {

// A rectangle of cells, 1-based and inclusive.
struct ScreenRegion {
  int top, left, bottom, right;
};

inline constexpr ScreenRegion kWholeScreen{1, 1, kScreenRows, kScreenColumns};

inline constexpr int kKeepAttribute = 255;  // write characters only

// The characters DrawBox outlines with. Any other value draws that character
// in all six places.
enum class BoxStyle : std::uint8_t {
  Single = 1,            // ─ │ ┌ ┐ └ ┘
  Double = 2,            // ═ ║ ╔ ╗ ╚ ╝
  DoubleHorizontal = 3,  // ═ │ ╒ ╕ ╘ ╛
  DoubleVertical = 4,    // ─ ║ ╓ ╖ ╙ ╜
};

// Display classes of DetectAdapter.
inline constexpr int kMonochromeAdapter = 1;
inline constexpr int kVgaColour = 7;

// The number of cells of a rectangle, each side taken modulo 256.
std::int16_t RegionCells(const ScreenRegion& region);

class TextScreen {
 public:
  explicit TextScreen(Console& console) : console_(console) {}

  Console& console() { return console_; }

  void WriteLines(std::span<const std::string_view> lines, int rows, int start, int width, int attribute);
  void WriteLines(std::span<const std::string> lines, int rows, int start, int width, int attribute);
  // The outline of the region; the inside is not touched.
  void DrawBox(const ScreenRegion& region, BoxStyle style, int attribute);
  // Blanks every cell of the region.
  void PaintRegion(const ScreenRegion& region, int attribute);
  // The cells of the region row by row, to and from a buffer of at least
  // RegionCells; restoring into a region of the same size elsewhere moves them.
  void SaveRegion(const ScreenRegion& region, std::span<Cell> buffer);
  void RestoreRegion(const ScreenRegion& region, std::span<const Cell> buffer);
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
