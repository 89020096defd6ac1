#pragma once
// The shell's eleven help windows: the general help and the ten windows that
// explain product functions the demonstration does not show live.
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/text_window.h"

namespace kesp::shell {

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

const HelpWindow& Window(HelpWindowName name);

const std::vector<std::string>& HelpLines(const HelpWindow& window);

}  // namespace kesp::shell
