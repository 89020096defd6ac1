// Which screens each request code shows, in which order, and the hand-back.
#include "tests/estimates/kespdemo_fixture.h"

namespace kesp::test {
namespace {

// A text that only that screen shows at that place.
struct Probe {
  // Rows and columns count from 1. Only as many characters as the text has are compared, so
  // whatever follows it on the row is ignored.
  int row, col;
  std::string_view text;
};
constexpr Probe kHeaderEntry{3, 30, "Estimate Header Entry"};
constexpr Probe kDetailEntry{3, 30, "Estimate Detail Entry"};
constexpr Probe kContents{3, 3, "FAN   Fans..."};
constexpr Probe kItemList{2, 3, "FAN FANS ...."};
constexpr Probe kDetailDisplay{2, 1, "ITEM   DESCRIPTION"};
// The detail display also has a Cabinets total, but in row 10, and its row 14 is blank, so the
// place tells the two displays apart as much as the text does.
constexpr Probe kSubdivisionDisplay{14, 1, "CAB *  Cabinets"};
constexpr Probe kDivisionDisplay{4, 1, "1  **  GENERAL REQUIREMENTS 1"};
constexpr Probe kEstimateList{3, 35, "List Estimates"};

struct Sequence {
  Request request;
  std::vector<Probe> screens;
};

// Each screen is reached in a fresh run by typing one Esc for each screen before it, then a last
// run goes through the whole sequence and must hand back.
TEST_F(KespDemoTest, EachCodeShowsItsScreensInOrderAndHandsBackAfterTheLastEsc) {
  const std::vector<Sequence> sequences = {
      {requests::EA, {kHeaderEntry, kDetailEntry, kContents, kItemList}},
      {requests::ED, {kHeaderEntry}},
      {requests::LA, {kEstimateList}},
      {requests::CD, {kDetailEntry}},
      {requests::CH, {kHeaderEntry}},
      {requests::DRS1, {kDetailDisplay}},
      {requests::DRS2, {kSubdivisionDisplay}},
      {requests::DRS3, {kDivisionDisplay}},
  };
  for (const Sequence& sequence : sequences) {
    SCOPED_TRACE(std::string(sequence.request.code));
    for (std::size_t i = 0; i < sequence.screens.size(); ++i) {
      const Probe& probe = sequence.screens[i];
      // Window shown, then taken away: the same screen either way.
      for (const bool shown : {true, false}) {
        ShowScreen(sequence.request, static_cast<int>(i), shown);
        // The probe has to be readable with the help window up as well, so it must lie outside the
        // window. The subdivision probe in row 14 ends in column 15, left of its window, which
        // starts in column 20.
        EXPECT_EQ(Row(probe.row, probe.col, static_cast<int>(probe.text.size())), probe.text) << "screen " << i;
        EXPECT_TRUE(demo->handBacks.empty());
      }
    }
    // One Esc for each screen, four for EA and one for the others. Too few would leave the program
    // waiting and Demo false; a leftover one would show up in ScriptDone below.
    ASSERT_TRUE(Demo(sequence.request, std::vector<Key>(sequence.screens.size(), keys::Esc)));
    ASSERT_TRUE(demo->HandedBackOnce());
    EXPECT_EQ(demo->handBacks[0].chain.RequestCode, sequence.request.code);  // nobody clears it
    EXPECT_TRUE(demo->run.backend.ScriptDone());
  }
}

// "ea" and "EA " differ from a known code only in case or a trailing blank, so the match has to be
// exact. No key is typed, so the hand-back can't depend on one.
TEST_F(KespDemoTest, CodesOutsideItsTableHandStraightBackWithoutAScreen) {
  for (const std::string_view code : {"", "ea", "EA ", "PRS1", "KPDM"}) {
    SCOPED_TRACE(std::string(code));
    ASSERT_TRUE(Demo(code, {}));
    ASSERT_TRUE(demo->HandedBackOnce());
    // Row 3 holds a title, an entry or a rule on all eight screens, so finding it blank rules out
    // each of them.
    EXPECT_EQ(Row(3), std::string(80, ' '));  // nothing drawn
  }
}

// Whole screens are compared, not single texts. The first picture is kept in a variable because
// the next ShowScreen destroys the console it came from.
TEST_F(KespDemoTest, HeaderEntryIsTheSameScreenAndWindowForEveryCodeThatShowsIt) {
  ShowScreen(requests::EA, 0, true);
  const auto first = Screen().Cells();
  for (const Request& request : {requests::ED, requests::CH}) {
    ShowScreen(request, 0, true);
    EXPECT_EQ(Screen().Cells(), first) << request.code;
  }
  ShowScreen(requests::EA, 1, true);
  const auto detail = Screen().Cells();
  ShowScreen(requests::CD, 0, true);
  EXPECT_EQ(Screen().Cells(), detail);
}

TEST_F(KespDemoTest, KeysTypedAheadAreTakenByTheScreensInTurn) {
  // The hook runs once the console exists but before the program starts. With no scripted keys,
  // the four Esc typed ahead are all the input there is; a screen that emptied the keyboard buffer
  // would leave the run waiting.
  beforeStart = [](Console& console) {
    for (int i = 0; i < 4; ++i) console.TypeAhead(keys::Esc);
  };
  EXPECT_TRUE(Demo(requests::EA, {}));
  EXPECT_TRUE(demo->HandedBackOnce());
}

}  // namespace
}  // namespace kesp::test
