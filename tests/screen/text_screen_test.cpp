/*
 * Checks the operations a TextScreen does on a Console, with a headless backend in place of a
 * terminal. A test first gives the console known characters and colours, runs an operation, then
 * reads the cells back through the console, so text and attribute are checked apart. Rows and
 * columns count from 1, while a saved image is a flat run of cells counted from 0, row after row.
 * The attribute value 255 stands for leaving colours as they are.
 */
#include "screen/text_screen.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>

#include "screen/headless_backend.h"
#include "tests/support/screen_text.h"

namespace kesp {
namespace {
using test::AttrAt;
using test::RowText;

// Members are built in the order they are declared, and each is handed the one before it, so
// backend, console and screen must stay in this order.
class TextScreenTest : public ::testing::Test {
 protected:
  HeadlessBackend backend;
  Console console{backend};
  TextScreen screen{console};
};

TEST_F(TextScreenTest, WriteLinesShowsWidthCharactersFromStartAndBlankFills) {
  const std::array<std::string_view, 3> lines = {"ABCDEFGHIJ", "XY", ""};
  console.Locate(5, 10);
  // The text goes to the cursor's place, row 5, column 10. Start 3 and width 5 cut "ABCDEFGHIJ" to
  // "CDEFG" in columns 10 to 14; the next two lines land in the same columns below.
  screen.WriteLines(lines, 3, 3, 5, 0x1F);
  EXPECT_EQ(RowText(console, 5, 9, 7), " CDEFG ");  // nothing past column 14
  EXPECT_EQ(RowText(console, 6, 10, 5), "     ");   // a line shorter than start: all blanks
  EXPECT_EQ(RowText(console, 7, 10, 5), "     ");
  EXPECT_TRUE(test::AllAttr(console, 6, 10, 5, 0x1F));
  EXPECT_EQ(AttrAt(console, 5, 15), 7);
  EXPECT_EQ(console.CursorRow(), 5);  // the cursor does not move
  EXPECT_EQ(console.CursorColumn(), 10);
}

TEST_F(TextScreenTest, AttributeKeepValueChangesCharactersOnly) {
  screen.PaintRegion({1, 1, 1, 10}, 0x4E);
  const std::array<std::string_view, 1> line = {"hello"};
  console.Locate(1, 1);
  screen.WriteLines(line, 1, 1, 10, 255);
  EXPECT_EQ(RowText(console, 1, 1, 10), "hello     ");
  EXPECT_TRUE(test::AllAttr(console, 1, 1, 10, 0x4E));
  // Painting blanks the characters even when the attribute is kept, so "hello" goes while 0x4E
  // stays.
  screen.PaintRegion({1, 1, 1, 10}, kKeepAttribute);
  EXPECT_EQ(RowText(console, 1, 1, 10), std::string(10, ' '));
  EXPECT_TRUE(test::AllAttr(console, 1, 1, 10, 0x4E));
}

TEST(RegionCellsTest, SidesTakenModulo256) {
  EXPECT_EQ(RegionCells(kWholeScreen), 2000);
  EXPECT_EQ(RegionCells({7, 7, 7, 7}), 1);
  EXPECT_EQ(RegionCells({1, 1, 1, 257}), 1);  // 257 columns wrap to 1
}

struct BoxCase {
  int style;
  std::string top, middle, bottom;
};

class DrawBoxTest : public TextScreenTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(DrawBoxTest, DrawsTheSixCharactersOfTheStyle) {
  const BoxCase& box = GetParam();
  console.Locate(1, 1);
  console.Print("xxxxx");
  // The box is three by three, so its inside is the single cell at row 3, column 3. The blanks
  // painted on either side of it are where the box's sides must appear.
  screen.PaintRegion({3, 2, 3, 4}, 0x17);
  console.Put(3, 3, MakeCell('i', 0x17));
  screen.DrawBox({2, 2, 4, 4}, static_cast<BoxStyle>(box.style), 0x47);  // only the low byte counts
  EXPECT_EQ(RowText(console, 2, 2, 3), box.top);
  EXPECT_EQ(RowText(console, 3, 2, 3), box.middle);
  EXPECT_EQ(RowText(console, 4, 2, 3), box.bottom);
  EXPECT_EQ(AttrAt(console, 2, 2), 0x47);
  EXPECT_EQ(console.At(3, 3), MakeCell('i', 0x17));  // the inside is not touched
}

// Styles 1 to 4 pair single or double horizontals with single or double verticals. Style 177 is
// 0xB1, and that character itself makes up the whole border. Style 257 has the low byte 1, so it
// must draw the same box as style 1. The inside letter is 'i' because a hex digit there would be
// read as part of the \x escape before it.
INSTANTIATE_TEST_SUITE_P(
    Styles, DrawBoxTest,
    ::testing::Values(BoxCase{1, "\xDA\xC4\xBF", "\xB3i\xB3", "\xC0\xC4\xD9"},
                      BoxCase{2, "\xC9\xCD\xBB", "\xBAi\xBA", "\xC8\xCD\xBC"},
                      BoxCase{3, "\xD5\xCD\xB8", "\xB3i\xB3", "\xD4\xCD\xBE"},
                      BoxCase{4, "\xD6\xC4\xB7", "\xBAi\xBA", "\xD3\xC4\xBD"},
                      BoxCase{177, "\xB1\xB1\xB1", "\xB1i\xB1", "\xB1\xB1\xB1"},
                      BoxCase{257, "\xDA\xC4\xBF", "\xB3i\xB3", "\xC0\xC4\xD9"}));

TEST_F(TextScreenTest, DrawBoxWithKeepAttributeLeavesColours) {
  screen.PaintRegion({1, 1, 3, 3}, 0x2A);
  screen.DrawBox({1, 1, 3, 3}, BoxStyle::Double, kKeepAttribute);
  EXPECT_EQ(console.At(1, 1), MakeCell(0xC9, 0x2A));
}

// The attribute gives the column and the character then gives the row, so no two cells are alike
// and a cell restored to the wrong place shows up. The largest character value is 25 * 3 + 80 =
// 155, which fits a byte.
TEST_F(TextScreenTest, SaveThenRestoreGivesBackCellsAndMovesImages) {
  for (int r = 1; r <= 25; ++r)
    for (int c = 1; c <= 80; ++c) console.Put(r, c, MakeCell(static_cast<std::uint8_t>(r * 3 + c), static_cast<std::uint8_t>(c)));
  const auto before = console.Cells();
  const ScreenRegion region{8, 12, 19, 68};
  // The buffer must hold the whole region: 12 rows of 57 columns, 684 cells.
  std::vector<Cell> saved(static_cast<std::size_t>(RegionCells(region)));
  screen.SaveRegion(region, saved);
  screen.PaintRegion(region, 7);
  screen.RestoreRegion(region, saved);
  EXPECT_EQ(console.Cells(), before);

  screen.RestoreRegion({1, 1, 12, 57}, saved);  // same size elsewhere
  EXPECT_EQ(console.At(1, 1), before[7 * 80 + 11]);
  EXPECT_EQ(console.At(12, 57), before[18 * 80 + 67]);
}

TEST_F(TextScreenTest, FlushKeyboardDiscardsTypeAhead) {
  console.TypeAhead(keys::Enter);
  console.TypeAhead(PointerEvent{PointerAction::Press, PointerButton::Left, 1, 1});
  console.TypeAhead(keys::Up);
  screen.FlushKeyboard();
  EXPECT_FALSE(console.ReadInput().has_value());
  // A key that arrives after the flush must still be delivered.
  backend.Script({Key::Char('a')});
  EXPECT_EQ(console.WaitInput(), Input(Key::Char('a')));
}

TEST(DetectAdapterTest, ColourTerminalIsClassSevenMonochromeIsOne) {
  HeadlessBackend colour(false), mono(true);
  Console colourConsole(colour), monoConsole(mono);
  TextScreen colourScreen(colourConsole), monoScreen(monoConsole);
  // Class 0 means that nothing has been detected yet.
  EXPECT_EQ(colourScreen.displayState().displayClass, 0);
  colourScreen.PaintRegion({1, 1, 1, 1}, 7);  // the first region operation detects
  EXPECT_EQ(colourScreen.displayState().displayClass, 7);
  EXPECT_EQ(colourScreen.displayState().pacing, 0);
  EXPECT_EQ(monoScreen.DetectAdapter(), 1);
}

}  // namespace
}  // namespace kesp
