#pragma once
// The progressive keyboard protocol, where the terminal has it (it answers
// the start-up probe's CSI ? u): its first enhancement, disambiguating
// escape codes, sends a lone Esc as CSI 27 u and every modified key in a
// form of its own, so that none waits for the Esc delay. It is pushed on the
// program's screen (the terminal keeps one stack of modes for each screen)
// and popped before the screen is left, on every way out.
#include <string_view>

namespace kesp {

inline constexpr std::string_view kPushDisambiguation = "\x1b[>1u";
inline constexpr std::string_view kPopKeyboardMode = "\x1b[<u";

}  // namespace kesp
