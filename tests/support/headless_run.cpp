/*
 * Wires the console, printer and files into one machine and runs programs on it until they end or
 * the scripted keys do.
 */
#include "tests/support/headless_run.h"

#include "package/programs/programs.h"

namespace kesp::test {

HeadlessRun::HeadlessRun(bool monochrome) : HeadlessRun(PackagePrograms(), monochrome) {}

HeadlessRun::HeadlessRun(const ProgramRegistry& programs, bool monochrome)
    : backend(monochrome), console(backend), machine{console, printer, files, programs, {}} {}

bool HeadlessRun::Run(std::string_view first, bool fresh) {
  try {
    if (fresh) {
      RunPackage(machine, first);
    } else {
      ContinuePackage(machine, first);
    }
    return true;
  } catch (const ScriptEnded&) {
    // Running out of keys is an ordinary outcome; other exceptions pass through to the test.
    return false;
  }
}

}  // namespace kesp::test
