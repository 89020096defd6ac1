#include "package/programs.h"

#include "costdb/kespdmo2.h"
#include "estimates/kespdemo.h"
#include "reports/kespdmo1.h"
#include "shell/kespmenu.h"
#include "tutorial/kesptext.h"

namespace kesp {

const ProgramRegistry& PackagePrograms() {
  static const ProgramRegistry programs = {
      {"KESPDEMO", MakeKespDemo},
      {"KESPDMO1", MakeKespDmo1},
      {"KESPDMO2", MakeKespDmo2},
      {"KESPMENU", MakeKespMenu},
      {"KESPTEXT", MakeKespText},
  };
  return programs;
}

}  // namespace kesp
