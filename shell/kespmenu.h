#pragma once
// KESPMENU, the shell: the simulated main menu of the product with its
// sub-menus, hot keys and help windows. It hands over to the demonstration
// programs and takes them back.
#include <memory>

#include "framework/program.h"

namespace kesp::shell {

std::unique_ptr<Program> MakeKespMenu(Machine& machine);

}  // namespace kesp::shell
