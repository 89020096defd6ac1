// What the estimate screens' golden files cannot show: a display leaves row
// 25 as it found it, and every help line fits its window.
#include "estimates/screens.h"
#include "tests/estimates/kespdemo_fixture.h"
#include "tests/support/help_window_fit.h"

namespace kesp::test {
namespace {

// The displays draw in rows 1 to 24 only, so a line the shell left in row 25 has to survive the
// drawing, the removal of the help window and the hand-back.
TEST_F(KespDemoTest, DisplaysHaveNoFrameAndLeaveRow25AsItWas) {
  // Runs on each new console before the program starts, so every run below, the last Demo
  // included, begins with this text in row 25.
  beforeStart = [](Console& console) {
    console.Locate(25, 1);
    console.Print("the shell's hot-key line");
  };
  for (const Request& request : {requests::DRS1, requests::DRS2, requests::DRS3}) {
    // Taking the window away redraws what was underneath, so row 25 and the rule are checked in
    // both states.
    for (const bool shown : {true, false}) {
      SCOPED_TRACE(std::string(request.code) + (shown ? " shown" : " removed"));
      ShowScreen(request, 0, shown);
      EXPECT_EQ(Row(25, 1, 24), "the shell's hot-key line");
      // The rule stops at column 79, and column 80 stays blank as it does in rows 1 and 2; a frame
      // would have put its side there.
      EXPECT_EQ(Row(3), std::string(79, '-') + " ");
      EXPECT_EQ(Row(1, 80, 1), " ");
      EXPECT_EQ(Row(2, 80, 1), " ");
      // The name at the foot of a display starts in column 51, so the 50 columns before it must be
      // empty.
      EXPECT_EQ(Row(24, 1, 50), std::string(50, ' '));
      for (int row = 1; row <= 24; ++row) EXPECT_EQ(Attr(row, 1), kScreenTextAttr) << row;
    }
  }
  // Once the display hands back, row 25 still shows what was there.
  ASSERT_TRUE(Demo(requests::DRS2, {keys::Esc}));
  EXPECT_EQ(Row(25, 1, 24), "the shell's hot-key line");
}

// Needs no fixture or run: it takes the screens straight from the functions that build them, so it
// covers all their help lines, not just the ones quoted above.
TEST(EstimateScreenTexts, EveryHelpLineFitsItsWindowBesideTheTwoLeadingBlanks) {
  using namespace estimates;
  // The functions share one type, which lets the braced list deduce. A screen added later is only
  // checked once its function is put in this list.
  for (const auto make : {HeaderEntryScreen, DetailEntryScreen, CostItemContentsScreen, CostItemListScreen,
                          DetailDisplayScreen, SubdivisionDisplayScreen, DivisionDisplayScreen, EstimateListScreen}) {
    EXPECT_TRUE(HelpLinesFit(make().help));
  }
}

}  // namespace
}  // namespace kesp::test
