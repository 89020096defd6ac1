#pragma once
// The tutorial's screens of text: a heading on rows 2 and 3, a title, and rows
// of text built from fragments in the normal, name, price or title colour.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/control_file.h"
#include "screen/console.h"
#include "screen/text_at.h"
#include "toolkit/colours.h"

namespace kesp::tutorial {

// The colour a fragment is written in, always on Background.
enum class Ink {
  Normal,  // Foreground
  Name,    // HighlightColour: the names of the product, its database and its companions
  Price,   // TitleColour
  Title,   // TitleColour
};

// A piece of a text row. A fragment with a column starts there (the row is
// blank up to it); otherwise it follows the one before.
struct Fragment {
  constexpr Fragment(const char* text) : text(text) {}  // plain text, the common case
  constexpr Fragment(std::string_view text, Ink ink, int column = 0) : text(text), ink(ink), column(column) {}

  std::string_view text;
  Ink ink = Ink::Normal;
  int column = 0;
};

constexpr Fragment Name(std::string_view text) { return {text, Ink::Name}; }
constexpr Fragment Price(std::string_view text) { return {text, Ink::Price}; }
constexpr Fragment InTitleColour(std::string_view text) { return {text, Ink::Title}; }
// A fragment starting at a column of its own, as a second column of names or a price.
constexpr Fragment At(int column, Fragment fragment) {
  fragment.column = column;
  return fragment;
}

// One screen row: the fragments from `column` on. The row is written from
// column 1, blank before the text and blank after it up to column 80.
struct TextRow {
  int row;
  int column;
  std::vector<Fragment> fragments;
};

inline constexpr int kNoPrompt = 0;

struct Page {
  TextAt title;
  std::vector<TextRow> text;
  int promptRow;  // kNoPrompt for the page that leads into the demonstration
};

// The colours the tutorial writes in.
struct TutorialColours {
  const ConsoleColours& console;
  const ColourScheme& scheme;
};

// "TALLYFRAME DEMONSTRATION" on row 2 and the double line across row 3, in the
// current colours.
void TitleLine(Console& console);

// One text row, 80 columns from column 1; the colours end as Foreground on Background.
void WriteTextRow(Console& console, const TutorialColours& colours, const TextRow& row);

// Clears the screen and writes the heading, the title in TitleColour and the
// text rows; the colours end as Foreground on Background.
void WriteTextScreen(Console& console, const TutorialColours& colours, const TextAt& title,
                     std::span<const TextRow> text);

}  // namespace kesp::tutorial
