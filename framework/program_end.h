#pragma once
// How a program leaves: a hand-over to another program of the package, or the
// end of the whole run. Both unwind the running program completely, so that
// nothing of it survives except the chained state.
#include <string>

namespace kesp {

struct HandOverRequest {
  std::string program;
};

struct EndOfRun {
  bool failed = false;  // ended by the error handler's final line
};

}  // namespace kesp
