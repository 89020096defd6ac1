/*
 * Turns 1-based rows and columns into offsets in strings that grow on demand. A block hands each
 * placed text to the line of its row, where At does the writing; EndingAt only works out a
 * starting column for it. Lines copies the texts out, so the block can be built on afterwards. The
 * number and fitting functions keep no state.
 */
#include "screen/line_builder.h"

#include <cassert>

namespace kesp {

LineBuilder& LineBuilder::At(int column, std::string_view text) {
  assert(column >= 1);
  if (column < 1) return *this;
  const auto start = static_cast<std::size_t>(column - 1);
  // Growing comes first because replace throws when its start lies past the end: "ab" at column 5
  // of an empty line makes it six blanks, then fills the last two.
  if (text_.size() < start + text.size()) text_.resize(start + text.size(), ' ');
  text_.replace(start, text.size(), text);
  return *this;
}

LineBuilder& LineBuilder::EndingAt(int lastColumn, std::string_view text) {
  // "abc" ending at column 10 starts at 8; a text longer than `lastColumn` starts below 1, which
  // At refuses.
  return At(lastColumn + 1 - static_cast<int>(text.size()), text);
}

LineBuilder& LineBuilder::PaddedTo(int width) {
  if (static_cast<int>(text_.size()) < width) text_.resize(static_cast<std::size_t>(width), ' ');
  return *this;
}

BlockBuilder::BlockBuilder(int lineCount) : lines_(static_cast<std::size_t>(lineCount > 0 ? lineCount : 0)) {}

LineBuilder& BlockBuilder::Line(int line) {
  assert(line >= 1 && line <= static_cast<int>(lines_.size()));
  // With asserts compiled out, at() still throws for a row outside the block.
  return lines_.at(static_cast<std::size_t>(line - 1));
}

BlockBuilder& BlockBuilder::Place(const TextAt& text) {
  Line(text.row).At(text.column, text.text);
  return *this;
}

BlockBuilder& BlockBuilder::Place(std::span<const TextAt> texts) {
  for (const TextAt& text : texts) Place(text);
  return *this;
}

std::vector<std::string> BlockBuilder::Lines() const {
  std::vector<std::string> lines;
  lines.reserve(lines_.size());
  for (const LineBuilder& line : lines_) lines.push_back(line.Text());
  return lines;
}

std::string Fitted(std::string_view text, int width, char fill) {
  const auto length = static_cast<std::size_t>(width > 0 ? width : 0);
  std::string fitted(text.substr(0, length));
  fitted.resize(length, fill);
  return fitted;
}

std::string RightAligned(long long value, int width, Alignment alignment) {
  std::string digits = std::to_string(value);
  if (alignment.signBlank && value >= 0) digits.insert(digits.begin(), ' ');
  const auto length = static_cast<std::size_t>(width > 0 ? width : 0);
  if (digits.size() < length) return std::string(length - digits.size(), ' ') + digits;
  // The cut drops leading characters, a minus sign included: -123 in 3 gives "123".
  return alignment.cutToWidth ? digits.substr(digits.size() - length) : digits;
}

std::string FixedPoint(long long scaled, int decimals) {
  if (decimals <= 0) return std::to_string(scaled);
  // The magnitude as an unsigned number, so that the most negative value has one too.
  const unsigned long long magnitude =
      scaled < 0 ? 0ULL - static_cast<unsigned long long>(scaled) : static_cast<unsigned long long>(scaled);
  unsigned long long unit = 1;
  for (int i = 0; i < decimals; ++i) unit *= 10;
  std::string fraction = std::to_string(magnitude % unit);
  // Restores the zeros to_string leaves out: 5 with 2 decimals has the fraction "05".
  fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
  std::string text = std::to_string(magnitude / unit);
  // The sign comes from `scaled`, since a whole part of 0 cannot carry it.
  if (scaled < 0) text.insert(text.begin(), '-');
  return text.append(".").append(fraction);
}

}  // namespace kesp
