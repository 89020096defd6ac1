#pragma once
// How a program leaves: a hand-over to another program of the package, or the
// end of the whole run. Both unwind the running program completely, so that
// nothing of it survives except the chained state; the run loop returns the
// end of the run as its result.
#include <string>

namespace kesp {

struct HandOverRequest {
  std::string program;
};

struct EndOfRun {
  bool failed = false;     // ended by the error handler's final line
  bool leftIdle = false;   // a kiosk's run that nobody used for its idle time, for the tour to start again
};

}  // namespace kesp
