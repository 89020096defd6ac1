#pragma once
#include "framework/program.h"

namespace kesp {

// The programs of the package, by the names hand-overs use.
const ProgramRegistry& PackagePrograms();

}  // namespace kesp
