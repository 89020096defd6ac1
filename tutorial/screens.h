#pragma once
// The tutorial's screens: the title screen with the monitor choice, and the
// screens of text (a heading on rows 2 and 3, a title, and rows of text built
// from fragments in the normal, name, price or title colour) that make up the
// topic menus and the sixteen pages. The contents are tables kept apart from
// the flow that shows them.
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/console_colours.h"
#include "base/control_file.h"
#include "screen/console.h"
#include "screen/text_at.h"
#include "screen/text_screen.h"

namespace kesp::tutorial {

// --- screens of text ----------------------------------------------------------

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
  constexpr Fragment(const char* plainText) : text(plainText) {}  // plain text, the common case
  constexpr Fragment(std::string_view inkedText, Ink textInk, int startColumn = 0)
      : text(inkedText), ink(textInk), column(startColumn) {}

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

// Clears the screen and writes the heading, the title in TitleColour (told to
// a screen reader) and the text rows; the colours end as Foreground on Background.
void WriteTextScreen(Console& console, const TutorialColours& colours, const TextAt& title,
                     std::span<const TextRow> text);

// --- title screen -------------------------------------------------------------

struct LogoPoint {
  int row, column;
};
// The maker's logo in asterisks, ended by the point whose row is -1.
extern const std::vector<LogoPoint> LogoPoints;

// The product's name beside the logo, each 27 characters.
extern const TextAt kTitleProductLine;        // written with a line end
extern const TextAt kTitleDemonstrationLine;  // written without one

// Index 0 is never shown; entry 1 is the colour monitor, entry 2 the monochrome one.
extern const std::array<std::string, 3> kMonitorEntries;
// The framed window the entries stand in, one entry a row just inside its frame.
extern const ScreenRegion kMonitorWindow;
inline constexpr int kMonitorEntryWidth = 16;

// Every hint and prompt at the foot of a screen starts in this column.
inline constexpr int kPromptColumn = 3;
inline constexpr int kMonitorHintRow = 23;
extern const std::string_view kMonitorHint;

// --- menus --------------------------------------------------------------------

struct MenuScreen {
  TextAt title;
  std::vector<TextRow> introduction;
  int hintRow;
  int boxRow, boxColumn, width;  // where BAR1 draws its box
  std::vector<std::string> entries;  // index 0 is never shown
};

extern const std::string_view kTopicHint;
extern const MenuScreen kTopicMenu;
extern const MenuScreen kAboutMenu;
extern const MenuScreen kCustomerMenu;

// The pages an entry of a sub-menu shows, in order; the sub-menu's last
// entry, back to the topic menu, shows none.
using PageSequence = std::vector<const Page*>;
extern const std::vector<PageSequence> kAboutPages;
extern const std::vector<PageSequence> kCustomerPages;
extern const PageSequence kOrderingPages;

// --- pages --------------------------------------------------------------------

extern const std::string_view kContinuePrompt;

extern const Page kPageA1, kPageB1, kPageB2, kPageC1, kPageC2, kPageC3, kPageD1, kPageD2, kPageE1;
extern const Page kPageH, kPageG1, kPageG2;
extern const Page kPageW1, kPageW2, kPageT1, kPageT2;

// Page H's last line, in place of the continue prompt.
extern const TextRow kStartDemonstrationLine;

}  // namespace kesp::tutorial
