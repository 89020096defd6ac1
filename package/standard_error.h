#pragma once
// A line on standard error, written without iostreams (which would cost the
// programs a good part of their memory).
#include <cstdio>
#include <string>
#include <string_view>

namespace kesp {

// "name: text", then a line end.
inline void SayOnStandardError(std::string_view name, std::string_view text) {
  const std::string line = std::string(name) + ": " + std::string(text) + '\n';
  std::fputs(line.c_str(), stderr);
}

}  // namespace kesp
