/*
 * Writes the tutorial's text screens through the console. WriteTextScreen clears the screen, draws
 * the heading and title, then passes each row to WriteTextRow, which pads with blanks to a full
 * line. Both end in the normal colours, which the next output relies on.
 */
#include "tutorial/screens.h"

#include <string>

#include "screen/box_characters.h"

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
  return colours.console.Foreground;
}

void SetInk(Console& console, const TutorialColours& colours, Ink ink) {
  console.SetColours(InkColour(colours, ink), colours.console.Background);
}

}  // namespace

void TitleLine(Console& console) {
  PrintAt(console, {2, 23, kDemonstrationHeading});
  PrintAt(console, {3, 1, box::kTeeRight + box::HorizontalRun(kScreenColumns - 2) + box::kTeeLeft});
}

void WriteTextRow(Console& console, const TutorialColours& colours, const TextRow& row) {
  console.Locate(row.row, 1);
  int used = 0;  // the columns written so far
  const auto write = [&](Ink ink, std::string_view text) {
    SetInk(console, colours, ink);
    console.Print(text);
    used += static_cast<int>(text.size());
  };
  // Fills up to, but not including, `column`: with 4 columns used, column 10 gets 5 blanks. If the
  // text has already reached the column, nothing is written and the next fragment simply follows
  // on.
  const auto blankUpTo = [&](int column) {
    if (column - 1 > used) write(Ink::Normal, std::string(static_cast<std::size_t>(column - 1 - used), ' '));
  };
  blankUpTo(row.column);
  for (const Fragment& fragment : row.fragments) {
    if (fragment.column > 0) blankUpTo(fragment.column);
    write(fragment.ink, fragment.text);
  }
  // One past the last column, so that the last column is blanked too.
  blankUpTo(kScreenColumns + 1);
  SetNormalColours(console, colours.console);
}

void WriteTextScreen(Console& console, const TutorialColours& colours, const TextAt& title,
                     std::span<const TextRow> text) {
  console.ClearScreen();
  TitleLine(console);
  // Set only after the heading, which prints in whatever colours are current.
  SetInk(console, colours, Ink::Title);
  PrintAt(console, title);
  console.Announce(title.text);
  SetNormalColours(console, colours.console);
  for (const TextRow& row : text) WriteTextRow(console, colours, row);
}

}  // namespace kesp::tutorial
