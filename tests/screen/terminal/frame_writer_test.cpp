#include "screen/terminal/frame_writer.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "tests/screen/terminal/picture_on_screen.h"
#include "tests/screen/terminal/vt_screen.h"

namespace kesp {
namespace {

// The terminal types' entries as this machine's terminfo gives them.
TerminalCapabilities Entry(const char* name) {
  std::optional<TerminalCapabilities> caps = ReadTerminfo(name);
  EXPECT_TRUE(caps.has_value()) << "no terminfo entry for " << name;
  return caps.value_or(TerminalCapabilities{});
}

// The shell's renditions: text bright white on blue, the highlight blue on
// light grey, window frames light grey on red, window text black on light grey.
constexpr TerminalCell kText{.foreground = 15, .background = 4};
constexpr TerminalCell kHighlight{.foreground = 4, .background = 7};
constexpr TerminalCell kFrame{.foreground = 7, .background = 1};
constexpr TerminalCell kWindowText{.foreground = 0, .background = 7};

// Code page 437 text at a 0-based row and column.
struct Text {
  int row, col;
  std::string text;
  TerminalCell rendition;
};

Picture Screen(TerminalSize size, TerminalCell fill, const std::vector<Text>& texts) {
  Picture picture(size, fill);
  for (const Text& t : texts) {
    for (std::size_t i = 0; i < t.text.size(); ++i) {
      TerminalCell cell = t.rendition;
      cell.ch = static_cast<std::uint8_t>(t.text[i]);
      picture.At(t.row, t.col + static_cast<int>(i)) = cell;
    }
  }
  return picture;
}

std::string Repeated(const std::string& text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) repeated += text;
  return repeated;
}

// Each frame's bytes after the first, which starts from an unknown terminal.
std::vector<std::string> Frames(FrameWriter& writer, const std::vector<Picture>& pictures) {
  writer.Enter();
  std::vector<std::string> frames;
  for (const Picture& picture : pictures) frames.push_back(writer.Frame(picture));
  frames.erase(frames.begin());
  return frames;
}

TEST(FrameWriter, MovesAHighlightWithTheShortestMovesAndOneRenditionChange) {
  const TerminalSize size{4, 30};
  const Picture first = Screen(size, kText, {{1, 2, "  Estimating           ", kHighlight}, {2, 2, "  Display An Estimate  ", kText}});
  const Picture second = Screen(size, kText, {{1, 2, "  Estimating           ", kText}, {2, 2, "  Display An Estimate  ", kHighlight}});
  FrameWriter writer(Entry("xterm-256color"), Glyphs::kUtf8);
  writer.Enter();
  // The first frame clears in the commonest blank's colours, erasing and moving as it can.
  EXPECT_EQ(writer.Frame(first),
            "\x1b(B\x1b[0;97;44m\x1b[H\x1b[2J\n  \x1b[34;47m  Estimating\x1b[11X\n\x1b[5G\x1b[97;44mDisplay An Estimate");
  EXPECT_EQ(writer.Frame(second), "\x1b[2;3H  Estimating\x1b[11X\n\r  \x1b[34;47m  Display An Estimate  ");
  EXPECT_EQ(writer.Frame(second), "");  // nothing changed, nothing sent
}

TEST(FrameWriter, OpensAndClosesAWindowWhereNothingCanBeErased) {
  const TerminalSize size{5, 12};
  const Picture plain = Screen(size, kText, {});
  const Picture window = Screen(size, kText, {{1, 2, "\xC9\xCD\xCD\xCD\xCD\xCD\xCD\xBB", kFrame},
                                              {2, 2, "\xBA", kFrame},
                                              {2, 3, " Help ", kWindowText},
                                              {2, 9, "\xBA", kFrame},
                                              {3, 2, "\xC8\xCD\xCD\xCD\xCD\xCD\xCD\xBC", kFrame}});
  FrameWriter writer(Entry("tmux-256color"), Glyphs::kUtf8);  // neither erase runs nor the background's colour
  const std::vector<std::string> frames = Frames(writer, {plain, window, plain});
  EXPECT_EQ(frames[0], "\x1b[2;3H\x1b[37;41m╔══════╗\n\x1b[8D║\x1b[30;47m Help \x1b[37;41m║\n\x1b[8D╚══════╝");
  // Back in the text's colours, the two cells left of the window are written again rather than skipped.
  EXPECT_EQ(frames[1], "\x1b[2;3H\x1b[97;44m        \n\r          \n\r          ");
}

TEST(FrameWriter, ErasesARunOfBlanksOnlyWhereTheTerminalCan) {
  constexpr TerminalCell kEightColourText{.foreground = 7, .background = 4, .attributes = kBold};
  constexpr TerminalCell kEightColourBlank{.foreground = 7, .background = 4};
  const struct {
    const char* term;
    TerminalCell text, blank;
    std::string bytes;
  } cases[] = {
      // linux: erase in the background colour, the bold kept: it does not show on blanks
      {"linux", kEightColourText, kEightColourBlank, "\r\x1b[20X"},
      // no erasing: blanks written (the first frame wrote every cell, up to the last)
      {"tmux-256color", kText, kText, "\x1b[H" + std::string(20, ' ')},
      {"vt220", TerminalCell{}, TerminalCell{}, "\r\x1b[20X"},        // erasing in the terminal's own colours
  };
  for (const auto& c : cases) {
    const TerminalSize size{2, 30};
    FrameWriter writer(Entry(c.term), Glyphs::kUtf8);
    const std::vector<std::string> frames =
        Frames(writer, {Screen(size, c.blank, {{0, 0, "abcdefghijklmnopqrst", c.text}}), Screen(size, c.blank, {})});
    EXPECT_EQ(frames[0], c.bytes) << c.term;
  }
}

// A blank shows no bold, nor blinking unless it is reversed: it takes the
// rendition that costs least, unless it is underlined or under the cursor.
// A frame's row of one glyph: written out where the terminal is not known
// to repeat, else the glyph once and the repeat of it, short of the last
// column; and nothing repeated that is not a run.
TEST(FrameWriter, RepeatsARunOfOneGlyphOnlyWhereTheTerminalDoes) {
  const TerminalSize size{3, 30};
  const std::string line(20, '\xCD');  // 20 of ═
  const Picture blank = Screen(size, kText, {});
  const Picture framed = Screen(size, kText, {{1, 2, line, kFrame}, {2, 10, std::string(20, 'a'), kFrame}});
  const struct {
    const char* term;
    bool repeat;
    std::string expected;
  } cases[] = {
      {"xterm-256color", false, "\x1b[37;41m" + Repeated("\u2550", 20) + "\n"},
      {"xterm-256color", true, "\x1b[37;41m\u2550\x1b[19b\n"},
      {"tmux-256color", true, "\x1b[37;41m" + Repeated("\u2550", 20) + "\n"},  // no rep in the entry
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.term) + (c.repeat ? ", repeating" : ""));
    FrameWriter writer(Entry(c.term), Glyphs::kUtf8);
    writer.Use({.repeat = c.repeat});
    const std::string frame = Frames(writer, {blank, framed})[0];
    EXPECT_NE(frame.find(c.expected), std::string::npos) << testing::PrintToString(frame);
    // The last row's run reaches the last column: repeated up to it, the last written.
    const bool repeats = c.repeat && std::string(c.term) == "xterm-256color";
    EXPECT_EQ(frame.find("a\x1b[18ba") != std::string::npos, repeats) << testing::PrintToString(frame);
  }
}

