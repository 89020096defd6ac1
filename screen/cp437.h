#pragma once
// Code page 437, the PC's character set, and Unicode.
#include <cstdint>
#include <optional>

namespace kesp {

// The glyph the PC shows for a character, as a Unicode code point; 1-31 and
// 127 are the PC's symbols (24 is an up arrow), 0 shows as a blank.
char32_t Cp437ToUnicode(std::uint8_t ch);

// The code page 437 character that shows `codePoint`, if the code page has one.
std::optional<std::uint8_t> UnicodeToCp437(char32_t codePoint);

}  // namespace kesp
