#pragma once
// A small terminal for the frame writer's tests: it reads the sequences the
// writer may send (absolute, relative and one-axis moves, erasing, repeating,
// renditions, the line-drawing set, the margin at the end of a row) and keeps the cells
// they leave, so that a test can hold them against the picture.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "screen/terminal/picture.h"

namespace kesp::test {

struct VtCell {
  char32_t glyph = U' ';
  bool lineDrawing = false;
  std::uint8_t foreground = kTerminalColour;
  std::uint8_t background = kTerminalColour;
  std::uint8_t attributes = 0;
  friend bool operator==(const VtCell&, const VtCell&) = default;
};

class VtScreen {
 public:
  // `bce`: erasing fills with the current background.
  VtScreen(TerminalSize size, bool bce);

  void Feed(std::string_view bytes);
  // The window made `size`: what fits of the cells stays, the cursor is
  // brought inside, the rendition and the character sets are kept.
  void Resize(TerminalSize size);

  const VtCell& At(int row, int col) const { return cells_[static_cast<std::size_t>(row * size_.columns + col)]; }
  int CursorRow() const { return row_; }
  int CursorColumn() const { return col_; }
  bool CursorShown() const { return cursorShown_; }
  // Something the writer must never cause: a scroll, or a sequence this terminal does not know.
  const std::string& Fault() const { return fault_; }

 private:
  void Control(char final, const std::string& parameters, bool isPrivate);
  void Put(char32_t glyph);
  void Erase(int from, int count);
  void LineFeed();

  TerminalSize size_;
  bool bce_;
  std::vector<VtCell> cells_;
  int row_ = 0, col_ = 0;
  bool wrapPending_ = false;
  bool cursorShown_ = true;
  VtCell pen_;
  bool shiftedOut_ = false;          // SO: the G1 set is in use
  bool g0LineDrawing_ = false, g1LineDrawing_ = false;
  std::string fault_;
  std::string utf8_;  // an unfinished UTF-8 character
  std::optional<VtCell> lastPut_;  // the last graphic character, which REP repeats
};

}  // namespace kesp::test
