#pragma once
// Runs of the shell on the headless console, with the other four programs
// replaced by stand-ins that note the chained state they receive.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "package/programs/programs.h"
#include "tests/support/headless_run.h"
#include "tests/support/screen_text.h"
#include "tests/support/shipped_control_file.h"
#include "tests/support/stand_in.h"
#include "tests/support/temp_dir.h"

namespace kesp::test {

class ShellTest : public ::testing::Test {
 protected:
  ShellTest() {
    WriteShippedControlFile();
    for (const std::string_view name : {programs::KESPTEXT, programs::KESPDEMO, programs::KESPDMO1, programs::KESPDMO2})
      StandInFor(name);
  }

  // Replaces a program of the package by a stand-in.
  void StandInFor(std::string_view name, AfterArrival after = AfterArrival::kEndsTheRun) {
    registry.insert_or_assign(std::string(name), StandIn(name, arrivals, after));
  }

  // Runs the shell from a zeroed chained state; false when it waits for a key.
  bool RunShell(const std::vector<Key>& keys) {
    Script(keys);
    return run.Run(programs::KESPMENU);
  }

  // Runs the shell with the chained state as the test left it.
  bool ReEnterShell(const std::vector<Key>& keys) {
    Script(keys);
    return run.Run(programs::KESPMENU, false);
  }

  void Script(const std::vector<Key>& keys) {
    for (const Key key : keys) run.backend.Script(key);
  }

  std::string Row(int row, int col, int length) const { return RowText(run.console, row, col, length); }
  int Attr(int row, int col) const { return AttrAt(run.console, row, col); }
  bool ScreenIs(const ScreenBuffer& image) const {
    return std::equal(image.begin(), image.end(), run.console.Cells().begin());
  }

  TempDir dir;
  ProgramRegistry registry = PackagePrograms();
  std::vector<Arrival> arrivals;
  HeadlessRun run{registry};
};

// The box of a menu: corners and entries at their places; `highlighted` in
// reverse video, the other entries normal.
struct MenuBox {
  int top, left, width;
  std::vector<std::string> entries;  // as stored, before the box cuts them to its width
};

inline void ExpectMenuBox(const Console& console, const MenuBox& box, int highlighted) {
  const int bottom = box.top + static_cast<int>(box.entries.size()) + 1;
  const int right = box.left + box.width + 1;
  EXPECT_EQ(RowText(console, box.top, box.left, box.width + 2),
            FrameLine('\xC9', box.width, '\xBB'));
  EXPECT_EQ(RowText(console, bottom, box.left, box.width + 2),
            FrameLine('\xC8', box.width, '\xBC'));
  for (int i = 1; i <= static_cast<int>(box.entries.size()); ++i) {
    const int row = box.top + i;
    SCOPED_TRACE("entry " + std::to_string(i));
    EXPECT_EQ(RowText(console, row, box.left, 1), "\xBA");
    EXPECT_EQ(RowText(console, row, right, 1), "\xBA");
    EXPECT_EQ(RowText(console, row, box.left + 1, box.width),
              box.entries[static_cast<std::size_t>(i - 1)].substr(0, static_cast<std::size_t>(box.width)));
    EXPECT_TRUE(AllAttr(console, row, box.left + 1, box.width, i == highlighted ? kReverseAttr : kNormalAttr));
  }
}

// The menus as the shell shows them: box position, width and the entries as they stand.
inline const MenuBox kMainMenuBox{6, 10, 23,
                                  {"  Estimating           ", "  Display An Estimate  ", "  Print An Estimate    ",
                                   "  KPD Database         ", "  System Setup         ", "  Help                 ",
                                   "  Exit System          "}};
inline const MenuBox kEstimateMenuBox{9, 25, 22,
                                      {"  Add A New Estimate   ", "  Change An Estimate   ", "  Delete An Estimate   ",
                                       "  List All Estimates   ", "  Display An Estimate  ", "  Print An Estimate    ",
                                       "  Copy An Estimate     ", "  Res. Rule-of-Thumb   "}};
inline const std::vector<std::string> kReportEntries = {
    "  Detail Report                 ", "  Subdivision Report            ", "  Division Report (Commercial)  "};
inline const MenuBox kDisplayMenuBox{9, 25, 32, kReportEntries};
inline const MenuBox kPrintMenuBox{9, 25, 32, kReportEntries};
inline const MenuBox kSetupMenuBox{9, 25, 33,
                                   {"  Set Company Name and Address   ", "  Set Printer and Color          ",
                                    "  Set G&A and Profit Percent     ", "  Initialize System              ",
                                    "  Rebuild Data Files             "}};
inline const MenuBox kDatabaseMenuBox{9, 25, 34,
                                      {"  Add/Chg/Del Database Cost Item  ", "  Display Database Cost Items     ",
                                       "  Print Database Cost Items       ", "  Delete Range Of Cost Items      ",
                                       "  Load KPD Database               ", "  Global Update Of Database       "}};
inline const MenuBox kChangeMenuBox{12, 37, 31, {"  Change Estimate Detail       ", "  Change Estimate Description  "}};

// The titles on row 3, from column 28.
inline constexpr const char* kMainTitle = "   Estimating Main Menu  ";
inline constexpr const char* kEstimateTitle = "      Estimate Menu      ";
inline constexpr const char* kDisplayTitle = "      Display Menu       ";
inline constexpr const char* kPrintTitle = "        Print Menu       ";
inline constexpr const char* kSetupTitle = "    System Setup Menu    ";
inline constexpr const char* kDatabaseTitle = "    KPD Database Menu    ";
inline constexpr const char* kChangeTitle = "      Change Estimate    ";

}  // namespace kesp::test
