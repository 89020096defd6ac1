/*
 * Plays a printout's keys into its program on a headless console, with the caller's printer taking
 * the output. Each run writes the control file and builds its own registry, console and machine,
 * so runs share only the constant list of printouts.
 */
#include "tests/base/pdf_printer/printout_runs.h"

#include "tests/support/headless_run.h"
#include "tests/support/shipped_control_file.h"
#include "tests/support/stand_in.h"

namespace kesp::test {

const std::vector<Printout>& Printouts() {
  // Built on the first call. The order matters to tests that print the whole list and match page
  // numbers to entries.
  static const std::vector<Printout> printouts = {
      {"DetailReport", requests::PRS1, {keys::Enter, Key::Char('p')}},
      {"SubdivisionReport", requests::PRS2, {keys::Enter, Key::Char('p')}},
      {"DivisionReport", requests::PRS3, {keys::Enter, Key::Char('p')}},
      {"MasterList", requests::KPDP, {Key::Char('a'), Key::Char('a'), keys::Esc}},
  };
  return printouts;
}

bool PrintThrough(Printer& printer, const Printout& printout, const std::vector<Key>& moreKeys) {
  WriteShippedControlFile();
  std::vector<Arrival> handBacks;
  const ProgramRegistry programs = WithShellStandIn(handBacks);
  HeadlessRun run(programs);
  for (const Key key : printout.keys) run.backend.Script(key);
  for (const Key key : moreKeys) run.backend.Script(key);
  Machine machine{run.console, printer, run.files, programs, {}};
  machine.chain.RequestCode = std::string(printout.request.code);
  try {
    ContinuePackage(machine, printout.request.program);
    return true;
  } catch (const ScriptEnded&) {
    // Only ScriptEnded becomes false; another exception reaches the caller.
    return false;
  }
}

}  // namespace kesp::test
