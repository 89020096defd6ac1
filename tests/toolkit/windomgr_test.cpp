/*
 * Checks the stack of windows that save the cells beneath them and put them back. The fixture
 * fills the screen with a pattern and keeps a copy, so a test can tell by one comparison whether
 * everything came back. Open and Close work on the next level by themselves; Request also takes a
 * level, an action and a region, and the refused combinations must change neither the screen nor
 * the depth.
 */
#include "toolkit/windomgr.h"

#include <gtest/gtest.h>

#include <optional>

#include "screen/headless_backend.h"
#include "tests/support/screen_text.h"

namespace kesp {
namespace {
using test::RowText;
using enum WindowAction;
constexpr int kAutomatic = WINDOMGR::kAutomatic;
constexpr std::nullopt_t kStoredRegion = std::nullopt;  // on close and repaint: the region stored at open
constexpr int kNoFrame = WINDOMGR::kNoFrame;

class WindomgrTest : public ::testing::Test {
 protected:
  WindomgrTest() {
    // Letter and attribute vary with the position, so a cell restored to a neighbouring place is
    // noticed: (1, 1) is C in attribute 1, (1, 2) is D, and (2, 1) is D in attribute 2.
    for (int r = 1; r <= 25; ++r)
      for (int c = 1; c <= 80; ++c)
        console.Put(r, c, MakeCell(static_cast<std::uint8_t>('A' + (r + c) % 26), static_cast<std::uint8_t>(r)));
    original = console.Cells();
  }

  HeadlessBackend backend;
  Console console{backend};
  TextScreen screen{console};
  WINDOMGR windows{screen};
  std::array<Cell, kScreenCells> original;
};

TEST_F(WindomgrTest, OpenBlanksAndFramesThenCloseRestoresEveryCell) {
  windows.Open({8, 12, 19, 68}, 0x47);
  EXPECT_EQ(windows.Depth(), 1);
  EXPECT_EQ(console.At(8, 12), MakeCell(0xC9, 0x47));
  EXPECT_EQ(console.At(19, 68), MakeCell(0xBC, 0x47));
  EXPECT_EQ(console.At(10, 20), MakeCell(' ', 7));
  // Cells lie row by row from 0, so row 8, column 11 is (8 - 1) * 80 + (11 - 1).
  EXPECT_EQ(console.At(8, 11), original[7 * 80 + 10]);  // outside untouched
  windows.Close();
  EXPECT_EQ(console.Cells(), original);
  EXPECT_EQ(windows.Depth(), 0);
}

TEST_F(WindomgrTest, FrameAttributeZeroBlanksWithoutFrame) {
  windows.Open({2, 2, 4, 6}, kNoFrame);
  for (int r = 2; r <= 4; ++r) EXPECT_EQ(RowText(console, r, 2, 5), "     ");
  // The blanked area takes attribute 7 and not the pattern's own.
  EXPECT_TRUE(test::AllAttr(console, 2, 2, 5, 7));
}

TEST_F(WindomgrTest, NestedWindowsCloseInReverseOrder) {
  windows.Open({5, 5, 15, 40}, 0x47);
  console.Put(6, 6, MakeCell('1', 0x70));
  // Copied after the write into the first window, since closing the second must bring back that
  // text as well.
  const auto withFirst = console.Cells();
  windows.Open({10, 30, 20, 60}, 0x47);
  EXPECT_EQ(windows.Depth(), 2);
  windows.Close();
  EXPECT_EQ(console.Cells(), withFirst);  // the first window with what was written in it
  windows.Close();
  EXPECT_EQ(console.Cells(), original);
}

TEST_F(WindomgrTest, RepaintShowsBackgroundButKeepsTheLevel) {
  windows.Open({3, 3, 9, 30}, 0x47);
  windows.Request(kAutomatic, Repaint, kStoredRegion, kNoFrame);
  EXPECT_EQ(console.Cells(), original);
  EXPECT_EQ(windows.Depth(), 1);
  // Written over the repainted background; the Close below must still restore the cells saved at
  // the opening, so a repaint may not use them up.
  console.Put(4, 4, MakeCell('x', 1));
  windows.Close();
  EXPECT_EQ(console.Cells(), original);
  EXPECT_EQ(windows.Depth(), 0);
}

TEST_F(WindomgrTest, CloseToAnotherRectangleMovesTheSavedCells) {
  windows.Open({1, 1, 2, 2}, kNoFrame);
  // The saved block is 2 by 2 and lands ten rows and ten columns further on: cell (1, 1), index 0,
  // goes to (11, 11), and cell (2, 2), index 81, to (12, 12).
  windows.Request(kAutomatic, Close, ScreenRegion{11, 11, 12, 12}, kNoFrame);
  EXPECT_EQ(console.At(11, 11), original[0]);
  EXPECT_EQ(console.At(12, 12), original[81]);
}

TEST_F(WindomgrTest, CloseWithNothingOpenChangesNothing) {
  windows.Close();
  windows.Request(kAutomatic, Repaint, kStoredRegion, kNoFrame);
  EXPECT_EQ(console.Cells(), original);
  EXPECT_EQ(windows.Depth(), 0);
}

TEST_F(WindomgrTest, EleventhOpenIsRefusedAndTheCountStays) {
  for (int i = 0; i < 10; ++i) windows.Open({1 + i, 1, 1 + i, 5}, kNoFrame);
  const auto tenOpen = console.Cells();
  windows.Open({20, 20, 24, 60}, 0x47);
  EXPECT_EQ(windows.Depth(), 10);
  EXPECT_EQ(console.Cells(), tenOpen);
  // Ten closes must lead back to the pattern, which also shows that the refused opening overwrote
  // none of the ten saved areas.
  for (int i = 0; i < 10; ++i) windows.Close();
  EXPECT_EQ(console.Cells(), original);
}

TEST_F(WindomgrTest, ALevelOutsideZeroToTenIsRefusedAndTheCountStays) {
  windows.Open({2, 2, 6, 9}, 0x47);
  const auto oneOpen = console.Cells();
  // -1 and 11 are the nearest values outside the range, the other two lie far off.
  for (const int level : {-1, -32768, 11, 255}) {
    SCOPED_TRACE(level);
    for (const WindowAction action : {Open, Close, Repaint}) {
      windows.Request(level, action, ScreenRegion{10, 10, 14, 20}, 0x47);
      windows.Request(level, action, kStoredRegion, kNoFrame);
      EXPECT_EQ(windows.Depth(), 1);
      EXPECT_EQ(console.Cells(), oneOpen);
    }
  }
  windows.Close();
  EXPECT_EQ(console.Cells(), original);
}

TEST_F(WindomgrTest, AnOpenWithoutARegionIsRefusedAndTheCountStays) {
  windows.Request(kAutomatic, Open, kStoredRegion, 0x47);
  // Naming a level does not excuse the missing region.
  windows.Request(4, Open, kStoredRegion, 0x47);
  EXPECT_EQ(windows.Depth(), 0);
  EXPECT_EQ(console.Cells(), original);
}

TEST_F(WindomgrTest, ExplicitLevelRaisesTheCount) {
  windows.Request(3, Open, ScreenRegion{2, 2, 4, 4}, kNoFrame);
  // The depth becomes the level named, 3, although nothing was opened at 1 or 2; closing level 3
  // then leaves 2.
  EXPECT_EQ(windows.Depth(), 3);
  windows.Request(3, Close, kStoredRegion, kNoFrame);
  EXPECT_EQ(windows.Depth(), 2);
  EXPECT_EQ(console.Cells(), original);
}

}  // namespace
}  // namespace kesp
