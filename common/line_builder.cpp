/*
 * Builds text lines by overwriting columns of a string that grows with blanks as needed, and
 * formats scaled whole numbers as decimals.
 */
#include "common/line_builder.h"

#include <cassert>

namespace kesp {

LineBuilder& LineBuilder::At(int column, std::string_view text) {
  assert(column >= 1);
  const auto start = static_cast<std::size_t>(column - 1);
  if (text_.size() < start + text.size()) text_.resize(start + text.size(), ' ');
  text_.replace(start, text.size(), text);
  return *this;
}

// A four-character text ending in column 10 starts at 10 + 1 - 4 = 7.
LineBuilder& LineBuilder::EndingAt(int lastColumn, std::string_view text) {
  return At(lastColumn + 1 - static_cast<int>(text.size()), text);
}

LineBuilder& LineBuilder::PaddedTo(int width) {
  if (static_cast<int>(text_.size()) < width) text_.resize(static_cast<std::size_t>(width), ' ');
  return *this;
}

std::string FixedPoint(long long scaled, int decimals) {
  assert(scaled >= 0 && decimals > 0);
  long long unit = 1;
  for (int i = 0; i < decimals; ++i) unit *= 10;
  // The remainder loses its leading zeros: 305 with 2 decimals leaves "5", padded to "05" for
  // "3.05".
  std::string fraction = std::to_string(scaled % unit);
  fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
  return std::to_string(scaled / unit) + "." + fraction;
}

}  // namespace kesp
