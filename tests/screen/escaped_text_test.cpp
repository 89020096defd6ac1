#include "screen/escaped_text.h"

#include <gtest/gtest.h>

#include <string>

namespace kesp {
namespace {

TEST(EscapedText, ShowsEachControlCharacterAsAnEscapeAndTheRestAsItIs) {
  const struct {
    std::string text, shown;
  } cases[] = {
      {"", ""},
      {"KESPTEXT", "KESPTEXT"},
      {"kesptext\n", "kesptext\\n"},
      {"\r\t", "\\r\\t"},
      {"\x1b[2J", "\\x1b[2J"},
      {std::string("a\0b", 3), "a\\x00b"},
      {"\x01\x1f\x7f", "\\x01\\x1f\\x7f"},
      {"C:\\dos\\n", "C:\\dos\\n"},  // a backslash stays, so escaping twice changes nothing
      {"caf\xc3\xa9 \xff", "caf\xc3\xa9 \xff"},  // bytes of other alphabets stay
      {"C1 \xc2\x9b" "2J, not C1 \xc2\xa0", "C1 \\xc2\\x9b2J, not C1 \xc2\xa0"},  // CSI as UTF-8; a no-break space
  };
  for (const auto& each : cases) {
    EXPECT_EQ(Escaped(each.text), each.shown) << each.shown;
    EXPECT_EQ(Escaped(each.shown), each.shown) << each.shown;
  }
  EXPECT_EQ(Escaped("two\nlines\x1b\n", LineEnds::kKept), "two\nlines\\x1b\n");
}

// Whatever the byte, what shows of it is no control character.
TEST(EscapedText, NoByteShowsAsAControlCharacter) {
  for (int byte = 0; byte < 256; ++byte) {
    const std::string shown(ShownByte(static_cast<char>(byte)).text());
    for (const char c : shown) EXPECT_TRUE(static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) << byte;
    EXPECT_TRUE(shown.size() == 1 || shown.starts_with('\\')) << byte;
  }
}

}  // namespace
}  // namespace kesp
