#pragma once
// KESPDMO1, the reports demonstration: the report notice, the explanation of
// the requested report, and the printed sample report.
#include <memory>

#include "framework/program.h"

namespace kesp::reports {

std::unique_ptr<Program> MakeKespDmo1(Machine& machine);

}  // namespace kesp::reports
