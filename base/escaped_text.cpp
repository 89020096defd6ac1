/*
 * Copies text byte by byte, testing for a two-byte C1 control first, then a named escape, then any
 * other control byte.
 */
#include "base/escaped_text.h"

namespace kesp {
namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

void AppendHex(std::string& to, unsigned char byte) {
  to += "\\x";
  to += kHexDigits[byte >> 4];
  to += kHexDigits[byte & 0xf];
}

const char* NamedEscape(char c) {
  switch (c) {
    case '\t': return "\\t";
    case '\r': return "\\r";
    case '\n': return "\\n";
    case '\x1b': return "\\e";
    default: return nullptr;
  }
}

}  // namespace

std::string WithControlsEscaped(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (std::size_t at = 0; at < text.size(); ++at) {
    // Where char is signed, a UTF-8 byte would be negative and pass the test for below 0x20.
    const auto byte = static_cast<unsigned char>(text[at]);
    // U+0085 arrives as c2 85 and becomes \xc2\x85; c2 a9, or a c2 that ends the text, is copied
    // unchanged.
    const bool c1 = byte == 0xc2 && at + 1 < text.size() && static_cast<unsigned char>(text[at + 1]) >= 0x80 &&
                    static_cast<unsigned char>(text[at + 1]) <= 0x9f;
    if (c1) {
      AppendHex(escaped, byte);
      AppendHex(escaped, static_cast<unsigned char>(text[++at]));
    } else if (const char* named = NamedEscape(text[at])) {
      escaped += named;
    } else if (byte < 0x20 || byte == 0x7f) {
      AppendHex(escaped, byte);
    } else {
      escaped += text[at];
    }
  }
  return escaped;
}

}  // namespace kesp
