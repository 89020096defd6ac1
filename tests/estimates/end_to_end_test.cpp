// The real executable in a real terminal: from the shell's menu through the
// four screens of "Add A New Estimate" and back.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/shipped_control_file.h"
#include "tests/support/temp_dir.h"
#include "tests/support/tmux.h"

namespace kesp::test {
namespace {

TEST(KespDemoEndToEnd, AddANewEstimateThenFourEscIsBackInTheEstimateMenu) {
  TempDir dir;
  WriteShippedControlFile();
  TmuxSession tmux("cd '" + dir.path().string() + "' && exec '" + BuildExecutable("kespmenu") + "'");
  ASSERT_TRUE(Shows(tmux.WaitFor("Estimating Main Menu"), "Exit System"));
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(Shows(tmux.WaitFor("Add A New Estimate"), "Estimate Menu"));
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(Shows(tmux.WaitFor("Estimate Header Entry"), "1 - Estimate Number:  89-349R"));
  tmux.SendKeys({"Escape"});
  ASSERT_TRUE(Shows(tmux.WaitFor("Estimate Detail Entry"), "EDGE FORMS, TO 6FT HIGH, 1.5BF"));
  tmux.SendKeys({"Escape"});
  ASSERT_TRUE(Shows(tmux.WaitFor("FEN   Fences....."), "║ FAN   Fans....."));
  tmux.SendKeys({"Escape"});
  ASSERT_TRUE(Shows(tmux.WaitFor("FAN FANS"), "FAN011  50 CFM CEILING EXHAUST FAN"));
  tmux.SendKeys({"Escape"});
  const std::string menu = tmux.WaitFor("Estimate Menu");
  EXPECT_TRUE(Shows(menu, "║  Add A New Estimate  ║"));
  EXPECT_FALSE(Shows(menu, "FAN FANS"));
  EXPECT_TRUE(Shows(menu, "E=Estimate"));
}

}  // namespace
}  // namespace kesp::test
