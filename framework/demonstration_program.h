#pragma once
// The base of the three demonstration programs: the common start-up, the
// canned screens, and the dispatch on the request code the shell left.
#include <functional>
#include <string>
#include <vector>

#include "base/request_codes.h"
#include "framework/canned_screen.h"
#include "framework/program.h"

namespace kesp {

// The three demonstration programs: start-up, then the first demonstration
// whose request code matches, then back to the shell.
class DemonstrationProgram : public ProgramBase {
 protected:
  struct Demonstration {
    Request request;
    std::function<void()> show;
  };
  DemonstrationProgram(Machine& host, std::string programName)
      : ProgramBase(host, std::move(programName), HandlerVariant::Full), canned(screen, windows, scheme, chain) {}
  virtual std::vector<Demonstration> Demonstrations() = 0;

  CannedScreens canned;

 public:
  void Run() final;
};

}  // namespace kesp
