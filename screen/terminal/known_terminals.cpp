#include "screen/terminal/known_terminals.h"

#include <charconv>
#include <string>
#include <vector>

namespace kesp {
namespace {

// Each row as the terminal showed itself under `make test-emulators`: its
// answers to the start-up probe and what the cells it drew read back as.
constexpr KnownTerminal kKnownTerminals[] = {
    // xterm 379 answers XTVERSION "XTerm(379)", its palette, XTREPORTCOLORS and
    // DECRQM 1006, not 2026; its terminfo entry names REP, ECH and bce. It
    // keeps a palette stack, but colours set after XTPUSHCOLORS do not show
    // until something more is written: its palette is given back by its
    // answered colours, or where its entry does not set colours by OSC 4
    // (TERM=xterm) and so is not asked, by OSC 104.
    {"XTerm", 41, "379", "379",
     {.synchronizedOutput = false, .keyboardProtocol = false, .sgrMouse = true, .paletteSetting = true,
      .paletteStack = false}},
    // kitty 0.26.5 answers every question.
    {"kitty", 0, "0.26", "0.26.5",
     {.synchronizedOutput = true, .keyboardProtocol = true, .sgrMouse = true, .paletteSetting = true,
      .paletteStack = true}},
    // tmux 3.3a answers XTVERSION "tmux 3.3a" and none of the other
    // questions, yet takes SGR mouse reports and sets its pane's palette by
    // OSC 4 (OSC 104 resets it); it keeps no palette stack.
    {"tmux", 84, "3.3", "3.3",
     {.keyboardProtocol = false, .sgrMouse = true, .paletteSetting = true, .paletteStack = false}},
};

std::vector<int> Numbers(std::string_view version) {
  std::vector<int> numbers;
  while (!version.empty()) {
    int number = 0;
    const auto [end, error] = std::from_chars(version.data(), version.data() + version.size(), number);
    if (error != std::errc()) break;
    numbers.push_back(number);
    version.remove_prefix(static_cast<std::size_t>(end - version.data()));
    if (!version.starts_with('.')) break;
    version.remove_prefix(1);
  }
  return numbers;
}

// -1, 0 or 1 as `a` is before, the same as or after `b`.
int Compare(const std::vector<int>& a, const std::vector<int>& b) {
  for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    const int x = i < a.size() ? a[i] : 0, y = i < b.size() ? b[i] : 0;
    if (x != y) return x < y ? -1 : 1;
  }
  return 0;
}

// XTVERSION's "name(version)" or "name version".
struct Named {
  std::string_view name, version;
};
Named NameAndVersion(std::string_view text) {
  const std::size_t split = text.find_first_of("( ");
  if (split == std::string_view::npos) return {text, {}};
  std::string_view version = text.substr(split + 1);
  if (text[split] == '(' && version.ends_with(')')) version.remove_suffix(1);
  return {text.substr(0, split), version};
}

}  // namespace

bool VersionBetween(std::string_view version, std::string_view from, std::string_view to) {
  const std::vector<int> numbers = Numbers(version);
  if (numbers.empty()) return false;
  return Compare(numbers, Numbers(from)) >= 0 && Compare(numbers, Numbers(to)) <= 0;
}

const KnownTerminal* KnownTerminalOf(const ProbeReplies& replies) {
  const Named named = NameAndVersion(replies.version);
  const std::string secondaryVersion = replies.secondary ? std::to_string(replies.secondary->version) : "";
  for (const KnownTerminal& row : kKnownTerminals) {
    const bool byVersion = !replies.version.empty() && named.name == row.name && VersionBetween(named.version, row.from, row.to);
    const bool bySecondary = replies.version.empty() && replies.secondary && row.secondaryKind != 0 &&
                             replies.secondary->kind == row.secondaryKind && VersionBetween(secondaryVersion, row.from, row.to);
    if (byVersion || bySecondary) return &row;
  }
  return nullptr;
}

}  // namespace kesp
