#include "tests/reports/reports_run.h"

#include <gtest/gtest.h>

#include "package/programs.h"
#include "tests/support/shipped_control_file.h"

namespace kesp::test {
namespace {

class StandInShell : public Program {
 public:
  StandInShell(Machine& machine, std::optional<int>& returnFlag) : machine_(machine), returnFlag_(returnFlag) {}
  void Run() override {
    returnFlag_ = machine_.chain.ReturnFlag;
    throw EndOfRun{};
  }

 private:
  Machine& machine_;
  std::optional<int>& returnFlag_;
};

ProgramRegistry WithStandInShell(std::optional<int>& returnFlag) {
  ProgramRegistry registry = PackagePrograms();
  registry["KESPMENU"] = [&returnFlag](Machine& machine) { return std::make_unique<StandInShell>(machine, returnFlag); };
  return registry;
}

}  // namespace

// The registry's factory keeps a reference to shellReturnFlag, so that member has to outlive any
// shell made from it.
ReportsRun::ReportsRun(std::string requestCode) : registry(WithStandInShell(shellReturnFlag)), run(registry) {
  WriteShippedControlFile();
  run.machine.chain.RequestCode = std::move(requestCode);
}

bool ReportsRun::Start(std::initializer_list<Key> keys) {
  run.Keys(keys);
  return run.Run("KESPDMO1", false);
}

std::vector<std::string> PrintedReport(const std::string& requestCode) {
  ReportsRun reports(requestCode);
  EXPECT_TRUE(reports.Start({keys::Enter, Key::Char('p')}));
  EXPECT_TRUE(reports.ReachedShell());
  EXPECT_EQ(reports.run.printer.width, 132);
  return reports.Printed();
}

}  // namespace kesp::test
