#pragma once
// The texts that --help and --version write, for a terminal of 80 columns.
#include <string>
#include <string_view>

#include "package/command_line/usage.h"

namespace kesp {

// What --help writes when run as `command`, whose run starts at `first`
// unless --program names another program.
std::string UsageText(std::string_view command, const usage::Entry& first);
std::string VersionText(std::string_view command);

}  // namespace kesp
