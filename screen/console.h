#pragma once
// The console: what the PC's display and keyboard held. A 25 x 80 store of
// 16-bit cells (low byte character, high byte attribute), the cursor, the
// current text colours, the monochrome flag and the type-ahead queue of keys
// and pointer events. The ordinary text output is implemented once, here, on
// the cell store.
#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "screen/backend.h"
#include "screen/input.h"

namespace kesp {

inline constexpr int kScreenRows = 25;
inline constexpr int kScreenColumns = 80;
inline constexpr int kScreenCells = kScreenRows * kScreenColumns;

using Cell = std::uint16_t;
constexpr Cell MakeCell(std::uint8_t ch, std::uint8_t attr) { return static_cast<Cell>(ch | (attr << 8)); }
constexpr std::uint8_t CellChar(Cell cell) { return static_cast<std::uint8_t>(cell & 0xFF); }
constexpr std::uint8_t CellAttr(Cell cell) { return static_cast<std::uint8_t>(cell >> 8); }

// The attribute byte of a foreground 0-31 (16-31 blinking) on a background
// (only its colour modulo 8 shows): (fg AND 15) + 16 x (bg AND 7) + 8 x (fg AND 16).
constexpr std::uint8_t ColourAttribute(int fg, int bg) {
  return static_cast<std::uint8_t>((fg & 15) | ((bg & 7) << 4) | ((fg & 16) ? 0x80 : 0));
}

class Console {
 public:
  explicit Console(TerminalBackend& backend);

  // --- cell store ---------------------------------------------------------
  // Rows and columns are 1-based. Reads outside the screen give a blank; writes
  // outside it are ignored (and caught by an assertion in a debug build).
  Cell At(int row, int col) const;
  void Put(int row, int col, Cell cell);
  const std::array<Cell, kScreenCells>& Cells() const { return cells_; }

  // Sets the text width to 80 columns: the only width the package uses, so
  // the store is always 80 wide and there is nothing to change.
  void SetTextWidth80() {}

  // --- cursor -------------------------------------------------------------
  void Locate(int row, int col);
  int CursorRow() const { return row_; }
  int CursorColumn() const { return col_; }
  void ShowCursor(bool shown) { cursorShown_ = shown; }
  bool CursorShown() const { return cursorShown_; }

  // --- colours ------------------------------------------------------------
  void SetColours(int fg, int bg);
  void SetColours(int fg, int bg, int border);
  int Foreground() const { return fg_; }
  int Background() const { return bg_; }
  int Border() const { return border_; }
  std::uint8_t CurrentAttribute() const { return ColourAttribute(fg_, bg_); }
  bool Monochrome() const { return monochrome_; }

  // --- ordinary text output ------------------------------------------------
  // Writes the characters at the cursor in the current colours; a line end
  // moves to column 1 of the next row. Writing into row 25, column 80 never
  // scrolls: only a further character or line end does.
  void Print(std::string_view text, bool lineEnd = false);
  void ClearScreen();
  void Bell();

  // --- keyboard and pointer ------------------------------------------------
  // Keys and pointer events share one queue, in the order they came; the
  // toolkit's waits say what a pointer event means.
  // Blocks until a key or pointer event is available and takes it. The
  // screen is brought up to date before the wait blocks, not while input is
  // waiting already.
  Input WaitInput();
  // Takes a key or pointer event that has already arrived, if any.
  std::optional<Input> ReadInput();
  // Discards every key typed and every pointer event so far.
  void FlushInput();
  // Puts a key or pointer event into the type-ahead queue as if it had come already.
  void TypeAhead(Input input) { queue_.push_back(input); }

  // Brings the terminal up to date now (before long work such as printing).
  void Present();

  // --- announcements -------------------------------------------------------
  // What the key being handled led to, for a screen reader: each text said
  // since the key (or pointer event) was taken, joined, goes to the back end with the next frame
  // that waits for a key. Leading and trailing blanks are dropped; a text
  // that is blank, or that was said already for this key, adds nothing.
  void Announce(std::string_view text);

 private:
  void ScrollUp();
  void AdvanceLine();
  Input Take();

  TerminalBackend& backend_;
  std::array<Cell, kScreenCells> cells_{};
  int row_ = 1, col_ = 1;
  bool wrapPending_ = false;  // a character was written into row 25, column 80
  bool cursorShown_ = true;
  int fg_ = 7, bg_ = 0, border_ = 0;
  bool monochrome_;
  std::deque<Input> queue_;
  std::vector<std::string> announcements_;  // said since the last key was taken
};

}  // namespace kesp
