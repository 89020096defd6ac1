// Every attribute byte against tests/screen/attribute_looks.txt, the looks
// that the browser's page is checked against too: the looks themselves, and
// the terminal's style of each in each palette.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "screen/attribute_look.h"
#include "screen/terminal/cell_style.h"

namespace kesp {
namespace {

// One line of the looks file: the colour display's look in the numbers and blink, the monochrome
// display's in the set of words.
struct Expected {
  int attribute = 0;
  int foreground = 0, background = 0;
  bool blink = false;
  std::set<std::string> monochrome;  // reverse, bold, underline, blink, invisible
};

// Reads lines of the form "9b 11 on 1 blink | bold blink": the attribute in hexadecimal, the
// colours in decimal, an optional blink, then the monochrome words after the bar.
std::vector<Expected> ReadLooks() {
  // The file is in tests/screen, the folder above this source's.
  const std::filesystem::path file =
      std::filesystem::path(__FILE__).parent_path().parent_path() / "attribute_looks.txt";
  std::ifstream in(file);
  // An unreadable file gives an empty list, over which the loops below would check nothing, so the
  // failure is reported here.
  EXPECT_TRUE(in) << "cannot read " << file;
  std::vector<Expected> looks;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    Expected look;
    std::string on, word;
    fields >> std::hex >> look.attribute >> std::dec >> look.foreground >> on >> look.background >> word;
    EXPECT_EQ(on, "on") << line;
    if (word == "blink") {
      look.blink = true;
      // The word after blink has to be the bar, which a line without blink has already delivered.
      fields >> word;
    }
    EXPECT_EQ(word, "|") << line;
    while (fields >> word) {
      // "plain" stands for no attribute at all, so it leaves the set empty, which is what Words
      // gives when no flag is set.
      if (word != "plain") look.monochrome.insert(word);
    }
    looks.push_back(look);
  }
  return looks;
}

// Read once and shared by the tests, so a fault in the file is reported in whichever test asks
// first.
const std::vector<Expected>& Looks() {
  static const std::vector<Expected> looks = ReadLooks();
  return looks;
}

// Turns the flags of a look or a style into the file's words, so that one comparison covers all
// five and a failure names those that differ.
std::set<std::string> Words(bool reverse, bool bold, bool underline, bool blink, bool invisible) {
  std::set<std::string> words;
  for (const auto& [set, word] : {std::pair{reverse, "reverse"}, {bold, "bold"}, {underline, "underline"},
                                  {blink, "blink"}, {invisible, "invisible"}}) {
    if (set) words.insert(word);
  }
  return words;
}

TEST(AttributeLooks, TheFileHasEachAttributeOnce) {
  std::set<int> attributes;
  for (const Expected& look : Looks()) attributes.insert(look.attribute);
  // The size of the list and the size of the set are both needed: a repeated attribute would keep
  // the list at 256 but leave the set smaller.
  EXPECT_EQ(Looks().size(), 256u);
  EXPECT_EQ(attributes.size(), 256u);
}

TEST(AttributeLooks, EachAttributeLooksAsOnThePcsDisplays) {
  for (const Expected& expected : Looks()) {
    const auto attribute = static_cast<std::uint8_t>(expected.attribute);
    SCOPED_TRACE(testing::Message() << "attribute " << std::hex << expected.attribute);
    const AttributeLook colour = ColourLook(attribute);
    EXPECT_EQ(colour.foreground, expected.foreground);
    // In colour only blink may be set; brightness is part of the foreground number, 8 to 15, and
    // not a bold flag.
    EXPECT_EQ(colour.background, expected.background);
    EXPECT_EQ(Words(colour.reverse, colour.bold, colour.underline, colour.blink, colour.invisible),
              Words(false, false, false, expected.blink, false));

    const AttributeLook mono = MonochromeLook(attribute);
    EXPECT_EQ(Words(mono.reverse, mono.bold, mono.underline, mono.blink, mono.invisible), expected.monochrome);
    // In PC colours: grey on black, bright white when bold, black on light
    // grey reversed (a bold face when bold), black on black invisible.
    const bool invisible = expected.monochrome.contains("invisible");
    const bool reverse = expected.monochrome.contains("reverse");
    const bool bold = expected.monochrome.contains("bold");
    // Invisible and reverse come before bold: reversed bold text stays black, 0, and only bold
    // text that is not reversed turns bright white, 15.
    EXPECT_EQ(mono.foreground, invisible || reverse ? 0 : bold ? 15 : 7);
    EXPECT_EQ(mono.background, reverse ? 7 : 0);
    EXPECT_EQ(mono.BoldFace(), reverse && bold);
  }
}

TEST(AttributeLooks, TheTerminalShowsEachAttributeInEachPalette) {
  for (const Expected& expected : Looks()) {
    const auto attribute = static_cast<std::uint8_t>(expected.attribute);
    SCOPED_TRACE(testing::Message() << "attribute " << std::hex << expected.attribute);
    for (const Palette palette : {Palette::kSixteenColours, Palette::kEightColours}) {
      const CellStyle style = StyleOf(attribute, palette);
      // The file has PC colour numbers, which the terminal orders differently: attribute 1e, 14 on
      // 1, becomes 11 on 4 with sixteen colours, and 3 on 4 with bold with eight.
      EXPECT_EQ(style.foreground, AnsiColour(expected.foreground, palette));
      EXPECT_EQ(style.background, AnsiColour(expected.background, palette));
      // Where there are eight colours, the bright ones show as bold.
      const bool bold = palette == Palette::kEightColours && expected.foreground >= 8;
      EXPECT_EQ(Words(style.reverse, style.bold, style.underline, style.blink, style.invisible),
                Words(false, bold, false, expected.blink, false));
    }
    // In this palette only the attributes are compared, and they have to be the same words as for
    // the monochrome look.
    const CellStyle mono = StyleOf(attribute, Palette::kMonochrome);
    EXPECT_EQ(Words(mono.reverse, mono.bold, mono.underline, mono.blink, mono.invisible), expected.monochrome);
  }
}

}  // namespace
}  // namespace kesp
