#pragma once
// A line on standard error, written without iostreams (which would cost the
// programs a good part of their memory).
#include <cstdio>
#include <string>
#include <string_view>

#include "screen/escaped_text.h"

namespace kesp {

// "name: text", then a line end. Whatever a message repeats from outside
// is escaped where it is put in (so that it stays on the message's line);
// this escapes anything left, the message's own line ends aside, so that
// nothing said can send escape sequences to the terminal.
inline void SayOnStandardError(std::string_view name, std::string_view text) {
  const std::string line = Escaped(std::string(name) + ": " + std::string(text), LineEnds::kKept) + '\n';
  std::fputs(line.c_str(), stderr);
}

}  // namespace kesp
