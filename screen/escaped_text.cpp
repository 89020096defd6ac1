#include "screen/escaped_text.h"

namespace kesp {

std::string Escaped(std::string_view text, LineEnds lineEnds) {
  std::string shown;
  shown.reserve(text.size());
  for (const char c : text) {
    if (c == '\n' && lineEnds == LineEnds::kKept) {
      shown += c;
    } else {
      shown += ShownByte(c).text();
    }
  }
  return shown;
}

}  // namespace kesp
