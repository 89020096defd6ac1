#include "common/padded_text.h"

#include <cassert>

namespace kesp {

std::string Padded(LeadingBlanks text, int width) {
  std::string line = std::string(static_cast<std::size_t>(text.blanks), ' ') + std::string(text.text);
  assert(static_cast<int>(line.size()) <= width);  // the tables are written to fit
  line.resize(static_cast<std::size_t>(width), ' ');
  return line;
}

}  // namespace kesp