TEST(FrameWriter, ABlankTakesTheCheapestRenditionWhereItsBoldCannotBeSeen) {
  constexpr TerminalCell kBright{.foreground = 7, .background = 4, .attributes = kBold};  // linux's bright white
  constexpr TerminalCell kBoldOnly{.attributes = kBold};
  Picture cursorOnBlank = Screen({1, 10}, {}, {{0, 0, "a", kBoldOnly}, {0, 2, "b", kBoldOnly}});
  cursorOnBlank.cursorShown = true;
  cursorOnBlank.cursorColumn = 1;
  const struct {
    const char* what;
    const char* term;
    Picture before, after;
    std::string bytes;
  } cases[] = {
      {"the blank between two bright words stays bold", "linux", Screen({1, 10}, {.foreground = 7, .background = 4}, {}),
       Screen({1, 10}, {.foreground = 7, .background = 4}, {{0, 0, "ab cd", kBright}}), "\x1b[1mab cd"},
      {"blanks take the rendition of the text they lead to", "linux", Screen({1, 10}, kWindowText, {}),
       Screen({1, 10}, kWindowText, {{0, 0, "  ab", kBright}}), "\x1b[1;37;44m  ab"},
      {"a blank under the cursor shown is not bold", "xterm-256color", Screen({1, 10}, {}, {{0, 1, "x", {}}}), cursorOnBlank,
       "\r\x1b[1ma\x1b(B\x1b[m \x1b[1mb\b\b\x1b[?12l\x1b[?25h"},
      {"an underlined blank keeps its bold", "xterm-256color", Picture({1, 10}),
       Screen({1, 10}, {}, {{0, 0, "a", kBoldOnly}, {0, 1, " ", {.attributes = kBold | kUnderline}}, {0, 2, "b", kBoldOnly}}),
       "\x1b[1ma\x1b[4m \x1b[24mb"},
      {"a blank does not blink", "xterm-256color", Picture({1, 10}), Screen({1, 10}, {}, {{0, 0, "a b", {.attributes = kBlink}}}),
       "\x1b[5ma b"},
      {"a reversed blank blinks", "xterm-256color", Picture({1, 10}),
       Screen({1, 10}, {}, {{0, 0, "a", {.attributes = kReverse}}, {0, 1, " ", {.attributes = kReverse | kBlink}},
                            {0, 2, "b", {.attributes = kReverse}}}),
       "\x1b[7ma\x1b[5m \x1b(B\x1b[0;7mb"},
  };
  for (const auto& c : cases) {
    FrameWriter writer(Entry(c.term), Glyphs::kUtf8);
    EXPECT_EQ(Frames(writer, {c.before, c.after})[0], c.bytes) << c.what;
  }
}

