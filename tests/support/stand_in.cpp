/*
 * Builds factories for programs that record their start and then leave Run by throwing. The
 * arrivals go into the caller's vector, which must outlive the factories and their programs
 * because both hold a reference to it.
 */
#include "tests/support/stand_in.h"

#include <memory>

#include "package/programs/programs.h"

namespace kesp::test {
namespace {

class StandInProgram : public Program {
 public:
  StandInProgram(Machine& machine, std::string name, std::vector<Arrival>& arrivals, AfterArrival after)
      : machine_(machine), name_(std::move(name)), arrivals_(arrivals), after_(after) {}

  void Run() override {
    // Recorded before ReturnFlag is set below, so the arrival shows the chain state as it was
    // handed over.
    arrivals_.push_back({name_, machine_.chain, machine_.console.Cells()});
    if (after_ == AfterArrival::kEndsTheRun) throw EndOfRun{};
    machine_.chain.ReturnFlag = Flag::True;
    throw HandOverRequest{std::string(programs::KESPMENU)};
  }

 private:
  Machine& machine_;
  std::string name_;
  std::vector<Arrival>& arrivals_;
  AfterArrival after_;
};

}  // namespace

ProgramFactory StandIn(std::string_view program, std::vector<Arrival>& arrivals, AfterArrival after) {
  return [name = std::string(program), &arrivals, after](Machine& machine) {
    return std::make_unique<StandInProgram>(machine, name, arrivals, after);
  };
}

ProgramRegistry WithShellStandIn(std::vector<Arrival>& handBacks) {
  ProgramRegistry registry = PackagePrograms();
  // Replaces an entry of that name, which a plain insert would leave as it was.
  registry.insert_or_assign(std::string(programs::KESPMENU), StandIn(programs::KESPMENU, handBacks));
  return registry;
}

}  // namespace kesp::test
