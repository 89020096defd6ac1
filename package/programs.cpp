/*
 * Maps the names of the five programs to the factories that make them. The registry is built on
 * the first call, and later calls return the same one.
 */
#include "package/programs.h"

#include "costdb/kespdmo2.h"
#include "estimates/kespdemo.h"
#include "reports/kespdmo1.h"
#include "shell/kespmenu.h"
#include "tutorial/kesptext.h"

namespace kesp {

const ProgramRegistry& PackagePrograms() {
  static const ProgramRegistry programs = {
      {"KESPDEMO", estimates::MakeKespDemo},
      {"KESPDMO1", reports::MakeKespDmo1},
      {"KESPDMO2", costdb::MakeKespDmo2},
      {"KESPMENU", shell::MakeKespMenu},
      {"KESPTEXT", tutorial::MakeKespText},
  };
  return programs;
}

}  // namespace kesp
