#include "package/programs.h"

namespace kesp {

const ProgramRegistry& PackagePrograms() {
  static const ProgramRegistry programs = {};
  return programs;
}

}  // namespace kesp
