/*
 * Draws whole screens, a screen frame and help windows on a headless console and compares the
 * cells left behind with the expected text and attributes. Keys come from the backend's script or
 * from type-ahead. When a wait finds the script empty it throws ScriptEnded, and what is drawn
 * then stays on the console for inspection.
 */
#include "framework/canned_screen.h"

#include <gtest/gtest.h>

#include "screen/headless_backend.h"
#include "tests/support/screen_text.h"

namespace kesp {
namespace {
using test::FrameLine;
using test::RowText;

class CannedScreenTest : public ::testing::Test {
 protected:
  CannedScreenTest() {
    scheme.WindowFrameAttr = 71;
    scheme.WindowTextAttr = 112;
    scheme.ScreenTextAttr = 31;
    console.SetColours(15, 1, 4);
  }
  // Members are built in this order, and console, screen, windows and canned each take ones
  // declared above them.
  HeadlessBackend backend;
  Console console{backend};
  TextScreen screen{console};
  WINDOMGR windows{screen};
  ColourScheme scheme;
  ConsoleColours colours{15, 1, 4};
  CannedScreens canned{screen, windows, scheme, colours};
};

TEST_F(CannedScreenTest, ImageFromPositionedTextsFillsWholeRowsInTheScreenAttribute) {
  const ScreenImage image = MakeScreenImage({{2, 30, "ESTIMATE HEADER"}, {6, 3, "1 - Estimate Number:"}, {24, 75, "END"}});
  // Row 25 is printed first, so its survival shows that the image covers rows 1 to 24 and no more.
  console.Locate(25, 1);
  console.Print("row 25 stays");
  canned.ShowScreen(image);
  EXPECT_EQ(RowText(console, 2, 28, 19), "  ESTIMATE HEADER  ");
  EXPECT_EQ(RowText(console, 6, 1, 24), "  1 - Estimate Number:  ");
  EXPECT_EQ(RowText(console, 24, 75, 6), "END   ");
  EXPECT_TRUE(test::AllAttr(console, 1, 1, 80, 31));
  EXPECT_EQ(RowText(console, 25, 1, 12), "row 25 stays");
}

TEST_F(CannedScreenTest, FrameWithSeparatorHasNoJunctions) {
  canned.DrawScreenFrame(true);
  EXPECT_EQ(RowText(console, 4), FrameLine('\xBA', 78, '\xBA'));
  EXPECT_EQ(RowText(console, 25), FrameLine('\xC8', 78, '\xBC'));
  EXPECT_EQ(test::AttrAt(console, 4, 40), 0x1F);
  canned.DrawScreenFrame(false);
}

TEST_F(CannedScreenTest, HelpRegionRuleLeavesNoGapAroundTheText) {
  // Two lines of text 56 wide sit inside the frame: rows 21 and 22 between 20 and 23, columns 21
  // to 76 between 20 and 77.
  const TextWindow window = HelpWindowAt(20, 56, {"first line", "second"});
  const ScreenRegion r = window.frame;
  EXPECT_EQ(r.top, 20);
  EXPECT_EQ(r.bottom, 23);
  EXPECT_EQ(r.right, 77);
  backend.Script({keys::Esc});
  canned.RunHelpWindow(window);
  // Seen while shown: reopen and look before the Esc.
  backend.Script({});
  EXPECT_THROW(canned.RunHelpWindow(window), ScriptEnded);
  EXPECT_EQ(RowText(console, 21, 21, 56), "  first line" + std::string(44, ' '));
  EXPECT_EQ(RowText(console, 22, 21, 56), "  second" + std::string(48, ' '));
  EXPECT_TRUE(test::AllAttr(console, 21, 21, 56, 112));
  EXPECT_EQ(console.At(20, 20), MakeCell(0xC9, 71));
  EXPECT_EQ(console.At(23, 77), MakeCell(0xBC, 71));
}

TEST_F(CannedScreenTest, HelpCycleRemovesAndBringsBackTheWindowOverAnUnchangedScreen) {
  canned.ShowScreen(MakeScreenImage({{21, 25, "UNDER THE WINDOW"}}));
  canned.DrawScreenFrame(false);
  const auto before = console.Cells();
  const TextWindow window = HelpWindowAt(20, 56, {"help"});

  console.TypeAhead(keys::Up);  // typed ahead: taken by the first wait, removes the window
  // removed -> Esc brings it back; shown -> F1 removes; removed -> x back; shown -> Esc ends
  backend.Script({keys::Esc, keys::F(1), Key::Char('x'), keys::Esc});
  // Esc ends the call only while the window is shown; the first scripted Esc finds it removed and
  // brings it back.
  canned.RunHelpWindow(window);
  EXPECT_TRUE(backend.ScriptDone());
  EXPECT_EQ(console.Cells(), before);
  EXPECT_EQ(windows.Depth(), 0);
}

TEST_F(CannedScreenTest, WaitKeyCountsExtendedKeysAsOther) {
  // 28 is the code next to Esc's 27, and of these three keys only Esc makes WaitKey return true.
  backend.Script({keys::Home, keys::Esc, Key::Char(27 + 1)});
  EXPECT_FALSE(canned.WaitKey());
  EXPECT_TRUE(canned.WaitKey());
  EXPECT_FALSE(canned.WaitKey());
}

}  // namespace
}  // namespace kesp
