#pragma once
// Writing to the terminal: all of the bytes, with the handled signals held
// back so that none lands inside an escape sequence; a terminal whose output
// is stopped or slow is waited for.
#include <string_view>

namespace kesp {

// False when the terminal takes no more.
bool WriteToTerminal(int fd, std::string_view bytes);

}  // namespace kesp