// A blank erased in a bold rendition may or may not have kept it, and one
// written over in passing has the rendition of the moment: where the cursor
// comes to show on it, it is written again in its own.
TEST(FrameWriter, WritesABlankInItsOwnRenditionWhereTheCursorComesToShowOnIt) {
  constexpr TerminalCell kBright{.foreground = 7, .background = 4, .attributes = kBold};
  constexpr TerminalCell kBlue{.foreground = 7, .background = 4};
  const TerminalSize size{1, 20};
  const auto withCursor = [](Picture picture, int col) {
    picture.cursorShown = true;
    picture.cursorColumn = col;
    return picture;
  };
  const Picture blank = Screen(size, kBlue, {});
  const Picture apart = Screen(size, kBlue, {{0, 0, "a", kBright}, {0, 3, "b", kBright}});
  const struct {
    const char* what;
    std::vector<Picture> pictures;
    std::vector<std::string> frames;
  } cases[] = {
      {"erased in bold, then written over in bold on the way to the cursor",
       {blank, Screen(size, kBlue, {{0, 0, "abcdefghij", kBright}}), blank, withCursor(blank, 3)},
       {"\x1b[1mabcdefghij", "\r\x1b[10X", "   \x0f\x1b[0;37;44m \b\x1b[?25h\x1b[?0c"}},
      {"written over in bold on the way to the next word",
       {blank, apart, withCursor(apart, 1)},
       {"\x1b[1ma  b", "\ra\x0f\x1b[0;37;44m \b\x1b[?25h\x1b[?0c"}},
  };
  for (const auto& c : cases) {
    FrameWriter writer(Entry("linux"), Glyphs::kUtf8);
    EXPECT_EQ(Frames(writer, c.pictures), c.frames) << c.what;
  }
}

