#include "screen/console.h"

#include <gtest/gtest.h>

#include "screen/headless_backend.h"
#include "tests/support/listening_backend.h"
#include "tests/support/screen_text.h"

namespace kesp {
namespace {
using test::RowText;

class ConsoleTest : public ::testing::Test {
 protected:
  HeadlessBackend backend;
  Console console{backend};
};

TEST_F(ConsoleTest, PrintWritesInCurrentColoursAndLineEndMovesDown) {
  console.SetColours(15, 1, 4);
  console.Locate(3, 79);
  console.Print("abc");
  EXPECT_EQ(RowText(console, 3, 79, 2), "ab");
  EXPECT_EQ(console.At(4, 1), MakeCell('c', 0x1F));  // wrapped to the next row
  console.Print("", true);
  EXPECT_EQ(console.CursorRow(), 5);
  EXPECT_EQ(console.CursorColumn(), 1);
  EXPECT_EQ(console.Border(), 4);
}

TEST_F(ConsoleTest, WritingTheLastCellNeverScrolls) {
  console.Locate(1, 1);
  console.Print("top");
  console.Locate(25, 1);
  console.Print(std::string(80, '='));
  EXPECT_EQ(RowText(console, 1, 1, 3), "top");
  EXPECT_EQ(RowText(console, 25), std::string(80, '='));
  console.Print("x");  // only a further character scrolls
  EXPECT_EQ(RowText(console, 24), std::string(80, '='));
  EXPECT_EQ(RowText(console, 25, 1, 2), "x ");
}

TEST_F(ConsoleTest, ColoursBeyondTheBasicRangeFollowTheAttributeRules) {
  EXPECT_EQ(ColourAttribute(15, 1), 0x1F);
  EXPECT_EQ(ColourAttribute(28, 1), 0x9C);  // 16-31 blink
  EXPECT_EQ(ColourAttribute(1, 15), 0x71);  // a background above 7 shows modulo 8, no blink
}

TEST_F(ConsoleTest, ClearScreenBlanksInCurrentBackgroundAndHomesCursor) {
  console.SetColours(7, 1);
  console.Locate(10, 10);
  console.Print("junk");
  console.ClearScreen();
  EXPECT_EQ(console.At(10, 10), MakeCell(' ', 0x17));
  EXPECT_EQ(console.CursorRow(), 1);
}

TEST_F(ConsoleTest, WaitInputTakesTypeAheadFirstAndPresentsBeforeBlocking) {
  const PointerEvent press{PointerAction::Press, PointerButton::Left, 8, 40};
  console.TypeAhead(keys::Esc);
  console.TypeAhead(press);
  backend.Script({keys::Down});
  EXPECT_EQ(console.WaitInput(), Input(keys::Esc));
  EXPECT_EQ(console.WaitInput(), Input(press));  // keys and pointer events in the order they came
  EXPECT_EQ(backend.Presents(), 0);
  EXPECT_EQ(console.WaitInput(), Input(keys::Down));
  EXPECT_EQ(backend.Presents(), 1);
  EXPECT_THROW(console.WaitInput(), ScriptEnded);
}

// Keys waiting on the input already, as under key repeat on a slow link.
class TypedAheadBackend : public HeadlessBackend {
 public:
  void TakeArrivedInput(std::deque<Input>& queue) override {
    queue.insert(queue.end(), arrived.begin(), arrived.end());
    arrived.clear();
  }
  std::deque<Input> arrived;
};

TEST(ConsoleWaitInput, DrawsNoFrameWhileKeysAreWaitingOnTheInput) {
  TypedAheadBackend backend;
  Console console(backend);
  backend.arrived = {keys::Down, keys::Down};
  backend.Script({keys::Enter});
  EXPECT_EQ(console.WaitInput(), Input(keys::Down));
  EXPECT_EQ(console.WaitInput(), Input(keys::Down));
  EXPECT_EQ(backend.Presents(), 0);
  EXPECT_EQ(console.WaitInput(), Input(keys::Enter));  // the wait that blocks draws the frame first
  EXPECT_EQ(backend.Presents(), 1);
}

// What a screen reader is told: the texts said while one key was handled,
// once each and without their blanks, with the frame that waits for the next.
TEST(ConsoleAnnounce, TellsWhatEachKeyLedToWithTheFrameThatWaitsForTheNext) {
  test::ListeningBackend backend;
  Console console(backend);
  backend.Script({keys::Down, keys::Down, keys::Down});
  console.Announce("  Estimate Menu  ");
  console.Announce("Create New Estimate");
  console.Announce("Estimate Menu");  // said already for this key
  console.WaitInput();
  console.Announce("   ");
  console.WaitInput();
  console.Announce("Forgotten");
  console.TypeAhead(keys::Up);  // a key taken without a frame: what it led to is never shown
  console.WaitInput();
  console.Announce("Display");
  console.WaitInput();
  EXPECT_EQ(backend.Heard(), (std::vector<std::string>{"Estimate Menu. Create New Estimate", "", "Display"}));
}

}  // namespace
}  // namespace kesp
