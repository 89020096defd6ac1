#pragma once
// A program of the package and what it runs on. Each program is an object
// built when it starts and destroyed when it hands over; only the machine
// (the console and the chained state) outlives it.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "base/chain_state.h"
#include "base/control_file.h"
#include "base/printer.h"
#include "base/program_names.h"
#include "framework/error_handler.h"
#include "framework/program_end.h"
#include "framework/run_listener.h"
#include "screen/text_screen.h"
#include "toolkit/windomgr.h"

namespace kesp {

class Program {
 public:
  virtual ~Program() = default;
  // Runs the program until it hands over (HandOverRequest) or ends the run
  // (EndOfRun, or returning).
  virtual void Run() = 0;
};

struct Machine;
using ProgramFactory = std::function<std::unique_ptr<Program>(Machine&)>;
using ProgramRegistry = std::map<std::string, ProgramFactory, std::less<>>;

// What stays from one program to the next.
struct Machine {
  Console& console;
  Printer& printer;
  LocalFiles& files;
  const ProgramRegistry& programs;
  ChainState chain;
  RunListener* listener = nullptr;  // what the run is told by the programs; none for a plain run
};

// Starts `first` with a zeroed chained state and runs program after program
// until the run ends; returns how it ended. A start program the registry does
// not hold is a RunTimeError (53).
EndOfRun RunPackage(Machine& machine, std::string_view first);

// The same, keeping the chained state as it is.
EndOfRun ContinuePackage(Machine& machine, std::string_view first);

// What every program of the package carries: its own display state, window
// levels, colour scheme and error handler, and the common start-up.
class ProgramBase : public Program {
 protected:
  ProgramBase(Machine& host, std::string programName, HandlerVariant variant);

  // Installs the error handler, names the program and reads the control record.
  void StartProgram();

  // Ends this program and starts the named one; what the printer still holds
  // goes first. A name the package does not know is a RunTimeError, reported
  // by this program's error handler.
  [[noreturn]] void HandOver(std::string_view programName);
  [[noreturn]] void ReturnToShell();

  Machine& machine;
  Console& console;
  ChainState& chain;
  TextScreen screen;
  WINDOMGR windows;
  ColourScheme scheme;
  CurrentFileName currentFileName;
  std::string ProgramName;
  ErrorHandler errors;
};

// The section that the control-file reader and everything after it form.
inline constexpr int kMainSection = 20000;

}  // namespace kesp