TEST(FrameWriter, DrawsBoxesWithTheLineDrawingSetWithoutUtf8) {
  const TerminalSize size{1, 8};
  const Picture blank(size);
  const Picture box = Screen(size, {}, {{0, 0, "\xC9\xCD\xBB" "A\x18\x19", {}}});
  // tmux's set has the arrows; xterm's and vt100's have not, so they fall
  // back to ASCII. vt100 cannot hide the cursor: it stands where the program's is.
  const struct {
    const char* term;
    std::string bytes;
  } cases[] = {
      {"xterm-256color", "\x1b(0lqk\x1b(BA^v"},
      {"tmux-256color", "\x0elqk\x0f" "A\x0e-."},
      {"vt100", "\x0elqk\x0f" "A^v\r"},
  };
  for (const auto& c : cases) {
    FrameWriter writer(Entry(c.term), Glyphs::kLineDrawing);
    std::string last = Frames(writer, {blank, box})[0];
    EXPECT_EQ(last, c.bytes) << c.term;
  }
}

TEST(FrameWriter, ShowsTheMonochromeAttributesOnVt100AndTheEightColoursOnLinux) {
  const TerminalSize size{2, 20};
  const struct {
    const char* term;
    TerminalCell first, second;
    std::string bytes;
  } cases[] = {
      // reverse, then bold: an attribute that goes off needs the reset
      {"vt100", {.attributes = kReverse}, {.attributes = kBold}, "\x1b[7mE=Estimate\x0f\x1b[0;1mTallyframe\x1b[H"},
      // bright white on blue shows bold white; then black on light grey
      {"linux", {.foreground = 7, .background = 4, .attributes = kBold}, {.foreground = 0, .background = 7},
       "\x1b[1;37;44mE=Estimate\x0f\x1b[0;30;47mTallyframe"},
  };
  for (const auto& c : cases) {
    FrameWriter writer(Entry(c.term), Glyphs::kUtf8);
    const std::vector<std::string> frames =
        Frames(writer, {Picture(size), Screen(size, {}, {{0, 0, "E=Estimate", c.first}, {0, 10, "Tallyframe", c.second}})});
    EXPECT_EQ(frames[0], c.bytes) << c.term;
  }
}

TEST(FrameWriter, MarksAFrameOfMoreThanAFewRowsAsSynchronized) {
  const TerminalSize size{6, 10};
  FrameWriter writer(Entry("xterm-256color"), Glyphs::kUtf8);
  writer.SetSynchronized(true);
  writer.Enter();
  writer.Frame(Picture(size));
  const std::string threeRows = writer.Frame(Screen(size, {}, {{0, 0, "a", {}}, {1, 0, "b", {}}, {2, 0, "c", {}}}));
  EXPECT_EQ(threeRows.find("\x1b[?2026"), std::string::npos) << threeRows;
  const std::string fourRows = writer.Frame(Screen(size, {}, {{0, 0, "A", {}}, {1, 0, "B", {}}, {2, 0, "C", {}}, {3, 0, "D", {}}}));
  EXPECT_EQ(fourRows, "\x1b[?2026h\x1b[HA\n\bB\n\bC\n\bD\x1b[?2026l");
}

TEST(FrameWriter, PlacesAndShowsTheCursorOnlyWhileTheProgramShowsIt) {
  const TerminalSize size{3, 10};
  Picture shown(size);
  shown.cursorShown = true;
  shown.cursorRow = 2;
  shown.cursorColumn = 4;
  FrameWriter writer(Entry("xterm-256color"), Glyphs::kUtf8);
  const std::vector<std::string> frames = Frames(writer, {Picture(size), shown, Picture(size)});
  EXPECT_EQ(frames[0], "\x1b[3;5H\x1b[?12l\x1b[?25h");
  EXPECT_EQ(frames[1], "\x1b[?25l");  // hidden again, and not moved
}

