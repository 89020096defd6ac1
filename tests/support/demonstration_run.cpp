#include "tests/support/demonstration_run.h"

#include <gtest/gtest.h>

#include "tests/support/shipped_control_file.h"

namespace kesp::test {

DemonstrationRun::DemonstrationRun(std::string_view program)
    : registry(WithShellStandIn(handBacks)), run(registry), program_(program) {
  WriteShippedControlFile();
}

bool DemonstrationRun::Start(std::string_view requestCode, const std::vector<Key>& keys) {
  for (const Key key : keys) run.backend.Script(key);
  run.machine.chain.RequestCode = std::string(requestCode);
  // The `false` keeps the chained state; a fresh start would zero the request code just set.
  return run.Run(program_, false);
}

bool DemonstrationRun::Start(const Request& request, const std::vector<Key>& keys) {
  EXPECT_EQ(request.program, program_) << "request " << request.code;
  return Start(request.code, keys);
}

bool DemonstrationRun::HandedBackOnce() const {
  return handBacks.size() == 1 && handBacks[0].chain.ReturnFlag == Flag::True;
}

}  // namespace kesp::test
