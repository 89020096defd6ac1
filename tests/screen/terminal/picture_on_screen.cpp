/*
 * Checks what a terminal screen holds against the picture that was to be drawn, and returns a
 * description of the first mismatch, or an empty string when they agree. Each wanted cell is first
 * reduced to the attributes and colours the terminal's capabilities allow, then its character is
 * turned into the glyph and character set expected there. Attributes that make no visible
 * difference are masked out before comparing. The cursor is checked last, after the cells.
 */
#include "tests/screen/terminal/picture_on_screen.h"

#include <utility>

#include "screen/cp437.h"
#include "screen/terminal/glyph_fallback.h"

namespace kesp::test {
namespace {

// The rendition a terminal can show of a cell: none at all without a way
// to reset it, colours only where it can set both.
TerminalCell Shown(TerminalCell cell, const TerminalCapabilities& caps) {
  if (caps.sgr0.empty()) return {.ch = cell.ch};
  const std::uint8_t attributes = (caps.bold.empty() ? 0 : kBold) | (caps.blink.empty() ? 0 : kBlink) |
                                  (caps.rev.empty() ? 0 : kReverse) | (caps.smul.empty() ? 0 : kUnderline);
  cell.attributes &= attributes;
  // Lacking either colour string drops both colours, so a cell is never expected half coloured.
  if (caps.setaf.empty() || caps.setab.empty()) cell.foreground = cell.background = kTerminalColour;
  return cell;
}

// The glyph and set a cell shows in.
std::pair<char32_t, bool> ExpectedGlyph(std::uint8_t ch, Glyphs glyphs, const TerminalCapabilities& caps) {
  if (glyphs == Glyphs::kUtf8) return {Cp437ToUnicode(ch), false};
  const GlyphFallback fallback = FallbackOf(ch);
  if (!fallback.lineDrawing) return {static_cast<char32_t>(fallback.ch), false};
  // A zero entry means the set lacks this letter. Character 201 falls back to 'l': a non-zero acs
  // entry for 'l' is expected in the line-drawing set, otherwise '+' in the normal one.
  const char mapped = caps.smacs.empty() ? 0 : caps.acs[static_cast<unsigned char>(fallback.ch)];
  if (mapped != 0) return {static_cast<char32_t>(mapped), true};
  return {static_cast<char32_t>(AsciiOfLineDrawing(fallback.ch)), false};
}

std::string At(int row, int col) { return " at " + std::to_string(row) + "," + std::to_string(col); }

// The attributes that cannot be seen on a cell: on a blank, bold, and
// blinking unless it is reversed; none where it is underlined or the cursor
// shows on it.
std::uint8_t Unseen(const TerminalCell& cell, bool underCursor) {
  if (cell.ch != ' ' || (cell.attributes & kUnderline) || underCursor) return 0;
  // Reversing fills a blank with colour, so its blinking can be seen while bold still cannot.
  return cell.attributes & kReverse ? kBold : kBold | kBlink;
}

}  // namespace

std::string DifferenceFromPicture(const VtScreen& screen, const Picture& picture, const TerminalCapabilities& caps,
                                  Glyphs glyphs) {
  if (!screen.Fault().empty()) return screen.Fault();
  const bool canHide = !caps.civis.empty();
  // A terminal that cannot hide its cursor shows it even where the picture wants it hidden, so its
  // position still has to match.
  const bool cursorSeen = picture.cursorShown || !canHide;
  for (int row = 0; row < picture.size.rows; ++row) {
    for (int col = 0; col < picture.size.columns; ++col) {
      const TerminalCell want = Shown(picture.At(row, col), caps);
      const bool underCursor = cursorSeen && row == picture.cursorRow && col == picture.cursorColumn;
      const VtCell& got = screen.At(row, col);
      const auto [glyph, lineDrawing] = ExpectedGlyph(want.ch, glyphs, caps);
      if (got.glyph != glyph) {
        return "glyph U+" + std::to_string(got.glyph) + " for U+" + std::to_string(glyph) + At(row, col);
      }
      // The glyph alone cannot settle this: a line-drawing 'q' and a typed 'q' have the same code.
      if (got.lineDrawing != lineDrawing) return "the character set" + At(row, col);
      if (got.foreground != want.foreground) {
        return "foreground " + std::to_string(got.foreground) + " for " + std::to_string(want.foreground) + At(row, col);
      }
      if (got.background != want.background) {
        return "background " + std::to_string(got.background) + " for " + std::to_string(want.background) + At(row, col);
      }
      // The mask applies to both sides, so stray bold on a plain blank passes but a stray
      // underline is reported.
      const auto seen = static_cast<std::uint8_t>(~Unseen(want, underCursor));
      if ((got.attributes & seen) != (want.attributes & seen)) {
        return "attributes " + std::to_string(got.attributes) + " for " + std::to_string(want.attributes) + At(row, col);
      }
    }
  }
  if (cursorSeen &&
      (screen.CursorRow() != picture.cursorRow || screen.CursorColumn() != picture.cursorColumn)) {
    return "the cursor" + At(screen.CursorRow(), screen.CursorColumn()) + " for" +
           At(picture.cursorRow, picture.cursorColumn);
  }
  if (canHide && screen.CursorShown() != picture.cursorShown) {
    return picture.cursorShown ? "the cursor hidden" : "the cursor shown";
  }
  return "";
}

}  // namespace kesp::test
