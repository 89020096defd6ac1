/*
 * Supplies the fixed texts of the cost database screens and of the windows shown over them. Each
 * function builds its image or window afresh from literals and keeps no state, so the calls may
 * come in any order. The three windows go through one helper that gives them the same place and
 * width.
 */
#include "costdb/screens.h"

#include <string_view>

namespace kesp::costdb {

namespace {

constexpr int kWindowLeft = 20;
constexpr int kWindowTextWidth = 56;

// The last line of both help windows.
constexpr std::string_view kRemoveWindowLine = "Press <ESC> to exit or any key to remove window ...";

// The list's array lives only until the calling expression ends, but the views in it point to
// literals, which stay.
TextWindow WindowOf(std::initializer_list<std::string_view> lines) {
  return HelpWindowAt(kWindowLeft, kWindowTextWidth, lines);
}

}  // namespace

// The values are plain text placed by hand. Those of fields 4 to 7 have their decimal points in
// column 36, which is why 5000.00 starts in column 32 and 0.00 in 35.
ScreenImage MaintenanceScreen() {
  return MakeScreenImage({
      {2, 30, "Your Company Name Here"},
      {3, 29, "KPD Data Base Maintenance"},
      {7, 4, "0 - Mode"},
      {7, 14, "U"},
      {8, 4, "1 - Item Code"},
      {8, 19, "110001"},
      {9, 4, "2 - Desc"},
      {9, 14, "PROJECT MANAGER, TYPICAL"},
      {10, 4, "3 - Unit Measure"},
      {10, 22, "MO"},
      {11, 4, "4 - Labor Hours Per U/M"},
      {11, 35, "0.0000"},
      {12, 4, "5 - Labor Cost Per U/M"},
      {12, 35, "0.00"},
      {12, 43, "5A - Labor Rate/Hr: 0.00"},
      {13, 4, "6 - Material Cost Per U/M"},
      {13, 35, "0.000"},
      {14, 4, "7 - Other Cost Per U/M"},
      {14, 32, "5000.00"},
      {17, 8, "ENTER OPTION :"},
      {20, 5, "Records Active - 19257"},
      {22, 5, "MODES: (U)pdate or add; (D)elete; (F)orward Scan; (B)ackward Scan; (E)xit"},
  });
}

TextWindow MaintenanceHelp() {
  return WindowOf({
      "You may change any cost item in the KPD Database",
      "with this screen. You can also delete cost items and",
      "add your own cost items to the database.  Each cost",
      "item has a unique cost item code; enter the code and",
      "the cost item is displayed at once for your review and",
      "changes.",
      "",
      kRemoveWindowLine,
  });
}

TextWindow MasterListHelp() {
  return WindowOf({
      "You may display sections of the KPD Database quickly",
      "with this screen.  Two lines are shown for each cost",
      "item, showing all the cost and descriptive information",
      "for that item.",
      "",
      "",
      kRemoveWindowLine,
  });
}

ScreenImage ReportTitleScreen() { return ReportTitleImage("Press <ESC> to return or any other key to continue .."); }

// Ends with a line of its own instead of kRemoveWindowLine, because a key pressed here starts the
// printing.
TextWindow PrintWindow() {
  return WindowOf({
      "You may print the whole Kappadex Database with this",
      "report, or select a range of its cost items and print",
      "only the cost items within that range.",
      "",
      "Press <ESC> to return or any key to begin printing ..",
  });
}

}  // namespace kesp::costdb
