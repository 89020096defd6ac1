/*
 * Checks the border drawing and the key waits of the toolkit on a headless console. Keys reach a
 * wait by two ways, the console's type-ahead and the backend's script, and the waits differ in
 * whether they flush the first before reading. Each wait also writes its own name at the cursor in
 * invisible colours and sets the colours back afterwards.
 */
#include <gtest/gtest.h>

#include "screen/headless_backend.h"
#include "tests/support/screen_text.h"
#include "toolkit/frame.h"
#include "toolkit/pause.h"

namespace kesp {
namespace {
using test::FrameLine;
using test::RowText;

class ToolkitTest : public ::testing::Test {
 protected:
  HeadlessBackend backend;
  Console console{backend};
  TextScreen screen{console};
  ConsoleColours colours{15, 1, 4};
};

TEST_F(ToolkitTest, FrameDrawsTheFullScreenBorderWithoutScrolling) {
  console.Locate(12, 40);
  console.Print("inside");
  console.SetColours(14, 2);
  // Writing the last cell, row 25 column 80, is what could scroll the screen; the text on row 12
  // shows that it did not.
  FRAME(console, {1, 1, 25, 80});
  EXPECT_EQ(RowText(console, 1), FrameLine('\xC9', 78, '\xBB'));
  EXPECT_EQ(RowText(console, 25), FrameLine('\xC8', 78, '\xBC'));
  for (int row = 2; row <= 24; ++row) {
    EXPECT_EQ(RowText(console, row, 1, 1), "\xBA");
    EXPECT_EQ(RowText(console, row, 80, 1), "\xBA");
  }
  EXPECT_EQ(RowText(console, 12, 40, 6), "inside");
  EXPECT_EQ(test::AttrAt(console, 12, 40), 7);       // inside untouched
  // Background 2 and foreground 14 give 2 * 16 + 14 = 0x2E.
  EXPECT_EQ(test::AttrAt(console, 25, 80), 0x2E);    // the current colours
  EXPECT_FALSE(console.CursorShown());
}

TEST_F(ToolkitTest, PauserIgnoresTypeAheadAndOtherKeys) {
  console.SetColours(4, 3);
  // Were this Enter not discarded, PAUSER would return at once and leave the script unread.
  console.TypeAhead(keys::Enter);
  backend.Script({keys::Esc, Key::Char('a'), keys::Up, keys::Enter});
  console.Locate(23, 10);
  PAUSER(screen, colours);
  EXPECT_TRUE(backend.ScriptDone());
  EXPECT_EQ(RowText(console, 23, 10, 5), "Pause");
  EXPECT_EQ(test::AttrAt(console, 23, 10), 0x11);  // invisible: background on background
  EXPECT_EQ(console.CurrentAttribute(), 0x1F);      // Foreground on Background again
}

TEST_F(ToolkitTest, PauserWithBackgroundAboveEightTakesItLessEight) {
  colours.Background = 9;
  backend.Script({keys::Enter});
  console.Locate(1, 1);
  PAUSER(screen, colours);
  // 9 - 8 = 1, on both halves of the attribute: 0x11.
  EXPECT_EQ(test::AttrAt(console, 1, 1), 0x11);
}

TEST_F(ToolkitTest, PauescTakesTypeAheadAndReportsWhichKey) {
  console.TypeAhead(Key::Char('q'));
  console.TypeAhead(keys::Enter);
  console.Locate(24, 3);
  // The q is passed over and the typed-ahead Enter ends the wait; no script is needed.
  EXPECT_EQ(PAUESC(screen, colours), PauescResult::ReturnPressed);
  EXPECT_EQ(RowText(console, 24, 3, 6), "Pauesc");

  backend.Script({keys::Down, keys::Esc});
  EXPECT_EQ(PAUESC(screen, colours), PauescResult::EscPressed);
  EXPECT_EQ(console.CurrentAttribute(), 0x1F);
}

TEST_F(ToolkitTest, ShellPauescFlushesTypeAheadAndWritesLeadingBlank) {
  console.TypeAhead(keys::Enter);
  backend.Script({keys::Esc});
  console.Locate(24, 3);
  // EscPressed proves the flush, as the typed-ahead Enter would have given ReturnPressed.
  EXPECT_EQ(ShellPAUESC(screen, colours), PauescResult::EscPressed);
  EXPECT_EQ(RowText(console, 24, 3, 7), " Pauesc");
}

}  // namespace
}  // namespace kesp
