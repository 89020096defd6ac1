// Which screens each request code shows, in which order, and the hand-back.
#include "tests/estimates/kespdemo_fixture.h"

namespace kesp::test {
namespace {

// A text that only that screen shows at that place.
struct Probe {
  int row, col;
  std::string_view text;
};
constexpr Probe kHeaderEntry{3, 30, "Estimate Header Entry"};
constexpr Probe kDetailEntry{3, 30, "Estimate Detail Entry"};
constexpr Probe kContents{3, 3, "FAN   Fans..."};
constexpr Probe kItemList{2, 3, "FAN FANS ...."};
constexpr Probe kDetailDisplay{2, 1, "ITEM   DESCRIPTION"};
constexpr Probe kSubdivisionDisplay{14, 1, "CAB *  Cabinets"};
constexpr Probe kDivisionDisplay{4, 1, "1  **  GENERAL REQUIREMENTS 1"};
constexpr Probe kEstimateList{3, 35, "List Estimates"};

struct Sequence {
  std::string_view code;
  std::vector<Probe> screens;
};

TEST_F(KespDemoTest, EachCodeShowsItsScreensInOrderAndHandsBackAfterTheLastEsc) {
  const std::vector<Sequence> sequences = {
      {"EA", {kHeaderEntry, kDetailEntry, kContents, kItemList}},
      {"ED", {kHeaderEntry}},
      {"LA", {kEstimateList}},
      {"CD", {kDetailEntry}},
      {"CH", {kHeaderEntry}},
      {"DRS1", {kDetailDisplay}},
      {"DRS2", {kSubdivisionDisplay}},
      {"DRS3", {kDivisionDisplay}},
  };
  for (const Sequence& sequence : sequences) {
    SCOPED_TRACE(std::string(sequence.code));
    for (std::size_t i = 0; i < sequence.screens.size(); ++i) {
      const Probe& probe = sequence.screens[i];
      // Window shown, then taken away: the same screen either way.
      for (const bool shown : {true, false}) {
        ShowScreen(sequence.code, static_cast<int>(i), shown);
        EXPECT_EQ(Row(probe.row, probe.col, static_cast<int>(probe.text.size())), probe.text) << "screen " << i;
        EXPECT_FALSE(handedBack.has_value());
      }
    }
    ASSERT_TRUE(Demo(sequence.code, std::vector<Key>(sequence.screens.size(), keys::Esc)));
    ASSERT_TRUE(handedBack.has_value());
    EXPECT_EQ(handedBack->ReturnFlag, kTrue);
    EXPECT_EQ(handedBack->RequestCode, sequence.code);  // nobody clears it
    EXPECT_TRUE(run->backend.ScriptDone());
  }
}

TEST_F(KespDemoTest, CodesOutsideItsTableHandStraightBackWithoutAScreen) {
  for (const std::string_view code : {"", "ea", "EA ", "PRS1", "KPDM"}) {
    SCOPED_TRACE(std::string(code));
    ASSERT_TRUE(Demo(code, {}));
    ASSERT_TRUE(handedBack.has_value());
    EXPECT_EQ(handedBack->ReturnFlag, kTrue);
    EXPECT_EQ(Row(3), std::string(80, ' '));  // nothing drawn
  }
}

TEST_F(KespDemoTest, HeaderEntryIsTheSameScreenAndWindowForEveryCodeThatShowsIt) {
  ShowScreen("EA", 0, true);
  const auto first = Screen().Cells();
  for (const std::string_view code : {"ED", "CH"}) {
    ShowScreen(code, 0, true);
    EXPECT_EQ(Screen().Cells(), first) << code;
  }
  ShowScreen("EA", 1, true);
  const auto detail = Screen().Cells();
  ShowScreen("CD", 0, true);
  EXPECT_EQ(Screen().Cells(), detail);
}

TEST_F(KespDemoTest, KeysTypedAheadAreTakenByTheScreensInTurn) {
  beforeStart = [](Console& console) {
    for (int i = 0; i < 4; ++i) console.TypeAhead(keys::Esc);
  };
  EXPECT_TRUE(Demo("EA", {}));
  EXPECT_TRUE(handedBack.has_value());
}

}  // namespace
}  // namespace kesp::test
