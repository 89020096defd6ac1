// The hot keys from inside a sub-menu: the main menu comes back with the
// entry of the key in reverse video, and its target is opened over it.
#include "tests/shell/shell_fixture.h"

namespace kesp::test {
namespace {

using keys::Down;
using keys::Enter;

struct HotKeyCase {
  char key;
  int mainEntry;
  const char* title;     // of the sub-menu opened; null for the others
  const MenuBox* box;
};

class HotKeyTest : public ShellTest, public ::testing::WithParamInterface<HotKeyCase> {};

// From the Change Estimate menu, the deepest one, whose box no other box covers whole.
const std::vector<Key> kToChangeEstimate = {Enter, Down, Enter};

TEST_P(HotKeyTest, JumpsToItsMainMenuEntry) {
  const HotKeyCase& c = GetParam();
  std::vector<Key> keys = kToChangeEstimate;
  keys.push_back(Key::Char(static_cast<std::uint8_t>(c.key)));
  const bool ended = RunShell(keys);

  if (c.mainEntry == 7) {
    EXPECT_TRUE(ended);
    ASSERT_EQ(arrivals.size(), 1u);
    EXPECT_EQ(arrivals[0].program, "KESPTEXT");
    EXPECT_EQ(arrivals[0].chain.ReturnFlag, Flag::True);
  } else {
    EXPECT_FALSE(ended);
    EXPECT_TRUE(arrivals.empty());
  }
  // The bare main menu with the entry chosen in reverse video; the Change Estimate box is gone.
  // Only column 11 of it stays visible beside the general help window.
  const int row = 6 + c.mainEntry;
  const int visible = c.mainEntry == 6 ? 1 : 14;
  EXPECT_EQ(Row(row, 11, visible),
            kMainMenuBox.entries[static_cast<std::size_t>(c.mainEntry - 1)].substr(0, static_cast<std::size_t>(visible)));
  EXPECT_TRUE(AllAttr(run.console, row, 11, visible, kReverseAttr));
  EXPECT_EQ(Row(13, 69, 1), " ");  // the right side of the Change Estimate box
  if (c.mainEntry == 6) {
    EXPECT_EQ(Row(8, 12, 1), "\xC9");  // the general help window
    EXPECT_EQ(Row(9, 13, 41), "  Throughout the Tallyframe, Help Screens");
  }
  if (c.box == nullptr) return;
  EXPECT_EQ(Row(3, 28, 25), c.title);
  ExpectMenuBox(run.console, *c.box, 1);
  EXPECT_EQ(Row(12, 11, 14), "  Help        ");
  EXPECT_EQ(Attr(12, 11), kNormalAttr);
}

INSTANTIATE_TEST_SUITE_P(EveryHotKey, HotKeyTest,
                         ::testing::Values(HotKeyCase{'E', 1, kEstimateTitle, &kEstimateMenuBox},
                                           HotKeyCase{'d', 2, kDisplayTitle, &kDisplayMenuBox},
                                           HotKeyCase{'P', 3, kPrintTitle, &kPrintMenuBox},
                                           HotKeyCase{'n', 4, kDatabaseTitle, &kDatabaseMenuBox},
                                           HotKeyCase{'S', 5, kSetupTitle, &kSetupMenuBox},
                                           HotKeyCase{'h', 6, nullptr, nullptr},
                                           HotKeyCase{'X', 7, nullptr, nullptr}),
                         [](const ::testing::TestParamInfo<HotKeyCase>& instance) {
                           return std::string(1, instance.param.key);
                         });

TEST_F(ShellTest, HotKeySInTheDisplayMenu) {
  EXPECT_FALSE(RunShell({Down, Enter, Key::Char('s')}));
  EXPECT_EQ(Row(11, 11, 14), "  System Setup");
  EXPECT_TRUE(AllAttr(run.console, 11, 11, 14, kReverseAttr));
  EXPECT_EQ(Row(8, 11, 23), "  Display An Estimate  ");
  EXPECT_EQ(Attr(8, 11), kNormalAttr);
  EXPECT_EQ(Row(3, 28, 25), kSetupTitle);
  ExpectMenuBox(run.console, kSetupMenuBox, 1);
  EXPECT_EQ(run.machine.chain.MenuId, "14");
}

}  // namespace
}  // namespace kesp::test
