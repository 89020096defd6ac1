#pragma once
// The four printouts as a user prints them: the request that the shell hands
// over (its code and program) and the keys, run on the headless console in
// the current directory with a printer of the test's choosing.
#include <string>
#include <vector>

#include "base/printer.h"
#include "base/request_codes.h"
#include "screen/key.h"

namespace kesp::test {

struct Printout {
  const char* name;
  Request request;
  std::vector<Key> keys;  // from the program's start until it hands back to the shell
};

// The detail, subdivision and division reports, then the master list.
const std::vector<Printout>& Printouts();

// Runs the printout's program on `printer` with its keys, then `moreKeys`;
// true when it handed back to the shell.
bool PrintThrough(Printer& printer, const Printout& printout, const std::vector<Key>& moreKeys = {});

}  // namespace kesp::test
