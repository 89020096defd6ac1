/*
 * Draws what the whole terminal shows into a Picture: either the console's screen with its border
 * or, in NoticePicture, a notice wrapped to the width. ScreenPicture takes each console cell
 * through a table of 256 ready renditions for the palette. Origin places the screen, and
 * ConsoleCellAt works back from that same place, so a change to the centring reaches both.
 * ScreenPicture writes its cells with no bounds check, so ScreenFits must hold for the size
 * beforehand.
 */
#include "screen/terminal/picture.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "screen/console.h"

namespace kesp {
namespace {

// The notice's sentences, each a list of phrases that a line break never
// splits where the terminal is wide enough for the phrase.
using Sentence = std::vector<std::string>;

std::vector<Sentence> NoticeText(TerminalSize size) {
  return {
      {"This program needs a terminal", "of at least " + std::to_string(kScreenColumns) + " columns by " +
                                            std::to_string(kScreenRows) + " rows."},
      {"It is now " + std::to_string(size.columns) + " columns by " + std::to_string(size.rows) + " rows."},
      {"Make it larger to go on,", "or press Ctrl-C to leave."},
  };
}

// `text` in lines of at most `width` characters, broken between words; a
// word longer than a line is cut.
void WrapWords(std::string_view text, std::size_t width, std::vector<std::string>& lines) {
  std::string line;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find(' '), text.size());
    const std::string_view word = text.substr(0, end);
    // The last word has no space after it, so the step is held to the text's end.
    text.remove_prefix(std::min(end + 1, text.size()));
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      lines.push_back(std::move(line));
      line.clear();
    }
    if (!line.empty()) line += ' ';
    // An overlong word loses its tail, which is not carried on: at width 5 "columns" becomes
    // "colum".
    line += word.substr(0, width);
  }
  if (!line.empty()) lines.push_back(std::move(line));
}

// The lines of a sentence: whole where it fits, else as many whole phrases
// to a line as fit, and only a phrase wider than the terminal broken.
void SetSentence(const Sentence& sentence, std::size_t width, std::vector<std::string>& lines) {
  // At width 70 the first sentence's phrases, 29 and 34 characters, share a line of 64. At 40 each
  // has its own, and at 30 the second goes through WrapWords, which puts "rows." on a line by
  // itself.
  std::string line;
  for (const std::string& phrase : sentence) {
    if (!line.empty() && line.size() + 1 + phrase.size() <= width) {
      line += ' ' + phrase;
      continue;
    }
    if (!line.empty()) lines.push_back(std::move(line));
    line.clear();
    if (phrase.size() <= width) {
      line = phrase;
    } else {
      // `line` is empty here, and stays so: the phrase after a broken one starts a new line.
      WrapWords(phrase, width, lines);
    }
  }
  if (!line.empty()) lines.push_back(std::move(line));
}

}  // namespace

// Negative sizes give no cells. The product is taken in int, which a size within kLargestTerminal
// cannot overflow.
Picture::Picture(TerminalSize terminalSize, TerminalCell fill)
    : size(terminalSize),
      cells(static_cast<std::size_t>(std::max(terminalSize.rows, 0) * std::max(terminalSize.columns, 0)), fill) {}

