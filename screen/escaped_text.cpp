#include "screen/escaped_text.h"

namespace kesp {

namespace {

// A C1 control character written in UTF-8 (U+0080 to U+009F: C2 80 to C2 9F),
// which a terminal in UTF-8 may take as a control (U+009B as CSI).
bool C1InUtf8(std::string_view text, std::size_t at) {
  return static_cast<unsigned char>(text[at]) == 0xC2 && at + 1 < text.size() &&
         static_cast<unsigned char>(text[at + 1]) >= 0x80 && static_cast<unsigned char>(text[at + 1]) <= 0x9F;
}

std::string Hex(char c) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  const auto byte = static_cast<unsigned char>(c);
  return {'\\', 'x', kDigits[byte >> 4], kDigits[byte & 0xf]};
}

}  // namespace

std::string Escaped(std::string_view text, LineEnds lineEnds) {
  std::string shown;
  shown.reserve(text.size());
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (c == '\n' && lineEnds == LineEnds::kKept) {
      shown += c;
    } else if (C1InUtf8(text, at)) {
      shown += Hex(c) + Hex(text[at + 1]);
      ++at;
    } else {
      shown += ShownByte(c).text();
    }
  }
  return shown;
}

}  // namespace kesp