TEST(FrameWriter, TheSequencesAroundTheProgramsScreen) {
  FrameWriter xterm(Entry("xterm-256color"), Glyphs::kUtf8);
  EXPECT_EQ(xterm.Enter(), "\x1b[?1049h\x1b[22;0;0t\x1b[?25l");
  FrameWriter vt100(Entry("vt100"), Glyphs::kLineDrawing);
  EXPECT_EQ(vt100.Enter(), "\x1b(B\x1b)0");  // no alternate screen, no hiding: the line-drawing set only

  EXPECT_EQ(SizeRequest({25, 80}), "\x1b[8;25;80t");
  const std::string xtermEnd = "\x1b(B\x1b[0;39;49m\x1b[H\x1b[2J\x1b[?12l\x1b[?25h\x1b[?1049l\x1b[23;0;0t";
  EXPECT_EQ(LeaveSequence(Entry("xterm-256color"), std::nullopt), xtermEnd);
  EXPECT_EQ(LeaveSequence(Entry("xterm-256color"), TerminalSize{24, 80}), xtermEnd + "\x1b[8;24;80t");
  // Without an alternate screen the end still clears the screen.
  EXPECT_EQ(LeaveSequence(Entry("linux"), std::nullopt), "\x0f\x1b[0;39;49m\x1b[H\x1b[J\x1b[?25h\x1b[?0c");
  EXPECT_EQ(LeaveSequence(Entry("vt100"), std::nullopt), "\x0f\x1b[m\x1b[H\x1b[J");
}

// Random pictures one after the other on a terminal of a random size, each
// a few changes from the last: a terminal that reads the frames shows exactly each picture, never scrolls,
// and has its cursor where the picture says.
TEST(FrameWriter, ATerminalReadingTheFramesShowsEveryPicture) {
  const char* terms[] = {"xterm-256color", "xterm-kitty", "tmux-256color", "screen", "linux", "vt100", "vt220"};
  const std::uint8_t characters[] = {' ', ' ', ' ', 'a', 'Z', 0xC9, 0xCD, 0xBA, 0x18, 0xB0, 0x82, 0xDB};
  std::mt19937 random(2026);
  for (const char* term : terms) {
    for (const auto& [glyphs, beyond] : {std::pair{Glyphs::kUtf8, false}, {Glyphs::kLineDrawing, false},
                                          {Glyphs::kUtf8, true}, {Glyphs::kLineDrawing, true}}) {
      SCOPED_TRACE(std::string(term) + (glyphs == Glyphs::kUtf8 ? " UTF-8" : " line drawing") +
                   (beyond ? ", repeating and erasing in the background beyond terminfo" : ""));
      TerminalCapabilities caps = Entry(term);
      const int colours = caps.setaf.empty() ? 0 : std::min(caps.colors, 16);
      const auto anyCell = [&] {
        TerminalCell cell{.ch = characters[random() % std::size(characters)]};
        if (colours > 0) {
          cell.foreground = static_cast<std::uint8_t>(random() % colours);
          cell.background = random() % 4 == 0 ? kTerminalColour : static_cast<std::uint8_t>(random() % colours);
        }
        cell.attributes = random() % 3 == 0 ? static_cast<std::uint8_t>(random() % 16) : 0;
        return cell;
      };
      const TerminalSize size{static_cast<int>(random() % 6) + 1, static_cast<int>(random() % 20) + 1};
      FrameWriter writer(caps, glyphs);
      if (beyond) {
        writer.Use({.repeat = true, .eraseCharacters = true, .backgroundErase = true});
        if (caps.ech.empty()) caps.ech = "\x1b[%p1%dX";  // as the terminal erases then
        caps.bce = true;
      }
      test::VtScreen terminal(size, caps.bce);
      terminal.Feed(writer.Enter());
      Picture picture(size, anyCell());
      for (int frame = 0; frame < 300; ++frame) {
        const int changes = frame == 0 ? size.rows * size.columns : static_cast<int>(random() % 30);
        const TerminalCell runCell = anyCell();
        for (int i = 0; i < changes; ++i) {
          const int at = static_cast<int>(random() % picture.cells.size());
          const int run = random() % 2 ? static_cast<int>(random() % 12) + 1 : 1;  // runs alike, to erase or skip
          for (int k = at; k < at + run && k < static_cast<int>(picture.cells.size()); ++k) {
            picture.cells[static_cast<std::size_t>(k)] = run > 1 ? runCell : anyCell();
          }
        }
        picture.cursorShown = random() % 2 == 0;
        picture.cursorRow = static_cast<int>(random() % size.rows);
        picture.cursorColumn = static_cast<int>(random() % size.columns);
        terminal.Feed(writer.Frame(picture));
        ASSERT_EQ(test::DifferenceFromPicture(terminal, picture, caps, glyphs), "") << "frame " << frame;
      }
    }
  }
}

}  // namespace
}  // namespace kesp
