// The Esc action of every menu, the remembered entries and the round trip
// through a demonstration program.
#include "tests/shell/shell_fixture.h"

namespace kesp::test {
namespace {

using keys::Down;
using keys::Enter;
using keys::Esc;

struct EscCase {
  std::string name;
  std::vector<Key> keys;  // opens the menu whose Esc is tested
  const char* titleAfter;
  const MenuBox* boxAfter;
  int highlightAfter;
  int goneRow, goneCol;  // a cell of the menu left, blank again afterwards
};

class EscTest : public ShellTest, public ::testing::WithParamInterface<EscCase> {};

TEST_P(EscTest, GoesBackToItsMenu) {
  const EscCase& c = GetParam();
  std::vector<Key> keys = c.keys;
  keys.push_back(Esc);
  EXPECT_FALSE(RunShell(keys));
  EXPECT_EQ(Row(3, 28, 25), c.titleAfter);
  ExpectMenuBox(run.console, *c.boxAfter, c.highlightAfter);
  EXPECT_EQ(Row(c.goneRow, c.goneCol, 1), " ");
  EXPECT_TRUE(arrivals.empty());
}

INSTANTIATE_TEST_SUITE_P(
    EveryMenu, EscTest,
    ::testing::Values(EscCase{"Estimate", {Enter}, kMainTitle, &kMainMenuBox, 1, 18, 40},
                      EscCase{"Display", {Down, Enter}, kMainTitle, &kMainMenuBox, 1, 13, 50},
                      EscCase{"Print", {Down, Down, Enter}, kMainTitle, &kMainMenuBox, 1, 13, 50},
                      EscCase{"Database", {Down, Down, Down, Enter}, kMainTitle, &kMainMenuBox, 1, 16, 50},
                      EscCase{"SystemSetup", {Down, Down, Down, Down, Enter}, kMainTitle, &kMainMenuBox, 1, 15, 50},
                      // Reached from the Estimate Menu, Display and Print still go back to the main menu.
                      EscCase{"DisplayFromEstimate", {Enter, Down, Down, Down, Down, Enter}, kMainTitle,
                              &kMainMenuBox, 1, 18, 40},
                      EscCase{"PrintFromEstimate", {Enter, Down, Down, Down, Down, Down, Enter}, kMainTitle,
                              &kMainMenuBox, 1, 18, 40},
                      EscCase{"ChangeEstimate", {Enter, Down, Enter}, kEstimateTitle, &kEstimateMenuBox, 1, 13, 60}),
    [](const ::testing::TestParamInfo<EscCase>& instance) { return instance.param.name; });

// A demonstration that hands back: the saved screen comes back and the menu
// the user came from is offered again, at entry 1 (the remembered entries
// are gone with the shell that handed over).
TEST_F(ShellTest, ReturnFromADemonstrationReopensTheSubMenuAtEntryOne) {
  StandInFor(programs::KESPDEMO, AfterArrival::kHandsBack);
  EXPECT_FALSE(RunShell({Enter, Down, Down, Down, Enter}));  // Estimating, List All Estimates
  ASSERT_EQ(arrivals.size(), 1u);
  EXPECT_EQ(arrivals[0].chain.RequestCode, "LA");
  EXPECT_EQ(run.machine.chain.ReturnFlag, Flag::True);
  EXPECT_EQ(Row(3, 28, 25), kEstimateTitle);
  ExpectMenuBox(run.console, kEstimateMenuBox, 1);
  // Beside it, the main menu as it was when Estimating was chosen.
  EXPECT_EQ(Row(7, 11, 14), "  Estimating  ");
  EXPECT_EQ(Attr(7, 11), kReverseAttr);
}

TEST_F(ShellTest, EscFromChangeEstimateKeepsEntryTwoOnlyOnceReturnFlagIsTrue) {
  // Fresh from the tutorial: every menu opens on entry 1.
  EXPECT_FALSE(RunShell({Enter, Down, Enter, Esc}));
  ExpectMenuBox(run.console, kEstimateMenuBox, 1);

  // After a demonstration has handed back, the same path comes back to entry 2.
  test::HeadlessRun second(registry);
  StandInFor(programs::KESPDEMO, AfterArrival::kHandsBack);
  second.Keys({Enter, Enter, Down, Enter, Esc});  // Add A New Estimate; back; Change An Estimate; Esc
  EXPECT_FALSE(second.Run(programs::KESPMENU));
  EXPECT_EQ(RowText(second.console, 3, 28, 25), kEstimateTitle);
  ExpectMenuBox(second.console, kEstimateMenuBox, 2);
}

TEST_F(ShellTest, EscFromChangeEstimateAfterReEntryStartsAtEntryOne) {
  StandInFor(programs::KESPDEMO, AfterArrival::kHandsBack);
  // Change Estimate Detail; back in the Change Estimate menu; Esc.
  EXPECT_FALSE(RunShell({Enter, Down, Enter, Enter, Esc}));
  EXPECT_EQ(Row(3, 28, 25), kEstimateTitle);
  ExpectMenuBox(run.console, kEstimateMenuBox, 1);
  EXPECT_EQ(Row(13, 60, 1), " ");  // the Change Estimate box is gone with SubMenuScreen
}

TEST_F(ShellTest, TheMainMenuLoopResetsRememberedEntriesAndHotKeysDoNot) {
  const Key s = Key::Char('s');
  // A help window makes ReturnFlag true; Set G&A and Profit Percent comes back highlighted.
  EXPECT_FALSE(RunShell({Down, Down, Down, Down, Enter, Down, Down, Enter, Esc}));
  ExpectMenuBox(run.console, kSetupMenuBox, 3);

  // Through the main menu loop the remembered entry is 1 again.
  test::HeadlessRun viaMainMenu(registry);
  viaMainMenu.Keys({Down, Down, Down, Down, Enter, Down, Down, Enter, Esc, Esc, s});
  EXPECT_FALSE(viaMainMenu.Run(programs::KESPMENU));
  ExpectMenuBox(viaMainMenu.console, kSetupMenuBox, 1);

  // By hot keys alone it stays.
  test::HeadlessRun viaHotKeys(registry);
  viaHotKeys.Keys({Down, Down, Down, Down, Enter, Down, Down, Enter, Esc, Key::Char('d'), s});
  EXPECT_FALSE(viaHotKeys.Run(programs::KESPMENU));
  ExpectMenuBox(viaHotKeys.console, kSetupMenuBox, 3);
}

TEST_F(ShellTest, AltHOffersTheSameMenuAgain) {
  EXPECT_FALSE(RunShell({Down, Down, keys::AltH}));
  EXPECT_EQ(Row(3, 28, 25), kMainTitle);
  ExpectMenuBox(run.console, kMainMenuBox, 1);

  test::HeadlessRun inASubMenu(registry);
  inASubMenu.Keys({Down, Down, Down, Enter, Down, keys::AltH, Down, Enter});
  EXPECT_TRUE(inASubMenu.Run(programs::KESPMENU));
  ASSERT_EQ(arrivals.size(), 1u);
  EXPECT_EQ(arrivals[0].chain.RequestCode, "KPDS");
}

}  // namespace
}  // namespace kesp::test
