#pragma once
// A run of KESPDMO1 with a request code, on the headless console and the
// recording printer. The shell is a stand-in that notes the return and ends
// the run, so a test sees exactly what KESPDMO1 did before handing back.
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "common/program.h"
#include "tests/support/headless_run.h"
#include "tests/support/temp_dir.h"

namespace kesp::test {

class ReportsRun {
 public:
  explicit ReportsRun(std::string requestCode);

  // Runs KESPDMO1 with the keys; true when the run ended (the shell was
  // reached or the error handler ended it), false when the keys ran out.
  bool Start(std::initializer_list<Key> keys);

  bool ReachedShell() const { return shellReturnFlag.has_value(); }
  const std::vector<std::string>& Printed() const { return run.printer.lines; }

  TempDir dir;
  std::optional<int> shellReturnFlag;  // ReturnFlag as the shell found it
  ProgramRegistry registry;
  HeadlessRun run;
};

// The lines of a report printed with a key other than Esc, form feed included.
std::vector<std::string> PrintedReport(const std::string& requestCode);

}  // namespace kesp::test
