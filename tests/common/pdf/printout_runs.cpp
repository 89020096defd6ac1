/*
 * Runs the package's real programs on a headless console with scripted keys, printing on the
 * caller's printer. The registry is the package's own except for the shell, which is replaced so
 * that handing back ends the run instead of opening a menu.
 */
#include "tests/common/pdf/printout_runs.h"

#include <memory>

#include "package/programs.h"
#include "tests/support/headless_run.h"
#include "tests/support/shipped_control_file.h"
#include "tests/support/temp_dir.h"

namespace kesp::test {
namespace {

// The shell, reached when the program hands back: it ends the run.
class ShellEndsTheRun : public Program {
 public:
  // Throws before reading a key, so a script needs keys only up to the hand-back.
  void Run() override { throw EndOfRun{}; }
};

}  // namespace

const std::vector<Printout>& Printouts() {
  static const std::vector<Printout> printouts = {
      {"DetailReport", "KESPDMO1", "PRS1", {keys::Enter, Key::Char('p')}},
      {"SubdivisionReport", "KESPDMO1", "PRS2", {keys::Enter, Key::Char('p')}},
      {"DivisionReport", "KESPDMO1", "PRS3", {keys::Enter, Key::Char('p')}},
      {"MasterList", "KESPDMO2", "KPDP", {Key::Char('a'), Key::Char('a'), keys::Esc}},
  };
  return printouts;
}

bool PrintThrough(Printer& printer, const Printout& printout, const std::vector<Key>& moreKeys) {
  WriteShippedControlFile();
  ProgramRegistry programs = PackagePrograms();
  // Assigning replaces an entry already under this name, and has to come before the run and the
  // machine receive the registry.
  programs["KESPMENU"] = [](Machine&) { return std::make_unique<ShellEndsTheRun>(); };
  HeadlessRun run(programs);
  // The printout's own keys are queued first, so moreKeys come into play only after them.
  for (const Key key : printout.keys) run.backend.Script(key);
  for (const Key key : moreKeys) run.backend.Script(key);
  Machine machine{run.console, printer, programs, {}};
  machine.chain.RequestCode = printout.requestCode;
  try {
    ContinuePackage(machine, printout.program);
    return true;
  } catch (const ScriptEnded&) {
    return false;
  }
}

}  // namespace kesp::test
