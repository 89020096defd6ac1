/*
 * Draws a screen of tutorial text from the top down: clear, heading, title, then the rows one by
 * one. A row is built left to right as coloured pieces, with a running column count that turns
 * target columns into runs of blanks. Rows and screens both end by restoring the normal colours.
 */
#include "tutorial/text_page.h"

#include <string>

#include "toolkit/box_characters.h"

namespace kesp::tutorial {
namespace {

constexpr std::string_view kDemonstrationHeading = "TALLYFRAME DEMONSTRATION";

int InkColour(const TutorialColours& colours, Ink ink) {
  switch (ink) {
    case Ink::Name: return colours.scheme.HighlightColour;
    case Ink::Price:
    case Ink::Title: return colours.scheme.TitleColour;
    case Ink::Normal: break;
  }
  return RoundWhole(colours.console.Foreground);
}

void Write(Console& console, const TutorialColours& colours, Ink ink, std::string_view text) {
  console.SetColours(InkColour(colours, ink), RoundWhole(colours.console.Background));
  console.Print(text);
}

}  // namespace

void TitleLine(Console& console) {
  console.Locate(2, 23);
  console.Print(kDemonstrationHeading);
  console.Locate(3, 1);
  console.Print(std::string(box::kTeeRight) + box::HorizontalRun(78) + std::string(box::kTeeLeft));
}

void WriteTextRow(Console& console, const TutorialColours& colours, const TextRow& row) {
  console.Locate(row.row, 1);
  int used = 0;  // the columns written so far
  // Counts bytes as columns, so fragment text needs one byte per screen column.
  const auto write = [&](Ink ink, std::string_view text) {
    Write(console, colours, ink, text);
    used += static_cast<int>(text.size());
  };
  const auto blankUpTo = [&](int column) {
    // With column 5 and nothing written, 4 blanks go out and the text starts in column 5. If the
    // text has already reached the column, nothing is written and the next fragment follows
    // directly.
    if (column - 1 > used) write(Ink::Normal, std::string(static_cast<std::size_t>(column - 1 - used), ' '));
  };
  blankUpTo(row.column);
  for (const Fragment& fragment : row.fragments) {
    if (fragment.column > 0) blankUpTo(fragment.column);
    write(fragment.ink, fragment.text);
  }
  blankUpTo(kScreenColumns + 1);
  SetNormalColours(console, colours.console);
}

void WriteTextScreen(Console& console, const TutorialColours& colours, const Heading& title,
                     std::span<const TextRow> text) {
  console.ClearScreen();
  TitleLine(console);
  console.Locate(title.row, title.column);
  Write(console, colours, Ink::Title, title.text);
  // With no rows the loop restores nothing, so the title's colour must end here.
  SetNormalColours(console, colours.console);
  for (const TextRow& row : text) WriteTextRow(console, colours, row);
}

}  // namespace kesp::tutorial
