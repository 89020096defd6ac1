/*
 * Replays a fixed key script for each README picture and writes the result as plain text that can
 * be compared. PictureText does the run, then hands either the final screen or the printer's
 * recorded lines to the matching formatter. Both formatters turn code page 437 bytes into UTF-8
 * through GlyphUtf8.
 */
#include "tests/support/readme_pictures.h"

#include <cstdio>
#include <string_view>

#include "base/program_names.h"
#include "screen/cp437.h"
#include "tests/support/headless_run.h"
#include "tests/support/shipped_control_file.h"

namespace kesp::test {
namespace {

using keys::Down;
using keys::Enter;
using keys::Esc;

// The mask keeps the value to two digits, which with the closing null fill the array exactly: 31
// becomes 1F.
std::string Hex(int byte) {
  char text[3];
  std::snprintf(text, sizeof text, "%02X", byte & 0xFF);
  return text;
}

std::string Utf8Line(std::string_view text) {
  std::string line;
  for (const char c : text) line += GlyphUtf8(static_cast<unsigned char>(c));
  return line;
}

std::string ScreenText(const ReadmePicture& picture, const Console& console) {
  std::string text = picture.shows + "\ncharacters\n";
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int col = 1; col <= kScreenColumns; ++col) text += GlyphUtf8(CellChar(console.At(row, col)));
    text += '\n';
  }
  // The attributes form a second grid of the same shape, two hex digits a cell, so a change of
  // colour alone still changes the text.
  text += "attributes\n";
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int col = 1; col <= kScreenColumns; ++col) text += Hex(CellAttr(console.At(row, col)));
    text += '\n';
  }
  return text + "border " + std::to_string(console.Border()) + '\n';
}

std::string PrintoutText(const ReadmePicture& picture, const std::vector<std::string>& printed) {
  std::string text = picture.shows + "\nlines\n";
  for (const std::string& line : printed) {
    // The first form feed ends the report, so later pages or reports are left out.
    if (line == "\f") break;
    text += Utf8Line(line) + '\n';
  }
  return text;
}

}  // namespace

const std::vector<ReadmePicture>& ReadmePictures() {
  // Built once on the first call; the returned reference stays valid for later callers.
  static const std::vector<ReadmePicture> pictures = {
      {"title", "the tutorial's title screen, asking for the monitor type", ReadmePicture::Kind::Screen,
       std::string(programs::KESPTEXT), {}},
      {"help", "the product's main menu with its help window", ReadmePicture::Kind::Screen,
       std::string(programs::KESPMENU), {Down, Down, Down, Down, Down, Enter}},
      {"estimate", "an estimate's cost items, in the estimate detail entry", ReadmePicture::Kind::Screen,
       std::string(programs::KESPMENU), {Enter, Enter, Esc, Key::Char(' ')}},
      {"report", "the printed detail report of a sample estimate", ReadmePicture::Kind::Printout,
       std::string(programs::KESPMENU), {Down, Down, Enter, Enter, Enter, Key::Char('p')}},
  };
  return pictures;
}

std::string TextFileName(const ReadmePicture& picture) {
  return picture.name + (picture.kind == ReadmePicture::Kind::Screen ? ".cells" : ".lines");
}

std::string PictureText(const ReadmePicture& picture) {
  WriteShippedControlFile();
  HeadlessRun run;
  for (const Key key : picture.keys) run.backend.Script(key);
  // The result is not needed: the screen and the printed lines are read the same way whether the
  // run ended or stopped at a key wait.
  run.Run(picture.first);
  return picture.kind == ReadmePicture::Kind::Screen ? ScreenText(picture, run.console)
                                                     : PrintoutText(picture, run.printer.lines);
}

// Encodes in one, two or three bytes by the size of the code point. The double corner 0xC9 is
// U+2554 and becomes E2 95 94. Three bytes reach U+FFFF, which is enough for code page 437.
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

}  // namespace kesp::test
