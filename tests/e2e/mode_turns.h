#pragma once
// A mode the program sets on its screen, read from everything it wrote to
// the terminal: how often it was set, and what is wrong with its turns.
#include <cstddef>
#include <string>
#include <string_view>

namespace kesp::test {

inline constexpr std::string_view kEnterScreen = "\x1b[?1049h";
inline constexpr std::string_view kLeaveScreen = "\x1b[?1049l";

struct ModeTurns {
  std::size_t sets = 0;
  // What is wrong, if anything: the screen entered only from outside it,
  // the mode set only on the program's screen and not while set, undone
  // only while set and before the screen is left, and not set at the end.
  std::string wrong;
};

inline ModeTurns TurnsOf(const std::string& output, std::string_view set, std::string_view undo) {
  ModeTurns turns;
  bool onScreen = false, isSet = false;
  for (std::size_t at = 0; turns.wrong.empty() && (at = output.find('\x1b', at)) != std::string::npos; ++at) {
    const std::string_view rest = std::string_view(output).substr(at);
    if (rest.starts_with(kEnterScreen)) {
      if (onScreen) turns.wrong = "the screen entered on the screen";
      onScreen = true;
    } else if (rest.starts_with(kLeaveScreen)) {
      if (isSet) turns.wrong = "the screen left with the mode set";
      onScreen = false;
    } else if (rest.starts_with(set)) {
      if (!onScreen || isSet) turns.wrong = "set off the screen or while set";
      isSet = true;
      ++turns.sets;
    } else if (rest.starts_with(undo)) {
      if (!isSet) turns.wrong = "undone while not set";
      isSet = false;
    }
  }
  if (turns.wrong.empty() && isSet) turns.wrong = "still set at the end";
  return turns;
}

}  // namespace kesp::test
