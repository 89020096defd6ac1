#pragma once
// The fixed texts of the shell screen: the company name, the prompt under
// the menus and the hot-key labels on the bottom row.
#include <span>
#include <string_view>

#include "screen/text_at.h"

namespace kesp::shell {

// The company name the header shows, blanks and all.
extern const std::string_view kCompanyName;

// The prompt under the menus.
extern const TextAt kMenuPrompt;

// The hot-key labels on the bottom row.
std::span<const TextAt> HotKeyLabels();

}  // namespace kesp::shell
