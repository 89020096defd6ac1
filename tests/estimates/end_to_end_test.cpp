// The real executable in a real terminal: from the shell's menu through the
// four screens of "Add A New Estimate" and back.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/screen_steps.h"
#include "tests/support/shipped_control_file.h"
#include "tests/support/temp_dir.h"
#include "tests/support/tmux.h"

namespace kesp::test {
namespace {

// Each Esc is followed by a text of the screen it should lead to, so a skipped or repeated screen
// fails at its own step. Steps without keys check more of the screen already reached.
TEST(KespDemoEndToEnd, AddANewEstimateThenFourEscIsBackInTheEstimateMenu) {
  TempDir dir;
  WriteShippedControlFile();
  // The shell changes to the test's folder first, so the program runs there, and exec then
  // replaces the shell with the program. The single quotes keep a path with blanks in one piece.
  TmuxSession tmux("cd '" + dir.path().string() + "' && exec '" + BuildExecutable("kespmenu") + "'");
  ASSERT_TRUE(RunSteps(tmux, {
      {.fact = {3, 31, "Estimating Main Menu"}},
      {.fact = {13, 13, "Exit System"}},
      {.keys = {"Enter"}, .fact = {10, 28, "Add A New Estimate"}},
      {.fact = {3, 34, "Estimate Menu"}},
      {.keys = {"Enter"}, .fact = {3, 30, "Estimate Header Entry"}},
      {.fact = {6, 3, "1 - Estimate Number:  89-349R"}},
      {.keys = {"Escape"}, .fact = {3, 30, "Estimate Detail Entry"}},
      {.fact = {11, 21, "EDGE FORMS, TO 6FT HIGH, 1.5BF"}},
      {.keys = {"Escape"}, .fact = {4, 3, "FEN   Fences....."}},
      {.fact = {3, 1, "║ FAN   Fans....."}},
      {.keys = {"Escape"}, .fact = {2, 3, "FAN FANS"}},
      {.fact = {13, 3, "FAN011  50 CFM CEILING EXHAUST FAN"}},
      {.keys = {"Escape"}, .fact = {3, 34, "Estimate Menu"}},
      {.fact = {10, 25, "║  Add A New Estimate  ║"}},
      {.fact = {2, 3, std::string(8, ' ')}},  // where FAN FANS stood
      {.fact = {25, 3, "E=Estimate"}},
  }));
  // The step above looked only at the place where the heading stood; this searches the whole
  // terminal for remains of the last screen.
  EXPECT_EQ(tmux.Screen().find("FAN FANS"), std::string::npos) << tmux.Screen();
}

}  // namespace
}  // namespace kesp::test
