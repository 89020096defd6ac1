#include "tests/e2e/tour_steps.h"

#include <stdexcept>

#include "screen/pc_keys.h"
#include "tests/support/tour_checks.h"

namespace kesp::test {
namespace {

// The ANSI colour of a PC colour: the PC's colour bits are blue, green, red,
// ANSI's red, green, blue; 8-15 are the bright ones in both.
int AnsiColour(int pc) {
  static constexpr int kAnsiOfPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  return kAnsiOfPc[pc & 7] + (pc & 8);
}

Look LookOfAttribute(int attribute) {
  return {.foreground = AnsiColour(attribute & 15), .background = AnsiColour((attribute >> 4) & 7)};
}

// tmux's names of the keys the PC key table names otherwise.
struct TmuxName {
  std::string_view table, tmux;
};
constexpr TmuxName kTmuxNames[] = {
    {"ArrowUp", "Up"}, {"ArrowDown", "Down"}, {"ArrowLeft", "Left"}, {"ArrowRight", "Right"},
    {"PageUp", "PPage"}, {"PageDown", "NPage"}, {"Insert", "IC"}, {"Delete", "DC"}, {"Backspace", "BSpace"},
};

}  // namespace

std::string TmuxKeyName(Key key) {
  if (key == Key::Char(' ')) return "Space";
  for (const NamedKey& named : kNamedKeys) {
    if (named.codes.plain != key) continue;
    for (const TmuxName& name : kTmuxNames)
      if (name.table == named.name) return std::string(name.tmux);
    return std::string(named.name);
  }
  if (!key.IsExtended() && key.ch > ' ' && key.ch < 0x7f) return std::string(1, static_cast<char>(key.ch));
  throw std::invalid_argument("no tmux name for " + Describe(key));
}

std::vector<Step> TourSteps() {
  std::vector<Step> steps;
  for (const TourCheck& check : TourChecks()) {
    Step step;
    for (const Key key : check.keys) step.keys.push_back(TmuxKeyName(key));
    if (check.fact.end) {
      step.fact = {.row = 0, .col = 0, .text = "exit=0"};
    } else {
      step.fact = {.row = check.fact.row, .col = check.fact.col, .text = check.fact.text};
      if (check.fact.attribute) step.fact.look = LookOfAttribute(*check.fact.attribute);
    }
    steps.push_back(step);
  }
  return steps;
}

}  // namespace kesp::test
