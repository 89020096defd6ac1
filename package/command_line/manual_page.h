#pragma once
// The manual page of the package (section 1, in the man macros), made from
// the same text as --help.
#include <string>

namespace kesp {

std::string ManualPage();

}  // namespace kesp
