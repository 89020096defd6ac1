/*
 * Turns a console's screen into line-based text and back, converting between code page 437 bytes
 * and UTF-8 on the way. CellsOf takes the snapshot, CellsText writes it, and ReadCellsText parses
 * it by the same headings and row counts, so a change of layout has to be made in writer and
 * reader together. Text that breaks the layout ends in a std::runtime_error, with the line number
 * added where one line is to blame.
 */
#include "tests/support/cells_text.h"

#include <charconv>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "screen/cp437.h"

namespace kesp::test {
namespace {

constexpr std::string_view kCharacters = "characters";
constexpr std::string_view kAttributes = "attributes";
constexpr std::string_view kBorder = "border ";
// The first line and a heading, the character rows, a heading, the attribute rows and the border:
// with 25 rows, 2 + 25 + 1 + 25 + 1 = 54 lines.
constexpr std::size_t kLines = 2 + kScreenRows + 1 + kScreenRows + 1;

// The views point into the caller's text, which must outlive them. A final newline adds no empty
// line, but an empty line in the middle counts: "a\n\nb\n" gives "a", "" and "b".
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines.push_back(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
  }
  return lines;
}

// `line` is an index from 0; the message counts from 1, as an editor does.
[[noreturn]] void NotTheFormat(std::size_t line, std::string_view why) {
  std::string message = "line " + std::to_string(line + 1);
  message += ": ";
  message += why;
  throw std::runtime_error(message);
}


// The code points of a line of UTF-8.
std::vector<char32_t> CodePoints(std::string_view utf8) {
  std::vector<char32_t> points;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (i + length > utf8.size()) throw std::runtime_error("a glyph cut short");
    // The mask drops the lead byte's length bits, and each further byte adds six bits. For E2 96
    // 88, E2 & 0F leaves 2, then 2 << 6 | 16 is 96, and 96 << 6 | 08 is 2588 (all in hex).
    char32_t point = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (std::size_t k = 1; k < length; ++k) point = (point << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    points.push_back(point);
    i += length;
  }
  return points;
}

// Two hex digits as a byte; -1 when they are not.
int HexByte(std::string_view digits) {
  int value = 0;
  for (const char digit : digits) {
    // Only capitals count as hex, which is how CellsText writes them: "1F" gives 31, "1f" gives
    // -1.
    const int nibble = digit >= '0' && digit <= '9' ? digit - '0' : digit >= 'A' && digit <= 'F' ? digit - 'A' + 10 : -1;
    if (nibble < 0) return -1;
    value = value * 16 + nibble;
  }
  return value;
}

}  // namespace

ScreenCells CellsOf(const Console& console, std::string shows) {
  ScreenCells screen{std::move(shows), console.Cells(), console.Border()};
  for (Cell& cell : screen.cells) {
    // The attribute stays as it was. Screens are compared cell by cell, so a 0 left here would
    // differ from the blank read back from a file.
    if (CellChar(cell) == 0) cell = MakeCell(' ', CellAttr(cell));
  }
  return screen;
}

std::string CellsText(const ScreenCells& screen) {
  std::string text = screen.shows + '\n' + std::string(kCharacters) + '\n';
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int col = 1; col <= kScreenColumns; ++col) text += GlyphUtf8(CellChar(screen.At(row, col)));
    text += '\n';
  }
  text += std::string(kAttributes) + '\n';
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int col = 1; col <= kScreenColumns; ++col) {
      char hex[3];
      std::snprintf(hex, sizeof hex, "%02X", CellAttr(screen.At(row, col)));
      text += hex;
    }
    text += '\n';
  }
  return text + std::string(kBorder) + std::to_string(screen.border) + '\n';
}

ScreenCells ReadCellsText(std::string_view text) {
  const std::vector<std::string_view> lines = Lines(text);
  // This comes first because the indexes below rely on the exact number of lines.
  if (lines.size() != kLines) {
    throw std::runtime_error(std::to_string(lines.size()) + " lines, not " + std::to_string(kLines));
  }
  if (lines[1] != kCharacters) NotTheFormat(1, "not \"characters\"");
  if (lines[2 + kScreenRows] != kAttributes) NotTheFormat(2 + kScreenRows, "not \"attributes\"");
  if (!lines[kLines - 1].starts_with(kBorder)) NotTheFormat(kLines - 1, "not \"border N\"");

  ScreenCells screen{std::string(lines[0])};
  for (int row = 1; row <= kScreenRows; ++row) {
    // Row 1 has its characters at index 2 and, with 25 rows, its attributes at index 2 + 1 + 25 =
    // 28.
    const std::size_t charactersLine = 1 + static_cast<std::size_t>(row);
    const std::size_t attributesLine = charactersLine + 1 + kScreenRows;
    std::string characters;
    // Cp437Text doesn't know which line it was given, so its error is thrown again with the line
    // number.
    try {
      characters = Cp437Text(lines[charactersLine]);
    } catch (const std::runtime_error& e) {
      NotTheFormat(charactersLine, e.what());
    }
    const std::string_view attributes = lines[attributesLine];
    if (characters.size() != kScreenColumns) NotTheFormat(charactersLine, "not 80 glyphs");
    if (attributes.size() != 2 * kScreenColumns) NotTheFormat(attributesLine, "not 80 attributes");
    for (int col = 1; col <= kScreenColumns; ++col) {
      const auto ch = static_cast<std::uint8_t>(characters[static_cast<std::size_t>(col - 1)]);
      const int attr = HexByte(attributes.substr(static_cast<std::size_t>(2 * (col - 1)), 2));
      if (attr < 0) NotTheFormat(attributesLine, "an attribute not in hex");
      screen.At(row, col) = MakeCell(ch, static_cast<std::uint8_t>(attr));
    }
  }
  const std::string_view border = lines[kLines - 1].substr(kBorder.size());
  // The number must fill the rest of the line: "7" is taken, "7 " and an empty rest are refused.
  const auto [end, error] = std::from_chars(border.data(), border.data() + border.size(), screen.border);
  if (error != std::errc{} || end != border.data() + border.size()) NotTheFormat(kLines - 1, "no border colour");
  return screen;
}

// Codes below 80 hex take one byte, below 800 two, and others three. E9 becomes C3 A9: C0 | 3,
// then 80 | 29.
std::string GlyphUtf8(unsigned char ch) {
  const char32_t code = Cp437ToUnicode(ch);
  std::string bytes;
  if (code < 0x80) {
    bytes += static_cast<char>(code);
  } else if (code < 0x800) {
    bytes += static_cast<char>(0xC0 | (code >> 6));
    bytes += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    bytes += static_cast<char>(0xE0 | (code >> 12));
    bytes += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    bytes += static_cast<char>(0x80 | (code & 0x3F));
  }
  return bytes;
}

std::string Utf8Text(std::string_view cp437) {
  std::string text;
  for (const char c : cp437) text += GlyphUtf8(static_cast<unsigned char>(c));
  return text;
}

std::string Cp437Text(std::string_view utf8) {
  std::string text;
  for (const char32_t point : CodePoints(utf8)) {
    const std::optional<std::uint8_t> ch = UnicodeToCp437(point);
    if (!ch) throw std::runtime_error("a glyph that code page 437 does not have");
    text += static_cast<char>(*ch);
  }
  return text;
}

}  // namespace kesp::test
