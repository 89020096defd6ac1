#include "package/programs.h"

#include "costdb/kespdmo2.h"

namespace kesp {

const ProgramRegistry& PackagePrograms() {
  static const ProgramRegistry programs = {
      {"KESPDMO2", MakeKespDmo2},
  };
  return programs;
}

}  // namespace kesp
