#pragma once
// What the tutorial shows: the title screen, the three topic menus and the
// sixteen pages, as tables kept apart from the flow that shows them.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "screen/text_screen.h"
#include "tutorial/text_page.h"

namespace kesp::tutorial {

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
extern const std::array<std::string, 3> MonitorEntries;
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
