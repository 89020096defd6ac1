#pragma once
// Programs of the package replaced by stand-ins, to see what a program hands
// over: a stand-in notes each start with the chained state it was handed and
// the screen it found, then ends the run or, as a demonstration program does,
// hands back to the shell.
#include <string>
#include <string_view>
#include <vector>

#include "framework/program.h"

namespace kesp::test {

// One start of a stand-in.
struct Arrival {
  std::string program;
  ChainState chain;
  ScreenBuffer screen;  // the console's cells as the stand-in found them
};

enum class AfterArrival { kEndsTheRun, kHandsBack };

// The factory of a stand-in for `program`, which adds each of its starts to `arrivals`.
ProgramFactory StandIn(std::string_view program, std::vector<Arrival>& arrivals,
                       AfterArrival after = AfterArrival::kEndsTheRun);

// The package's programs, the shell a stand-in that ends the run; each hand-back to it goes into `handBacks`.
ProgramRegistry WithShellStandIn(std::vector<Arrival>& handBacks);

}  // namespace kesp::test
