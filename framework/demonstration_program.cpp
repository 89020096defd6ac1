/*
 * A retry after a run-time error restarts the whole step, so the matching demonstration is shown
 * again from its beginning.
 */
#include "framework/demonstration_program.h"

namespace kesp {

void DemonstrationProgram::Run() {
  StartProgram();
  errors.Run(kMainSection, [this] {
    for (const Demonstration& demonstration : Demonstrations()) {
      if (chain.RequestCode == demonstration.request.code) {
        demonstration.show();
        break;
      }
    }
    ReturnToShell();
  });
}

}  // namespace kesp
