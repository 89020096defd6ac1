// The Data Base Maintenance screen's help window, and the help texts of the
// cost database, which must fit their windows.
#include "costdb/screens.h"
#include "tests/costdb/costdb_run.h"
#include "tests/support/help_window_fit.h"

namespace kesp::test {
namespace {

// The help window goes with any key and comes back with a cursor key or
// Esc; Esc in it then ends the screen, which is left without the window.
TEST_F(CostDbTest, MaintenanceHelpComesAndGoes) {
  EXPECT_FALSE(Start(requests::KPDM, {Key::Char('x')}));
  const ScreenBuffer withoutWindow = run.console.Cells();
  EXPECT_TRUE(Start(requests::KPDM, {Key::Char('x'), keys::Up, keys::F(1), keys::Esc, keys::Esc}));
  EXPECT_TRUE(HandedBackOnce());
  EXPECT_EQ(run.console.Cells(), withoutWindow);
}

// The help windows of the maintenance screen and the master list, and the print window.
TEST(CostDbWindows, EveryLineFitsItsWindowBesideTheTwoLeadingBlanks) {
  EXPECT_TRUE(HelpLinesFit(costdb::MaintenanceHelp()));
  EXPECT_TRUE(HelpLinesFit(costdb::MasterListHelp()));
  EXPECT_TRUE(HelpLinesFit(costdb::PrintWindow()));
}

}  // namespace
}  // namespace kesp::test
