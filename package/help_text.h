#pragma once
// The texts that --help and --version write, for a terminal of 80 columns.
#include <string>
#include <string_view>

#include "package/usage.h"

namespace kesp {

// What --help writes for `executable`.
std::string UsageText(const usage::Executable& executable);
std::string VersionText(std::string_view executable);

}  // namespace kesp
