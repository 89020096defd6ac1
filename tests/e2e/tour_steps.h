#pragma once
// The tour's steps, kept in a data file (tests/e2e/tour.steps) that the
// browser's tour walks too.
#include <filesystem>
#include <vector>

#include "tests/support/screen_steps.h"

namespace kesp::test {

// The steps of `file`, their looks in the terminal's ANSI colours and the end
// of the run as the shell's report "exit=0". A line it cannot read throws,
// naming the line.
std::vector<Step> ReadTourSteps(const std::filesystem::path& file);

}  // namespace kesp::test
