#pragma once
// Lines of screens and printouts, built by placing texts at their columns,
// and the formatting of the figures that go into them.
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "screen/text_at.h"

namespace kesp {

// A line under construction: texts placed at 1-based columns, blanks between.
// A text placed over an earlier one replaces the characters it covers.
class LineBuilder {
 public:
  LineBuilder& At(int column, std::string_view text);
  // Right-aligned: the text's last character in `lastColumn`.
  LineBuilder& EndingAt(int lastColumn, std::string_view text);
  // Blanks up to `width` characters; a longer line stays as it is.
  LineBuilder& PaddedTo(int width);
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

// Lines under construction, numbered from 1: each text goes on the line that
// its row names.
class BlockBuilder {
 public:
  explicit BlockBuilder(int lineCount);
  BlockBuilder& Place(const TextAt& text);
  BlockBuilder& Place(std::span<const TextAt> texts);
  BlockBuilder& Place(std::initializer_list<TextAt> texts) {
    return Place(std::span<const TextAt>(texts.begin(), texts.size()));
  }
  LineBuilder& Line(int line);
  // Each line as far as its last text reaches; a line without text is empty.
  std::vector<std::string> Lines() const;

 private:
  std::vector<LineBuilder> lines_;
};

// `text` cut to `width` characters, or filled up to them with `fill`.
std::string Fitted(std::string_view text, int width, char fill = ' ');

// How RightAligned writes a whole number.
struct Alignment {
  bool signBlank = false;   // a number that is not negative gets a blank where a minus sign would stand
  bool cutToWidth = false;  // a longer text keeps only its last `width` characters; otherwise it stays whole
};

// A whole number right-aligned in `width` characters: blanks, then its decimal digits.
std::string RightAligned(long long value, int width, Alignment alignment = {});

// A value held in units of 10^-decimals, with all its decimals: (33000, 2) is
// "330.00", (-5, 2) is "-0.05".
std::string FixedPoint(long long scaled, int decimals);

}  // namespace kesp
