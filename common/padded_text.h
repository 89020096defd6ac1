#pragma once
// The layout rule of menu entries, titles and help lines: a number of
// leading blanks, the text, and trailing blanks up to a fixed length.
#include <string>
#include <string_view>

namespace kesp {

struct LeadingBlanks {
  int blanks;
  std::string_view text;
};

// `blanks` blanks, the text, then blanks up to `width` characters.
std::string Padded(LeadingBlanks text, int width);

}  // namespace kesp
