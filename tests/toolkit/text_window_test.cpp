/*
 * Checks that a ShownWindow ties a framed window with text to a C++ scope: it opens through the
 * window manager, closes when the scope ends normally and stays when an exception leaves it. The
 * tests compare the manager's depth and whole copies of the screen.
 */
#include "toolkit/text_window.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "screen/headless_backend.h"
#include "tests/support/listening_backend.h"
#include "tests/support/screen_text.h"

namespace kesp {
namespace {

class ShownWindowTest : public ::testing::Test {
 protected:
  ShownWindowTest() {
    console.SetColours(15, 1);
    console.ClearScreen();
    // Taken after the screen is cleared, as the state a closed window must bring back.
    before = console.Cells();
  }

  HeadlessBackend backend;
  Console console{backend};
  TextScreen screen{console};
  WINDOMGR windows{screen};
  // Frame on rows 5 to 8, columns 10 to 30; the lines start on row 6 at column 12, each 17 cells
  // wide.
  const TextWindow window{{5, 10, 8, 30}, 12, 17, {"first line", "second line"}};
  std::array<Cell, kScreenCells> before;
};

TEST_F(ShownWindowTest, ShowsTheWindowForTheScopeAndClosesItAtTheScopesEnd) {
  {
    const ShownWindow shown(windows, screen, window, {0x47, 0x70});
    EXPECT_EQ(windows.Depth(), 1);
    EXPECT_EQ(console.At(5, 10), MakeCell(0xC9, 0x47));
    EXPECT_EQ(test::RowText(console, 6, 12, 17), "first line       ");
    EXPECT_TRUE(test::AllAttr(console, 7, 12, 17, 0x70));
  }
  EXPECT_EQ(windows.Depth(), 0);
  EXPECT_EQ(console.Cells(), before);
}

// A hand-over or a failure hands the screen on as it stands, window and all.
TEST_F(ShownWindowTest, AnExceptionLeavingTheScopeLeavesTheWindowOnTheScreen) {
  std::array<Cell, kScreenCells> withWindow{};
  try {
    const ShownWindow shown(windows, screen, window, {0x47, 0x70});
    // Copied inside the scope, because the object is already destroyed when the handler runs.
    withWindow = console.Cells();
    throw std::runtime_error("hand-over");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(windows.Depth(), 1);
  EXPECT_EQ(console.Cells(), withWindow);
}

// A window with a title tells it once it stands on the screen; one without tells nothing.
TEST(ShownWindowAnnouncement, TellsTheWindowsTitleWhenItOpens) {
  test::ListeningBackend backend;
  Console console(backend);
  TextScreen screen(console);
  WINDOMGR windows(screen);
  backend.Script({keys::Esc, keys::Esc});
  for (const std::string title : {"  Copy An Estimate", ""}) {
    const ShownWindow shown(windows, screen, {{5, 10, 8, 30}, 12, 17, {"a line"}, title}, {0x47, 0x70});
    console.WaitInput();
  }
  // One string for each wait; the title is told without its leading blanks.
  EXPECT_EQ(backend.Heard(), (std::vector<std::string>{"Copy An Estimate", ""}));
}

}  // namespace
}  // namespace kesp