namespace {

// How an attribute byte shows: its rendition, or nothing at all.
struct Shown {
  TerminalCell rendition;
  bool invisible = false;
};

Shown ShownOf(std::uint8_t attribute, Palette palette) {
  const CellStyle style = StyleOf(attribute, palette);
  Shown shown{.rendition = {}, .invisible = style.invisible};
  // In monochrome both colours stay kTerminalColour, and the attributes alone tell cells apart.
  if (palette != Palette::kMonochrome) {
    shown.rendition.foreground = static_cast<std::uint8_t>(style.foreground);
    shown.rendition.background = static_cast<std::uint8_t>(style.background);
  }
  shown.rendition.attributes = static_cast<std::uint8_t>((style.bold ? kBold : 0) | (style.blink ? kBlink : 0) |
                                                         (style.reverse ? kReverse : 0) |
                                                         (style.underline ? kUnderline : 0));
  return shown;
}

// The 256 attribute bytes of each palette, worked out once: a frame looks
// every cell up.
const std::array<Shown, 256>& ShownAttributes(Palette palette) {
  // Indexed by the palette's number, which must stay below 3. Each table is filled at its first
  // use and kept, so the reference returned stays good.
  static std::array<std::optional<std::array<Shown, 256>>, 3> tables;
  std::optional<std::array<Shown, 256>>& table = tables[static_cast<std::size_t>(palette)];
  if (!table) {
    table.emplace();
    for (int attribute = 0; attribute < 256; ++attribute) {
      (*table)[static_cast<std::size_t>(attribute)] = ShownOf(static_cast<std::uint8_t>(attribute), palette);
    }
  }
  return *table;
}

TerminalCell Showing(std::uint16_t cell, const std::array<Shown, 256>& attributes) {
  const Shown& shown = attributes[CellAttr(cell)];
  // An invisible cell becomes a plain space in the terminal's own colours, its character and
  // rendition both dropped.
  if (shown.invisible) return {};
  TerminalCell terminalCell = shown.rendition;
  terminalCell.ch = CellChar(cell);
  return terminalCell;
}

}  // namespace

TerminalCell TerminalCellOf(std::uint16_t cell, Palette palette) { return Showing(cell, ShownAttributes(palette)); }

bool ScreenFits(TerminalSize size) { return size.rows >= kScreenRows && size.columns >= kScreenColumns; }

namespace {
// The 0-based row and column of the terminal where the screen's first cell stands.
CellPlace Origin(TerminalSize size) { return {(size.rows - kScreenRows) / 2, (size.columns - kScreenColumns) / 2}; }
}  // namespace

std::optional<CellPlace> ConsoleCellAt(TerminalSize size, CellPlace shown) {
  const CellPlace origin = Origin(size);
  // A 1-based place less a 0-based origin is 1-based again: with the origin at 2, 10, the
  // terminal's row 3, column 11 is the console's 1, 1.
  const CellPlace cell{shown.row - origin.row, shown.column - origin.column};
  if (cell.row < 1 || cell.row > kScreenRows || cell.column < 1 || cell.column > kScreenColumns) return std::nullopt;
  return cell;
}

Picture ScreenPicture(const Console& console, Palette palette, TerminalSize size) {
  TerminalCell band;
  if (palette != Palette::kMonochrome) {
    band.foreground = 7;
    band.background = static_cast<std::uint8_t>(AnsiColour(console.Border(), palette));
  }
  Picture picture(size, band);
  const int top = Origin(size).row;
  const int left = Origin(size).column;
  const std::array<Cell, kScreenCells>& cells = console.Cells();
  const std::array<Shown, 256>& attributes = ShownAttributes(palette);
  for (int row = 0; row < kScreenRows; ++row) {
    // One pointer serves the whole row because the picture's cells lie row by row.
    TerminalCell* shown = &picture.At(top + row, left);
    for (int col = 0; col < kScreenColumns; ++col) {
      shown[col] = Showing(cells[static_cast<std::size_t>(row * kScreenColumns + col)], attributes);
    }
  }
  picture.cursorShown = console.CursorShown();
  // The console counts its cursor from 1 and the picture from 0, hence the 1 taken off.
  picture.cursorRow = top + console.CursorRow() - 1;
  picture.cursorColumn = left + console.CursorColumn() - 1;
  return picture;
}

Picture NoticePicture(TerminalSize size) {
  Picture picture(size);
  std::vector<std::string> lines;
  for (const Sentence& sentence : NoticeText(size)) {
    SetSentence(sentence, static_cast<std::size_t>(std::max(size.columns, 1)), lines);
  }
  // Lines beyond the terminal's height are dropped from the end. Five lines on 10 rows start at
  // row 2.
  const int shown = std::min(static_cast<int>(lines.size()), size.rows);
  const int top = (size.rows - shown) / 2;
  for (int i = 0; i < shown; ++i) {
    const std::string& line = lines[static_cast<std::size_t>(i)];
    const int left = (size.columns - static_cast<int>(line.size())) / 2;
    for (std::size_t j = 0; j < line.size(); ++j) {
      picture.At(top + i, left + static_cast<int>(j)).ch = static_cast<std::uint8_t>(line[j]);
    }
  }
  return picture;
}

}  // namespace kesp
