/*
 * Draws text blocks, boxes and blanked regions, and copies regions out and back, cell by cell on
 * the console. Drawing goes through Store, which settles the attribute and puts the cell;
 * RestoreRegion bypasses it because saved cells already carry theirs. The block, paint, save and
 * restore operations first settle the display state through EnsureDetected.
 */
#include "screen/text_screen.h"

#include <cassert>

#include "screen/box_characters.h"

namespace kesp {
namespace {
constexpr std::uint8_t kBlank = 0x20;
// Holds for negative values too: 256 gives 0 and -1 gives 255.
int LowByte(int value) { return value & 0xFF; }

struct BoxCharacters {
  std::uint8_t horizontal, vertical, topLeft, topRight, bottomLeft, bottomRight;
};

constexpr std::uint8_t Code(char c) { return static_cast<std::uint8_t>(c); }

// The single lines; the double ones are the package's box characters.
constexpr std::uint8_t kSingleHorizontal = 0xC4, kSingleVertical = 0xB3;
constexpr std::uint8_t kDoubleHorizontal = Code(box::kHorizontal), kDoubleVertical = Code(box::kVertical);

// The corners of each style join the lines of that style.
BoxCharacters Characters(BoxStyle style) {
  switch (style) {
    case BoxStyle::Single: return {kSingleHorizontal, kSingleVertical, 0xDA, 0xBF, 0xC0, 0xD9};
    case BoxStyle::Double:
      return {kDoubleHorizontal,    kDoubleVertical,        Code(box::kTopLeft),
              Code(box::kTopRight), Code(box::kBottomLeft), Code(box::kBottomRight)};
    case BoxStyle::DoubleHorizontal: return {kDoubleHorizontal, kSingleVertical, 0xD5, 0xB8, 0xD4, 0xBE};
    case BoxStyle::DoubleVertical: return {kSingleHorizontal, kDoubleVertical, 0xD6, 0xB7, 0xD3, 0xBD};
  }
  // A value outside the four styles is itself the character: 42 outlines the box with asterisks.
  const auto c = static_cast<std::uint8_t>(style);
  return {c, c, c, c, c, c};
}

// Rows 1 to 25 give 25. A bottom one above the top gives 0, so the loops do nothing, but two above
// gives 255.
int Rows(const ScreenRegion& region) { return LowByte(region.bottom - region.top + 1); }
int Columns(const ScreenRegion& region) { return LowByte(region.right - region.left + 1); }
}  // namespace

std::int16_t RegionCells(const ScreenRegion& region) {
  // The product can reach 255 * 255 = 65025, and a count above 32767 comes out negative here; the
  // buffer checks below use the int product instead.
  return static_cast<std::int16_t>(Rows(region) * Columns(region));
}

int TextScreen::DetectAdapter() {
  // A non-zero class means detection has run, so the console is asked only once.
  if (state_.displayClass != 0) return state_.displayClass;
  state_.location = 1;
  state_.pacing = 0;
  state_.displayClass = console_.Monochrome() ? kMonochromeAdapter : kVgaColour;
  return state_.displayClass;
}

void TextScreen::EnsureDetected() {
  if (state_.location == 0) DetectAdapter();
}

void TextScreen::Store(int row, int col, std::uint8_t ch, int attribute) {
  // The low byte is compared, so 255, 511 and -1 all keep the colours of the cell, which are read
  // before it is overwritten.
  const std::uint8_t attr =
      LowByte(attribute) == kKeepAttribute ? CellAttr(console_.At(row, col)) : static_cast<std::uint8_t>(attribute);
  console_.Put(row, col, MakeCell(ch, attr));
}

void TextScreen::WriteLine(int row, int col, std::string_view text, int start, int width, int attribute) {
  // `start` is the 1-based place in the text of the first cell shown, and the row is filled to
  // `width`: "ABCDE" from 4 with width 4 gives "DE" and two blanks. A start below 1 gives leading
  // blanks: from 0 with width 3 it gives a blank and "AB".
  const int end = start - 1 + width;
  int p = start - 1;
  int c = col;
  // The size is cast because p may be negative; compared as unsigned it would seem past the end
  // and the text would be lost.
  while (p < static_cast<int>(text.size()) && p < end) {
    Store(row, c++, p >= 0 ? static_cast<std::uint8_t>(text[p]) : kBlank, attribute);
    ++p;
  }
  while (p < end) {
    Store(row, c++, kBlank, attribute);
    ++p;
  }
}

template <class Lines>
void TextScreen::WriteBlock(const Lines& lines, int rows, int start, int width, int attribute) {
  EnsureDetected();
  // The cursor is only read: it marks the block's top left corner, and each row starts in its
  // column.
  const int top = console_.CursorRow(), left = console_.CursorColumn();
  const int count = LowByte(rows);
  assert(static_cast<std::size_t>(count) <= lines.size());
  // The second test stops at the last line where asserts are compiled out.
  for (int i = 0; i < count && static_cast<std::size_t>(i) < lines.size(); ++i) {
    WriteLine(top + i, left, lines[i], start, width, attribute);
  }
}

void TextScreen::WriteLines(std::span<const std::string_view> lines, int rows, int start, int width,
                            int attribute) {
  WriteBlock(lines, rows, start, width, attribute);
}

void TextScreen::WriteLines(std::span<const std::string> lines, int rows, int start, int width, int attribute) {
  WriteBlock(lines, rows, start, width, attribute);
}

void TextScreen::DrawBox(const ScreenRegion& region, BoxStyle style, int attribute) {
  const BoxCharacters box = Characters(style);
  // The names bind in the order of ScreenRegion's members, so reordering those would silently swap
  // sides here.
  const auto [top, left, bottom, right] = region;
  Store(top, left, box.topLeft, attribute);
  for (int c = left + 1; c < right; ++c) Store(top, c, box.horizontal, attribute);
  Store(top, right, box.topRight, attribute);
  for (int r = top + 1; r < bottom; ++r) {
    Store(r, left, box.vertical, attribute);
    Store(r, right, box.vertical, attribute);
  }
  // Drawn after the top edge, so in a region one row high the bottom edge is what remains.
  Store(bottom, left, box.bottomLeft, attribute);
  for (int c = left + 1; c < right; ++c) Store(bottom, c, box.horizontal, attribute);
  Store(bottom, right, box.bottomRight, attribute);
}

void TextScreen::PaintRegion(const ScreenRegion& region, int attribute) {
  EnsureDetected();
  // With kKeepAttribute the characters go and the colours stay.
  for (int r = 0; r < Rows(region); ++r)
    for (int c = 0; c < Columns(region); ++c) Store(region.top + r, region.left + c, kBlank, attribute);
}

void TextScreen::SaveRegion(const ScreenRegion& region, std::span<Cell> buffer) {
  EnsureDetected();
  assert(buffer.size() >= static_cast<std::size_t>(Rows(region) * Columns(region)));
  std::size_t i = 0;
  for (int r = 0; r < Rows(region); ++r)
    for (int c = 0; c < Columns(region) && i < buffer.size(); ++c) buffer[i++] = console_.At(region.top + r, region.left + c);
}

void TextScreen::RestoreRegion(const ScreenRegion& region, std::span<const Cell> buffer) {
  EnsureDetected();
  assert(buffer.size() >= static_cast<std::size_t>(Rows(region) * Columns(region)));
  std::size_t i = 0;
  // The buffer holds no shape, only cells in row order, so the region needs as many columns as the
  // saved one or the rows come back shifted.
  for (int r = 0; r < Rows(region); ++r)
    for (int c = 0; c < Columns(region) && i < buffer.size(); ++c) console_.Put(region.top + r, region.left + c, buffer[i++]);
}

void TextScreen::FlushKeyboard() { console_.FlushInput(); }

}  // namespace kesp
