#pragma once
// The fixed texts of the shell screen: the company name, the prompt under
// the menus and the hot-key labels on the bottom row.
#include <span>
#include <string_view>

namespace kesp::shell {

// The company name the header shows, blanks and all.
extern const std::string_view kCompanyName;

struct TextAtColumn {
  int column;
  std::string_view text;
};

// The prompt on row kPromptRow.
inline constexpr int kPromptRow = 23;
extern const TextAtColumn kMenuPrompt;

// The hot-key labels on row kHotKeyRow.
inline constexpr int kHotKeyRow = 25;
std::span<const TextAtColumn> HotKeyLabels();

}  // namespace kesp::shell
