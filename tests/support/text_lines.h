#pragma once
// A text's lines, without their line ends.
#include <sstream>
#include <string>
#include <vector>

namespace kesp::test {

inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace kesp::test
