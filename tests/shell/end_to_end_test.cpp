// The real kespmenu in a real terminal: a walk through the menus and a help
// window, and out through Exit to the tutorial.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/screen_steps.h"
#include "tests/support/shipped_control_file.h"
#include "tests/support/temp_dir.h"
#include "tests/support/tmux.h"

namespace kesp::test {
namespace {

constexpr Look kFrame{.foreground = 15, .background = 4};  // bright white on blue
constexpr Look kLabel{.foreground = 4, .background = 7};   // the hot-key labels reversed: blue on light grey

TEST(ShellEndToEnd, MenusHelpWindowAndExit) {
  TempDir dir;
  WriteShippedControlFile();
  TmuxSession session("cd '" + dir.path().string() + "' && exec '" + BuildExecutable("kespmenu") + "'");

  ASSERT_TRUE(RunSteps(session, {
      {.fact = {25, 71, "X=Exit"}},
      {.fact = {2, 29, "Your Company Name Here"}},
      {.fact = {7, 10, "║  Estimating           ║"}},
      {.fact = {23, 3, "Use ↑ ↓ and Press Enter To Select"}},
      {.fact = {25, 1, "╚═E=Estimate══D=Display═══P=Print═══N=KPD Database══S=Set Up══H=Help══X=Exit═══╝"}},
      {.fact = {25, 2, "═", kFrame}},
      {.fact = {25, 3, "E=Estimate", kLabel}},
      {.keys = {"Enter"}, .fact = {17, 28, "Res. Rule-of-Thumb"}},  // Estimating
      {.fact = {3, 34, "Estimate Menu"}},
      {.keys = {"Escape"}, .fact = {17, 28, std::string(18, ' ')}},  // the Estimate Menu is gone
      {.fact = {3, 31, "Estimating Main Menu"}},
  }));
  EXPECT_EQ(session.Screen().find("Res. Rule-of-Thumb"), std::string::npos) << session.Screen();

  ASSERT_TRUE(RunSteps(session, {
      {.keys = {"Down", "Down", "Down", "Down", "Enter"}, .fact = {14, 28, "Rebuild Data Files"}},  // System Setup
      {.keys = {"Down", "Enter"}, .fact = {18, 13, "Press any key to remove window ..."}},  // Set Printer and Color
      {.fact = {10, 27, "Set Printer and Color"}},
      {.fact = {12, 13, "If you have a color monitor, you may select the"}},
      {.keys = {"F5"}, .fact = {14, 28, "Rebuild Data Files"}},  // any key removes the window
      {.fact = {18, 13, std::string(34, ' ')}},
      {.fact = {3, 32, "System Setup Menu"}},
  }));
  EXPECT_EQ(session.Screen().find("Press any key to remove window"), std::string::npos) << session.Screen();

  ASSERT_TRUE(RunSteps(session, {
      {.keys = {"Escape"}, .fact = {3, 31, "Estimating Main Menu"}},
      {.keys = {"End", "Enter"}, .fact = {21, 24, "RETURN TO DOS"}},  // Exit System: the tutorial's topic menu
      {.fact = {25, 71, "══════"}},  // the hot-key line is gone
  }));
  EXPECT_EQ(session.Screen().find("X=Exit"), std::string::npos) << session.Screen();
}

}  // namespace
}  // namespace kesp::test
