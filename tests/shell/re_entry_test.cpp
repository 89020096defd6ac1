// The shell started with a chained state: ReturnFlag -1 re-opens the menu
// named by MenuId over the saved screen; anything else starts fresh.
#include "tests/shell/shell_fixture.h"

namespace kesp::test {
namespace {

class ReEntryTest : public ShellTest {
 protected:
  // A saved screen of 'R's, to tell it from a cleared one.
  void Arrive(Flag returnFlag, const std::string& menuId) {
    run.machine.chain.ReturnFlag = returnFlag;
    run.machine.chain.MenuId = menuId;
    run.machine.chain.ResumeScreen.fill(MakeCell('R', 0x1E));
  }
  void ExpectFreshMainMenu() {
    EXPECT_EQ(Row(3, 28, 25), kMainTitle);
    ExpectMenuBox(run.console, kMainMenuBox, 1);
    EXPECT_EQ(Row(20, 2, 78), std::string(78, ' '));
  }
};

struct SubMenuCase {
  std::string menuId;
  const char* title;
  const MenuBox* box;
};

class ReEntryToMenuTest : public ReEntryTest, public ::testing::WithParamInterface<SubMenuCase> {};

TEST_P(ReEntryToMenuTest, ReopensTheMenuOverTheSavedScreen) {
  const SubMenuCase& c = GetParam();
  Arrive(Flag::True, c.menuId);
  EXPECT_FALSE(ReEnterShell({}));
  EXPECT_EQ(Row(3, 28, 25), c.title);
  ExpectMenuBox(run.console, *c.box, 1);
  EXPECT_EQ(Row(20, 2, 10), "RRRRRRRRRR");  // the saved screen, under the new frame and heading
  EXPECT_EQ(Row(4, 2, 1), "\xCD");
  EXPECT_EQ(Row(25, 3, 10), "E=Estimate");
  EXPECT_EQ(run.machine.chain.MenuId, c.menuId);
}

INSTANTIATE_TEST_SUITE_P(EveryMenuId, ReEntryToMenuTest,
                         ::testing::Values(SubMenuCase{"11", kEstimateTitle, &kEstimateMenuBox},
                                           SubMenuCase{"12", kPrintTitle, &kPrintMenuBox},
                                           SubMenuCase{"13", kDisplayTitle, &kDisplayMenuBox},
                                           SubMenuCase{"14", kSetupTitle, &kSetupMenuBox},
                                           SubMenuCase{"16", kDatabaseTitle, &kDatabaseMenuBox},
                                           SubMenuCase{"17", kChangeTitle, &kChangeMenuBox}),
                         [](const ::testing::TestParamInfo<SubMenuCase>& instance) { return "MenuId" + instance.param.menuId; });

TEST_F(ReEntryTest, MenuId15OpensTheGeneralHelpAndThenTheMainMenu) {
  Arrive(Flag::True, "15");
  EXPECT_FALSE(ReEnterShell({}));
  EXPECT_EQ(Row(8, 12, 57), FrameLine('\xC9', 55, '\xBB'));
  EXPECT_EQ(Row(20, 2, 10), "RRRRRRRRRR");

  // After the key the main menu box is offered over the saved screen, at entry 1:
  // the remembered entries did not survive the hand-over.
  Arrive(Flag::True, "15");
  EXPECT_FALSE(ReEnterShell({keys::Enter}));
  ExpectMenuBox(run.console, kMainMenuBox, 1);
  EXPECT_EQ(Row(20, 2, 10), "RRRRRRRRRR");
  EXPECT_EQ(run.machine.chain.MenuId, "15");
}

TEST_F(ReEntryTest, AnyOtherStateStartsFresh) {
  const struct {
    int returnFlag;
    std::string menuId;
  } cases[] = {{-1, ""}, {-1, "10"}, {-1, "18"}, {-1, "1"}, {-1, "11 "}, {-1, "ab"},
               {0, "11"}, {1, "11"}, {-2, "13"}, {32767, "16"}};
  for (const auto& c : cases) {
    SCOPED_TRACE("ReturnFlag " + std::to_string(c.returnFlag) + ", MenuId \"" + c.menuId + "\"");
    Arrive(static_cast<Flag>(c.returnFlag), c.menuId);
    EXPECT_FALSE(ReEnterShell({}));
    ExpectFreshMainMenu();
  }
}

}  // namespace
}  // namespace kesp::test
