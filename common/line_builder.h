#pragma once
// Lines of printed reports and canned screens built by placing texts at their
// columns, and the fixed-point figures that go into them.
#include <string>
#include <string_view>

namespace kesp {

// A line under construction: texts placed at 1-based columns, blanks between.
class LineBuilder {
 public:
  LineBuilder& At(int column, std::string_view text);
  // Right-aligned: the text's last character in `lastColumn`.
  LineBuilder& EndingAt(int lastColumn, std::string_view text);
  LineBuilder& PaddedTo(int width);
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

// A value held in units of 10^-decimals, with all its decimals: (33000, 2) is "330.00".
std::string FixedPoint(long long scaled, int decimals);

}  // namespace kesp
