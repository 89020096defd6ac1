// The cost item scan: the table of contents with its selection bar, the
// cost item list with its quantity field, and keys that only drive the
// help window.
#include <cstdio>

#include "tests/estimates/kespdemo_fixture.h"

namespace kesp::test {
namespace {

constexpr int kContents = 2, kItemList = 3;  // in the sequence of Add A New Estimate

TEST_F(KespDemoTest, SelectionBarCoversColumns3To79OfRow16InTheWindowTextColours) {
  ShowScreen(requests::EA, kContents);
  EXPECT_EQ(Row(16, 3, 77), "GUT   Gutters and Downspouts" + std::string(34, '.') + std::string(15, ' '));
  EXPECT_TRUE(AllAttr(Screen(), 16, 3, 77, kWindowTextAttr));
  EXPECT_EQ(Attr(16, 2), kScreenTextAttr);
  EXPECT_EQ(Screen().At(16, 80), MakeCell(0xBA, kNormalAttr));
  for (const int row : {15, 17}) EXPECT_TRUE(AllAttr(Screen(), row, 2, 78, kScreenTextAttr)) << row;
}

TEST_F(KespDemoTest, TableOfContentsEntriesEndTheirDotLeaderInColumn64) {
  ShowScreen(requests::EA, kContents);
  const std::vector<std::string_view> codes = {"FAN", "FEN", "FES", "FIB", "FIR", "FLO", "FLS", "FOU",
                                               "GDO", "GDS", "GDW", "GLA", "GLZ", "GUT", "GYP", "GYS"};
  for (int row = 3; row <= 18; ++row) {
    EXPECT_EQ(Row(row, 3, 3), codes[static_cast<std::size_t>(row - 3)]);
    if (row != 16) {  // the bar goes on to column 79
      EXPECT_EQ(Row(row, 65, 15), std::string(15, ' ')) << row;
    }
    EXPECT_EQ(Row(row, 64, 1), ".") << row;
    EXPECT_EQ(Row(row, 6, 3), "   ") << row;
    EXPECT_NE(Row(row, 9, 1), ".") << row;
  }
  EXPECT_EQ(Row(11, 3, 28), "GDO   Garage Door Operators.");
  EXPECT_EQ(Row(13, 3, 36), "GDW   Garage Doors, Weatherstripped.");
}

TEST_F(KespDemoTest, CostItemListShowsEachFanItemOnceWithItsUnitAndAQuantityField) {
  ShowScreen(requests::EA, kItemList);
  for (int row = 3; row <= 18; ++row) {
    const std::string number = std::to_string(row - 2);
    const std::string code = "FAN" + std::string(3 - number.size(), '0') + number;
    EXPECT_EQ(Row(row, 1, 10), "\xBA " + code + "  ") << row;
    EXPECT_EQ(Row(row, 63, 3), " EA") << row;
    EXPECT_EQ(Row(row, 66, 14), std::string(14, ' ')) << row;
  }
  EXPECT_EQ(Row(12, 72, 6), std::string(6, ' '));
  EXPECT_TRUE(AllAttr(Screen(), 12, 72, 6, kWindowTextAttr));
  EXPECT_EQ(Attr(12, 71), kScreenTextAttr);
  EXPECT_EQ(Attr(12, 78), kScreenTextAttr);
  EXPECT_TRUE(AllAttr(Screen(), 12, 2, 70, kScreenTextAttr));
}

// Whatever the key, the first takes the window away, the next brings it
// back; the screen underneath, bar and field included, never changes.
TEST_F(KespDemoTest, ScanKeysOnlyTakeTheWindowAwayAndBringItBack) {
  const std::vector<Key> keys = {Key::Extended(keys::kPgUp), Key::Extended(keys::kPgDn), keys::F(3), keys::Up,
                                 keys::Down, keys::Left, keys::Right, keys::Enter, Key::Char('F'),
                                 Key::Char('2'), Key::Char('E'), Key::Char(' '), keys::Home};
  for (const int screen : {kContents, kItemList}) {
    SCOPED_TRACE("screen " + std::to_string(screen));
    ShowScreen(requests::EA, screen, true);
    const auto shown = Screen().Cells();
    ShowScreen(requests::EA, screen, false);
    const auto removed = Screen().Cells();
    ASSERT_NE(shown, removed);
    std::vector<Key> typed(static_cast<std::size_t>(screen), keys::Esc);
    for (std::size_t i = 0; i < keys.size(); ++i) {
      typed.push_back(keys[i]);
      ASSERT_FALSE(Demo(requests::EA, typed)) << Describe(keys[i]);
      EXPECT_EQ(Screen().Cells(), i % 2 == 0 ? removed : shown) << "after " << Describe(keys[i]);
      EXPECT_EQ(demo->run.machine.chain.RequestCode, requests::EA.code);
    }
    // An odd number of keys has left the window taken away: even Esc only brings it back.
    typed.push_back(keys::Esc);
    ASSERT_FALSE(Demo(requests::EA, typed));
    EXPECT_EQ(Screen().Cells(), shown);
  }
}

}  // namespace
}  // namespace kesp::test
