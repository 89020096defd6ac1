#pragma once
// KESPDMO2: the cost database demonstration (maintenance screen, master list
// on the screen and on paper).
#include <memory>

#include "framework/program.h"

namespace kesp::costdb {

std::unique_ptr<Program> MakeKespDmo2(Machine& machine);

}  // namespace kesp::costdb
