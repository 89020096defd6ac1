#pragma once
// Settings' values compared as the user may type them, in any case.
#include <algorithm>
#include <string_view>

namespace kesp::pdf {

inline bool SameInAnyCase(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return std::ranges::equal(a, b, {}, lower, lower);
}

}  // namespace kesp::pdf
