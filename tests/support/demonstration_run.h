#pragma once
// A demonstration program started as the shell starts it: a request code in
// the chained state, a fresh folder holding the shipped control file, the
// headless console and the recording printer. The shell is a stand-in that
// notes each hand-back and ends the run, so a test sees exactly what the
// program did before it handed back.
#include <string>
#include <string_view>
#include <vector>

#include "base/request_codes.h"
#include "tests/support/headless_run.h"
#include "tests/support/stand_in.h"
#include "tests/support/temp_dir.h"

namespace kesp::test {

class DemonstrationRun {
 public:
  explicit DemonstrationRun(std::string_view program);

  // Runs the program with `requestCode` and the keys, the chained state
  // otherwise as it is; true when the run ended (handed back, or ended by the
  // error handler), false when the keys ran out while it waited.
  bool Start(std::string_view requestCode, const std::vector<Key>& keys = {});
  // The same with a request's code; the request must be one the program serves.
  bool Start(const Request& request, const std::vector<Key>& keys = {});

  // Whether it handed back exactly once, with ReturnFlag true.
  bool HandedBackOnce() const;

  TempDir dir;
  std::vector<Arrival> handBacks;
  ProgramRegistry registry;
  HeadlessRun run;

 private:
  std::string program_;
};

}  // namespace kesp::test
