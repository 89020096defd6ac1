#pragma once
// KESPDEMO: the canned estimate screens, shown for the request code the
// shell left in the chained state, then back to the shell.
#include <memory>

#include "framework/program.h"

namespace kesp::estimates {

std::unique_ptr<Program> MakeKespDemo(Machine& machine);

}  // namespace kesp::estimates
