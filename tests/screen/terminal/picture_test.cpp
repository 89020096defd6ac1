#include "screen/terminal/picture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/console.h"
#include "screen/headless_backend.h"
#include "screen/terminal/frame_writer.h"

namespace kesp {
namespace {

// The text of a picture's row, trailing blanks left out.
std::string RowText(const Picture& picture, int row) {
  std::string text;
  for (int col = 0; col < picture.size.columns; ++col) text += static_cast<char>(picture.At(row, col).ch);
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

std::vector<std::string> Lines(const Picture& picture) {
  std::vector<std::string> lines;
  for (int row = 0; row < picture.size.rows; ++row) {
    std::string text = RowText(picture, row);
    if (!text.empty()) lines.push_back(text.substr(text.find_first_not_of(' ')));
  }
  return lines;
}

class ScreenPictureTest : public testing::Test {
 protected:
  ScreenPictureTest() {
    console.SetColours(15, 1, 4);  // text bright white on blue, border red
    console.ClearScreen();
    console.Put(1, 1, MakeCell(0xC9, 0x1F));
    console.Put(25, 80, MakeCell(0xBC, 0x1F));
    console.Locate(12, 40);
  }
  HeadlessBackend backend;
  Console console{backend};
};

TEST_F(ScreenPictureTest, StandsInTheMiddleWithTheBorderColourAllAround) {
  const Picture picture = ScreenPicture(console, Palette::kSixteenColours, {30, 100});
  const TerminalCell band{.foreground = 7, .background = 1};  // PC 4 red is ANSI 1
  // The screen from row 2 and column 10 (0-based); the band over every other cell.
  EXPECT_EQ(picture.At(2, 10), (TerminalCell{.ch = 0xC9, .foreground = 15, .background = 4}));
  EXPECT_EQ(picture.At(26, 89).ch, 0xBC);
  for (const auto& [row, col] : {std::pair{0, 0}, {1, 50}, {2, 9}, {2, 90}, {27, 10}, {29, 99}, {15, 0}, {15, 95}}) {
    EXPECT_EQ(picture.At(row, col), band) << row << "," << col;
  }
  EXPECT_EQ(picture.At(13, 49).background, 4);  // inside: the screen's own blue
  EXPECT_EQ(picture.cursorRow, 13);
  EXPECT_EQ(picture.cursorColumn, 49);
  // In monochrome the band is the terminal's own background.
  EXPECT_EQ(ScreenPicture(console, Palette::kMonochrome, {30, 100}).At(0, 0), TerminalCell{});
}

// A click on the terminal lands on the console's cell that the picture shows there.
TEST(ConsoleCellAt, IsTheCellThePictureShowsAndNothingOnTheBorder) {
  const struct {
    TerminalSize size;
    CellPlace shown;
    std::optional<CellPlace> cell;
  } cases[] = {
      {{25, 80}, {1, 1}, CellPlace{1, 1}},   {{25, 80}, {25, 80}, CellPlace{25, 80}},
      {{30, 100}, {3, 11}, CellPlace{1, 1}}, {{30, 100}, {27, 90}, CellPlace{25, 80}},
      {{30, 100}, {2, 50}, std::nullopt},    {{30, 100}, {15, 10}, std::nullopt},
      {{30, 100}, {28, 50}, std::nullopt},   {{30, 100}, {15, 91}, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ConsoleCellAt(c.size, c.shown), c.cell) << c.shown.row << "," << c.shown.column;
  }
}

// A per-key frame costs the same on a larger terminal: only what changed is sent.
TEST_F(ScreenPictureTest, AFramesBytesDoNotGrowWithTheTerminal) {
  std::size_t bytes[2] = {};
  const TerminalSize sizes[2] = {{25, 80}, {30, 100}};
  for (int i = 0; i < 2; ++i) {
    FrameWriter writer(*ReadTerminfo("xterm-256color"), Glyphs::kUtf8);
    writer.Enter();
    writer.Frame(ScreenPicture(console, Palette::kSixteenColours, sizes[i]));
    for (int col = 11; col <= 33; ++col) console.Put(7, col, MakeCell('x', 0x71));
    bytes[i] = writer.Frame(ScreenPicture(console, Palette::kSixteenColours, sizes[i])).size();
    for (int col = 11; col <= 33; ++col) console.Put(7, col, MakeCell(' ', 0x1F));
  }
  EXPECT_EQ(bytes[0], bytes[1]);
}

// A blank keeps its attributes: the frame writer knows where they show.
TEST(TerminalCellOf, BrightIsBoldOnEightColoursAndInvisibleIsNothing) {
  EXPECT_EQ(TerminalCellOf(MakeCell('A', 0x9F), Palette::kEightColours),
            (TerminalCell{.ch = 'A', .foreground = 7, .background = 4, .attributes = kBold | kBlink}));
  EXPECT_EQ(TerminalCellOf(MakeCell(' ', 0x9F), Palette::kEightColours),
            (TerminalCell{.foreground = 7, .background = 4, .attributes = kBold | kBlink}));
  EXPECT_EQ(TerminalCellOf(MakeCell('A', 0x00), Palette::kMonochrome), TerminalCell{});  // invisible
}

TEST(NoticePicture, NamesBothSizesAndHowToLeaveWithoutBreakingAPhrase) {
  const struct {
    TerminalSize size;
    std::vector<std::string> lines;
  } cases[] = {
      {{24, 80},
       {"This program needs a terminal of at least 80 columns by 25 rows.", "It is now 80 columns by 24 rows.",
        "Make it larger to go on, or press Ctrl-C to leave."}},
      {{20, 60},
       {"This program needs a terminal", "of at least 80 columns by 25 rows.", "It is now 60 columns by 20 rows.",
        "Make it larger to go on, or press Ctrl-C to leave."}},
      {{20, 45},
       {"This program needs a terminal", "of at least 80 columns by 25 rows.", "It is now 45 columns by 20 rows.",
        "Make it larger to go on,", "or press Ctrl-C to leave."}},
      // Narrower than a phrase: only then are words wrapped.
      {{12, 20},
       {"This program needs a", "terminal", "of at least 80", "columns by 25 rows.", "It is now 20 columns", "by 12 rows.",
        "Make it larger to go", "on,", "or press Ctrl-C to", "leave."}},
  };
  for (const auto& c : cases) {
    const Picture notice = NoticePicture(c.size);
    EXPECT_EQ(Lines(notice), c.lines) << c.size.columns << " x " << c.size.rows;
  }
  const Picture notice = NoticePicture({20, 70});
  EXPECT_EQ(RowText(notice, 8), std::string(3, ' ') + "This program needs a terminal of at least 80 columns by 25 rows.");
  EXPECT_EQ(NoticePicture({2, 70}).At(0, 3).ch, 'T');  // as many lines as there are rows
}

}  // namespace
}  // namespace kesp
