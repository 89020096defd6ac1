/*
 * Runs programs one after another, each leaving by an exception: HandOverRequest names the next
 * one, while EndOfRun, like a plain return from Run, ends the loop. ProgramBase gives the programs
 * their common start-up and exits, and works on the Machine's chained state by reference, so its
 * changes outlive the program.
 */
#include "framework/program.h"

namespace kesp {

EndOfRun RunPackage(Machine& machine, std::string_view first) {
  machine.chain = ChainState{};
  return ContinuePackage(machine, first);
}

EndOfRun ContinuePackage(Machine& machine, std::string_view first) {
  std::string next(first);
  for (;;) {
    const auto entry = machine.programs.find(next);
    if (entry == machine.programs.end()) throw RunTimeError(error_number::kFileNotFound, "no program " + next);
    std::unique_ptr<Program> program = entry->second(machine);
    try {
      program->Run();
      return {};
    } catch (const HandOverRequest& request) {
      next = request.program;
    } catch (const EndOfRun& end) {
      return end;
    }
  }
}

ProgramBase::ProgramBase(Machine& host, std::string programName, HandlerVariant variant)
    : machine(host),
      console(host.console),
      chain(host.chain),
      screen(host.console),
      windows(screen),
      ProgramName(std::move(programName)),
      errors(variant, {screen, chain, ProgramName, currentFileName, host.listener}, [this, variant] {
        if (variant == HandlerVariant::ShellFull) throw EndOfRun{.failed = true};  // the shell ends at once
        ReturnToShell();
      }) {}

void ProgramBase::StartProgram() {
  errors.Run(kMainSection, [this] {
    currentFileName = kControlFileCurrentName;
    const ControlFields read = ReadControlRecord(console, machine.files);
    // Assigning through this reference replaces the colours alone; the rest of the chained state,
    // such as ReturnFlag, stays.
    ConsoleColours& chained = chain;
    chained = read.colours;
    scheme = read.scheme;
  });
}

void ProgramBase::HandOver(std::string_view programName) {
  // Checked before the throw, while this program and its error handler still exist; in
  // ContinuePackage the same failure would go to the caller.
  if (!machine.programs.contains(programName))
    throw RunTimeError(error_number::kFileNotFound, "no program " + std::string(programName));
  throw HandOverRequest{std::string(programName)};
}

void ProgramBase::ReturnToShell() {
  chain.ReturnFlag = Flag::True;
  HandOver(programs::KESPMENU);
}

}  // namespace kesp
