// The whole package in a real terminal at 80 x 25: from the tutorial's
// title screen through a page of each topic, every shell menu, every help
// window and every request code's demonstration, back to the tutorial and
// out, with the printer file, the control file and the terminal checked at
// the end.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/control_file.h"
#include "tests/e2e/screen_steps.h"
#include "tests/support/temp_dir.h"
#include "tests/support/tmux.h"

namespace kesp::test {
namespace {

// The colour record's looks: text 15 on 1, the reversed highlight (whose
// background 15 shows as 7), titles and names, window frames 47h, window text 70h.
constexpr Look kHighlight{.foreground = 4, .background = 7};
constexpr Look kTitle{.foreground = 9, .background = 4};
constexpr Look kName{.foreground = 11, .background = 4};
constexpr Look kWindowFrame{.foreground = 7, .background = 1};
constexpr Look kWindowText{.foreground = 0, .background = 7};

// Any key that has no meaning of its own where it is pressed.
const std::vector<std::string> kAnyKey = {"Space"};

const std::vector<Step> kTutorial = {
    {.fact = {13, 30, "  COLOR OR EGA  ", kHighlight}},
    {.keys = {"Enter"}, .fact = {5, 27, "QUICK AND EASY ESTIMATING", kTitle}},
    {.keys = {"Enter"}, .fact = {15, 19, "  A SIMPLIFIED OPERATING ENVIRONMENT        ", kHighlight}},
    {.keys = {"Enter"}, .fact = {5, 23, "A Simplified Operating Environment", kTitle}},
    {.keys = kAnyKey, .fact = {15, 19, "  A SIMPLIFIED OPERATING ENVIRONMENT        ", kHighlight}},
    {.keys = {"Escape"}, .fact = {17, 22, "  WHAT'S THIS SYSTEM ALL ABOUT ?  ", kHighlight}},
    {.keys = {"Down", "Down", "Enter"}, .fact = {13, 13, "   WHO ARE SOME OF THE COMPANIES USING VELT SOFTWARE ", kHighlight}},
    {.keys = {"Enter"}, .fact = {5, 11, "Who Are Some Of The Companies Using VELT Estimating Products", kTitle}},
    {.keys = kAnyKey, .fact = {4, 11, "Who Are Some Of The Companies Using VELT Estimating Products", kTitle}},
    {.keys = kAnyKey, .fact = {5, 26, "HERE'S WHAT OUR CUSTOMERS SAY", kTitle}},
    {.keys = {"Escape"}, .fact = {19, 22, "  HERE'S WHAT OUR CUSTOMERS SAY   ", kHighlight}},
    {.keys = {"Down", "Enter"}, .fact = {21, 20, "Call VELT Sales", kName}},
    {.keys = kAnyKey, .fact = {5, 29, "Satisfaction Guaranteed ", kTitle}},
    {.keys = kAnyKey, .fact = {20, 22, "  GREAT ...!  HOW DO I GET ONE ?  ", kHighlight}},
    {.keys = {"Up", "Up", "Enter"}, .fact = {23, 4, "To start the demonstration press any key ..."}},
};

const std::vector<Step> kShell = {
    // Any key on page H hands over to the shell: its main menu, and "Add A
    // New Estimate" through its four screens.
    {.keys = kAnyKey, .fact = {7, 11, "  Estimating           ", kHighlight}},
    {.keys = {"Enter"}, .fact = {10, 26, "  Add A New Estimate  ", kHighlight}},
    {.keys = {"Enter"}, .fact = {17, 23, "You may change the name, description or date", kWindowText}},
    {.keys = {"Escape"}, .fact = {11, 21, "EDGE FORMS, TO 6FT HIGH, 1.5BF"}},
    {.keys = {"Escape"}, .fact = {16, 3, "GUT   Gutters and", kWindowText}},
    {.keys = {"Escape"}, .fact = {12, 72, "      ", kWindowText}},
    // The Change Estimate menu and its two codes, then the other codes of the Estimate Menu.
    {.keys = {"Escape"}, .fact = {10, 26, "  Add A New Estimate  ", kHighlight}},
    {.keys = {"Down", "Enter"}, .fact = {13, 38, "  Change Estimate Detail       ", kHighlight}},
    {.keys = {"Enter"}, .fact = {13, 22, "When you add cost items to an estimate, you can scan", kWindowText}},
    {.keys = {"Escape"}, .fact = {13, 38, "  Change Estimate Detail       ", kHighlight}},
    {.keys = {"Down", "Enter"}, .fact = {3, 30, "Estimate Header Entry"}},
    {.keys = {"Escape"}, .fact = {13, 38, "  Change Estimate Detail       ", kHighlight}},
    {.keys = {"Escape"}, .fact = {3, 28, "      Estimate Menu      "}},
    {.keys = {"Down", "Down", "Enter"}, .fact = {6, 25, "89-349R"}},
    {.keys = {"Escape"}, .fact = {10, 26, "  Add A New Estimate  ", kHighlight}},
    {.keys = {"Down", "Down", "Down", "Enter"}, .fact = {3, 35, "List Estimates"}},
    {.keys = {"Escape"}, .fact = {10, 26, "  Add A New Estimate  ", kHighlight}},
    // The Estimate Menu's two help windows, each back on the entry that opened it.
    {.keys = {"End", "Enter"}, .fact = {8, 26, "Rule of Thumb Estimate", kWindowText}},
    {.keys = kAnyKey, .fact = {17, 26, "  Res. Rule-of-Thumb  ", kHighlight}},
    {.keys = {"Up", "Enter"}, .fact = {7, 10, "╔═", kWindowFrame}},
    {.keys = kAnyKey, .fact = {16, 26, "  Copy An Estimate    ", kHighlight}},
    // The Print Menu from the Estimate Menu, and the three printed reports.
    {.keys = {"Up", "Enter"}, .fact = {10, 26, "  Detail Report                 ", kHighlight}},
    {.keys = {"Enter"}, .fact = {3, 35, "Report Title"}},
    {.keys = kAnyKey, .fact = {14, 21, "  You may print the cost items which you have entered   ", kWindowText}},
    {.keys = {"p"}, .fact = {10, 26, "  Detail Report                 ", kHighlight}},
    {.keys = {"Down", "Enter"}, .fact = {10, 6, "Reports require a wide carriage printer or a small carriage printer"}},
    {.keys = kAnyKey, .fact = {13, 21, "  In the Tallyframe, Subdivisions are", kWindowText}},
    // Esc in the explanation window prints nothing; the second time the report is printed.
    {.keys = {"Escape"}, .fact = {10, 26, "  Detail Report                 ", kHighlight}},
    {.keys = {"Down", "Enter"}, .fact = {10, 6, "Reports require a wide carriage printer or a small carriage printer"}},
    {.keys = kAnyKey, .fact = {13, 21, "  In the Tallyframe, Subdivisions are", kWindowText}},
    {.keys = {"p"}, .fact = {10, 26, "  Detail Report                 ", kHighlight}},
    {.keys = {"Down", "Down", "Enter"}, .fact = {24, 3, "Press any key"}},
    {.keys = kAnyKey, .fact = {15, 19, "╔═", kWindowFrame}},
    {.keys = {"p"}, .fact = {10, 26, "  Detail Report                 ", kHighlight}},
    // The Display Menu by its hot key, and the three displays.
    {.keys = {"Escape"}, .fact = {3, 28, "   Estimating Main Menu  "}},
    {.keys = {"d"}, .fact = {8, 11, "  Display An Estimate  ", kHighlight}},
    {.keys = {"Enter"}, .fact = {4, 1, "CAB023 60 W, 4 DOOR, 4 DRAWER FR     1 EA       1      26    225      0     251"}},
    {.keys = {"Escape"}, .fact = {10, 26, "  Detail Report                 ", kHighlight}},
    {.keys = {"Down", "Enter"}, .fact = {4, 1, "APP *  Appraisal Fees..................         0       0      0    450     450"}},
    {.keys = {"Escape"}, .fact = {10, 26, "  Detail Report                 ", kHighlight}},
    {.keys = {"Down", "Down", "Enter"}, .fact = {4, 1, "1  **  GENERAL REQUIREMENTS 1                   1      41     50  46598   46689"}},
    {.keys = {"Escape"}, .fact = {10, 26, "  Detail Report                 ", kHighlight}},
    // The KPD Database Menu by its hot key: its three codes and its three help windows.
    {.keys = {"n"}, .fact = {10, 26, "  Add/Chg/Del Database Cost Item  ", kHighlight}},
    {.keys = {"Enter"}, .fact = {3, 29, "KPD Data Base Maintenance"}},
    {.keys = {"Escape"}, .fact = {10, 26, "  Add/Chg/Del Database Cost Item  ", kHighlight}},
    {.keys = {"Down", "Enter"}, .fact = {1, 1, "AS OF 05/01/89"}},
    {.keys = {"Escape"}, .fact = {10, 26, "  Add/Chg/Del Database Cost Item  ", kHighlight}},
    {.keys = {"Down", "Down", "Enter"}, .fact = {24, 3, "Press <ESC> to return or any other key to continue .."}},
    {.keys = kAnyKey, .fact = {22, 21, "  Press <ESC> to return or any key to begin printing ..", kWindowText}},
    // One printout: the print window comes back at once, and Esc leaves it.
    {.keys = {"p", "Escape"}, .fact = {10, 26, "  Add/Chg/Del Database Cost Item  ", kHighlight}},
    {.keys = {"Down", "Down", "Down", "Enter"}, .fact = {8, 24, "Delete Range Of Cost Items", kWindowText}},
    {.keys = kAnyKey, .fact = {13, 26, "  Delete Range Of Cost Items      ", kHighlight}},
    {.keys = {"Down", "Enter"}, .fact = {8, 28, "Load KPD Database", kWindowText}},
    {.keys = kAnyKey, .fact = {14, 26, "  Load KPD Database               ", kHighlight}},
    {.keys = {"Down", "Enter"}, .fact = {8, 25, "Global Update Of Database", kWindowText}},
    {.keys = kAnyKey, .fact = {15, 26, "  Global Update Of Database       ", kHighlight}},
    // The System Setup Menu by its hot key and its five help windows.
    {.keys = {"s"}, .fact = {10, 26, "  Set Company Name and Address   ", kHighlight}},
    {.keys = {"Enter"}, .fact = {10, 25, "Set Company Name and Address", kWindowText}},
    {.keys = kAnyKey, .fact = {10, 26, "  Set Company Name and Address   ", kHighlight}},
    {.keys = {"Down", "Enter"}, .fact = {10, 27, "Set Printer and Color", kWindowText}},
    {.keys = kAnyKey, .fact = {11, 26, "  Set Printer and Color          ", kHighlight}},
    {.keys = {"Down", "Enter"}, .fact = {10, 24, "Set G&A and Profit Percent", kWindowText}},
    {.keys = kAnyKey, .fact = {12, 26, "  Set G&A and Profit Percent     ", kHighlight}},
    {.keys = {"Down", "Enter"}, .fact = {10, 28, "Initialize System", kWindowText}},
    {.keys = kAnyKey, .fact = {13, 26, "  Initialize System              ", kHighlight}},
    {.keys = {"Down", "Enter"}, .fact = {11, 30, "Rebuild Data Files", kWindowText}},
    {.keys = kAnyKey, .fact = {14, 26, "  Rebuild Data Files             ", kHighlight}},
    // The general help window by its hot key, then Exit System back to the tutorial.
    {.keys = {"h"}, .fact = {9, 15, "Throughout the Tallyframe, Help Screens", kWindowText}},
    {.keys = kAnyKey, .fact = {12, 11, "  Help                 ", kHighlight}},
    {.keys = {"End", "Enter"}, .fact = {18, 22, "  HOW DOES IT WORK ?              ", kHighlight}},
    {.keys = {"End", "Enter"}, .fact = {0, 0, "exit=0"}},
};

// What the printer file holds: the detail, subdivision and division reports
// and the master list, each followed by a line holding a form feed.
constexpr int kPrintoutLengths[] = {49, 53, 42, 27};

std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < bytes.size();) {
    const std::size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(bytes.substr(start) + "(no line end)");
      break;
    }
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

TEST(TourEndToEnd, TheWholePackageFromTheTutorialAndBack) {
  TempDir dir;
  CopyShippedControlFile(dir.path());
  const auto shipped = std::filesystem::last_write_time(kControlFileName);
  const std::string printout = (dir.path() / "printer.txt").string();
  TmuxSession tmux(RunThenReport(dir.path(), BuildExecutable("kesptext")), {}, {"KESP_PRINTER=" + printout});

  std::vector<Step> tour = kTutorial;
  tour.insert(tour.end(), kShell.begin(), kShell.end());
  ASSERT_TRUE(RunSteps(tmux, tour));

  EXPECT_EQ(tmux.WaitForExit(), 0);
  const std::string screen = tmux.Screen();
  EXPECT_TRUE(InNormalMode(screen)) << screen;
  EXPECT_EQ(screen.find("TALLYFRAME"), std::string::npos) << screen;  // the program's screen is gone

  const std::vector<std::string> lines = Lines(ReadFile(printout));
  std::size_t formFeed = 0;
  for (const int length : kPrintoutLengths) {
    formFeed += length;
    ASSERT_LT(formFeed, lines.size());
    EXPECT_EQ(lines[formFeed], "\f") << "after line " << formFeed;
    ++formFeed;
  }
  EXPECT_EQ(lines.size(), formFeed);
  EXPECT_GT(std::filesystem::last_write_time(kControlFileName), shipped);  // the monitor choice was written
  EXPECT_EQ(ReadFile(kControlFileName), std::string(8 * kRecordLength, ' ') + MakeControlRecord(MonitorType::Colour));
}

}  // namespace
}  // namespace kesp::test
