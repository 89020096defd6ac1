// Writes the C header of the reference menu's texts and places, made from the
// shell's own tables, so that the plain C program shows what the shell shows
// and no copy of the texts can drift: the heading as the shell draws it, the
// main menu's box and entries, the prompt, the hot-key labels and the general
// help window. Rows and columns in the header count from 0, as curses does;
// the texts are in UTF-8.
//
// Usage: bench_reference_texts HEADER
#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "screen/cp437.h"
#include "screen/headless_backend.h"
#include "shell/menus.h"
#include "shell/screens.h"

namespace {

using kesp::ScreenRegion;

// A C string literal of a code page 437 text: printable ASCII as it stands,
// every other glyph as its universal character name.
std::string Literal(std::string_view text) {
  std::string literal = "\"";
  for (const char c : text) {
    const char32_t glyph = kesp::Cp437ToUnicode(static_cast<std::uint8_t>(c));
    if (glyph == U'"' || glyph == U'\\') {
      literal += '\\';
      literal += static_cast<char>(glyph);
    } else if (glyph >= 0x20 && glyph < 0x7F) {
      literal += static_cast<char>(glyph);
    } else {
      char name[12];
      std::snprintf(name, sizeof name, "\\u%04X", static_cast<unsigned>(glyph));
      literal += name;
    }
  }
  return literal + '"';
}

// Rows and columns from 1, as the package counts, written from 0, as curses counts.
std::string FromZero(std::initializer_list<int> positions) {
  std::ostringstream out;
  const char* separator = "";
  for (const int position : positions) {
    out << separator << position - 1;
    separator = ", ";
  }
  return out.str();
}

std::string Place(int row, int column, std::string_view text) {
  std::ostringstream out;
  out << "{" << FromZero({row, column}) << ", " << Literal(text) << "}";
  return out.str();
}

std::string Box(const ScreenRegion& r) {
  std::ostringstream out;
  out << "{" << FromZero({r.top, r.left, r.bottom, r.right}) << "}";
  return out.str();
}

// The heading's lines as the shell draws them: on each row, the text from its
// first to its last non-blank cell.
std::vector<std::string> Heading() {
  kesp::HeadlessBackend backend;
  kesp::Console console(backend);
  kesp::shell::DrawMenuHeader(console, kesp::shell::kCompanyName,
                              kesp::shell::Menu(kesp::shell::MenuName::Main).title);
  std::vector<std::string> placed;
  for (const int row : {2, 3}) {
    std::string text;
    for (int col = 1; col <= kesp::kScreenColumns; ++col) text += static_cast<char>(kesp::CellChar(console.At(row, col)));
    const auto first = text.find_first_not_of(" ");
    const auto last = text.find_last_not_of(" ");
    placed.push_back(Place(row, static_cast<int>(first) + 1, std::string_view(text).substr(first, last - first + 1)));
  }
  return placed;
}

template <typename T>
std::string Array(const std::vector<T>& items) {
  std::string out = "{\n";
  for (const T& item : items) out += "    " + std::string(item) + ",\n";
  return out + "}";
}

std::string Header() {
  namespace shell = kesp::shell;
  const kesp::TextWindow menu = shell::BareBox(shell::Menu(shell::MenuName::Main));
  const shell::HelpWindow& help = shell::Window(shell::HelpWindowName::General);
  std::vector<std::string> labels, entries, lines;
  for (const kesp::TextAt& label : shell::HotKeyLabels()) labels.push_back(Place(label.row, label.column, label.text));
  for (const std::string& entry : menu.lines) entries.push_back(Literal(entry));
  for (const std::string& line : shell::HelpLines(help)) lines.push_back(Literal(line));
  const kesp::TextAt& prompt = shell::kMenuPrompt;

  std::ostringstream out;
  out << "/* Made by bench_reference_texts from the shell's tables: do not edit. */\n"
         "struct placed_text { int row, column; const char *text; };\n"
         "struct region { int top, left, bottom, right; };\n\n"
      << "#define SCREEN_ROWS " << kesp::kScreenRows << "\n#define SCREEN_COLUMNS " << kesp::kScreenColumns << "\n"
      << "static const struct placed_text heading[] = " << Array(Heading()) << ";\n"
      << "static const struct placed_text prompt = " << Place(prompt.row, prompt.column, prompt.text) << ";\n"
      << "static const struct placed_text hot_keys[] = " << Array(labels) << ";\n"
      << "/* The main menu's box; its entries stand one a row inside it, from the row below its top. */\n"
      << "static const struct region menu_box = " << Box(menu.frame) << ";\n"
      << "static const char *const menu_entries[] = " << Array(entries) << ";\n"
      << "/* The general help window's frame; its lines stand inside it, from the row below its top. */\n"
      << "static const struct region help_box = " << Box(help.window.frame) << ";\n"
      << "static const char *const help_lines[] = " << Array(lines) << ";\n";
  return out.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: bench_reference_texts HEADER\n";
    return 2;
  }
  std::ofstream header(argv[1]);
  header << Header();
  return header ? 0 : 1;
}
