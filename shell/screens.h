#pragma once
// The shell's screens: the framed screen every shell menu stands on (the
// heading with the company name and the menu title, the frame, the prompt and
// the hot-key line), and the eleven help windows: the general help and the
// ten windows that explain product functions the demonstration does not show live.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/console_colours.h"
#include "screen/console.h"
#include "screen/text_at.h"
#include "toolkit/text_window.h"

namespace kesp::shell {

// --- the shell screen ---------------------------------------------------------

// The company name the header shows, blanks and all.
extern const std::string_view kCompanyName;

// The prompt under the menus.
extern const TextAt kMenuPrompt;

// The hot-key labels on the bottom row.
std::span<const TextAt> HotKeyLabels();

// Rows 2 to 4, in the current colours: the company name without its blanks
// and the title as it is, each centred on column 40, and a double line.
void DrawMenuHeader(Console& console, std::string_view company, std::string_view title);

// The hot-key labels on row 25 in reverse video, over the frame's bottom line.
void DrawHotKeyLine(Console& console, const ConsoleColours& colours);

// Heading, frame and hot-key line, the title told to a screen reader; the
// console colours are the normal ones afterwards.
void DrawShellScreen(Console& console, const ConsoleColours& colours, std::string_view company,
                     std::string_view title);

// The prompt under the menus, in the current colours.
void WriteMenuPrompt(Console& console);

// --- help windows -------------------------------------------------------------

enum class HelpWindowName {
  General,
  CopyAnEstimate,
  RuleOfThumbEstimate,
  DeleteRangeOfCostItems,
  LoadKpdDatabase,
  GlobalUpdateOfDatabase,
  SetCompanyNameAndAddress,
  SetPrinterAndColor,
  SetProfitPercent,
  InitializeSystem,
  RebuildDataFiles,
};

// Where the shell goes once the window has been removed.
enum class FollowUp {
  MainMenu,      // the general help: MenuId "15", the main menu drawn afresh
  EstimateMenu,  // the Estimate Menu's windows: that menu again
  ReEntry,       // the System Setup and KPD Database windows: the shell's re-entry point
};

// A title line: the title after a number of blanks that centres it.
struct HelpTitle {
  int blanks;
  std::string_view text;  // empty: no title line
};

struct HelpWindow {
  HelpWindowName name;
  HelpTitle title;
  // Its HelpLines, each padded to the text width: the title line and a blank
  // row (when it has a title), the text two blanks in, a blank row and the
  // closing prompt.
  TextWindow window;
  FollowUp followUp;
};

// The window over `frame` with its title, its text two blanks in and the
// closing prompt; the text starts right of the frame's left side.
HelpWindow MakeHelpWindow(HelpWindowName name, ScreenRegion frame, int textWidth, HelpTitle title,
                          std::vector<std::string_view> text, FollowUp followUp);

// Every help window, in the order of HelpWindowName.
const std::vector<HelpWindow>& HelpWindows();

const HelpWindow& Window(HelpWindowName name);

const std::vector<std::string>& HelpLines(const HelpWindow& window);

}  // namespace kesp::shell
