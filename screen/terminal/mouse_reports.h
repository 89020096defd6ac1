#pragma once
// The mouse's reports, where the terminal has them in the SGR form: its
// button presses and releases and the wheel's steps (mode 1000), each as
// CSI < button ; column ; row M or m (mode 1006), which the key decoder reads.
// Turned on after the first frame, so that no click comes before there is a
// screen to click on, and off on every way out, in reverse.
#include <string_view>

namespace kesp {

inline constexpr std::string_view kMouseReportsOn = "\x1b[?1000h\x1b[?1006h";
inline constexpr std::string_view kMouseReportsOff = "\x1b[?1006l\x1b[?1000l";

}  // namespace kesp
