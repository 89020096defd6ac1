// The cost item scan: its keys only drive the help window, over the table
// of contents with its selection bar and the cost item list with its
// quantity field (which the golden screens show).
#include "tests/estimates/kespdemo_fixture.h"

namespace kesp::test {
namespace {

constexpr int kContents = 2, kItemList = 3;  // in the sequence of Add A New Estimate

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
