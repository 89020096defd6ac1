#pragma once
// A line on standard error, written without iostreams (which would cost the
// programs a good part of their memory).
#include <cstdio>
#include <string>
#include <string_view>

namespace kesp {

// "name: text", then a line end. Control characters other than line ends
// show as '?', so that nothing said can send escape sequences to the
// terminal (the text may hold a setting, an argument or a command's words).
inline void SayOnStandardError(std::string_view name, std::string_view text) {
  std::string line = std::string(name) + ": " + std::string(text);
  for (char& c : line) {
    if ((static_cast<unsigned char>(c) < 0x20 && c != '\n') || c == 0x7f) c = '?';
  }
  line += '\n';
  std::fputs(line.c_str(), stderr);
}

}  // namespace kesp
