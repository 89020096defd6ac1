#pragma once
// The tour's checks (the package's table, data/tour-steps.txt) as steps in
// tmux.
#include <string>
#include <vector>

#include "screen/key.h"
#include "tests/support/screen_steps.h"

namespace kesp::test {

// The PC key as tmux names it.
std::string TmuxKeyName(Key key);

// The steps of the shipped tour: its keys by tmux's names, its attributes
// in the terminal's ANSI colours, and the end of the run as the shell's
// report "exit=0".
std::vector<Step> TourSteps();

}  // namespace kesp::test
