// The printed master list reached as a user reaches it: from the shell's KPD
// Database Menu, and back to that menu afterwards.
#include <gtest/gtest.h>

#include "tests/support/headless_run.h"
#include "tests/support/screen_text.h"
#include "tests/support/shipped_control_file.h"
#include "tests/support/temp_dir.h"

namespace kesp::test {
namespace {

TEST(CostDbThroughShellTest, PrintDatabaseCostItemsPrintsOnceAndComesBackToTheMenu) {
  TempDir dir;
  WriteShippedControlFile();
  HeadlessRun run;
  const Key a = Key::Char('a');
  // Main menu entry 4, KPD Database Menu entry 3; a key on the title screen,
  // a key in the print window, Esc.
  run.Keys({keys::Down, keys::Down, keys::Down, keys::Enter, keys::Down, keys::Down, keys::Enter, a, a, keys::Esc});
  EXPECT_FALSE(run.Run(programs::KESPMENU));  // waiting in the shell again
  EXPECT_TRUE(run.backend.ScriptDone());
  EXPECT_EQ(run.machine.chain.RequestCode, "KPDP");
  EXPECT_EQ(run.machine.chain.ReturnFlag, Flag::True);
  EXPECT_EQ(RowText(run.console, 3, 28, 25), "    KPD Database Menu    ");
  ASSERT_EQ(run.printer.lines.size(), 28u);
  EXPECT_EQ(run.printer.lines[7].substr(0, 6), "APP001");
  EXPECT_EQ(run.printer.lines.back(), "\f");
}

}  // namespace
}  // namespace kesp::test
