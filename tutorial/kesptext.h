#pragma once
// KESPTEXT, the tutorial: the title screen with the monitor choice, the topic
// menus and pages, the hand-over to the live demonstration and the end of the run.
#include <memory>

#include "framework/program.h"

namespace kesp::tutorial {

std::unique_ptr<Program> MakeKespText(Machine& machine);

}  // namespace kesp::tutorial
