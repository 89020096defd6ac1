#pragma once
// Runs of KESPDEMO on the headless console, with the shell replaced by a
// stand-in that records what it is handed and ends the run.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "package/programs.h"
#include "tests/support/headless_run.h"
#include "tests/support/screen_text.h"
#include "tests/support/shipped_control_file.h"
#include "tests/support/temp_dir.h"

namespace kesp::test {

class ShellStandIn : public Program {
 public:
  ShellStandIn(Machine& machine, std::optional<ChainState>& handedBack) : machine_(machine), handedBack_(handedBack) {}
  void Run() override {
    handedBack_ = machine_.chain;
    throw EndOfRun{};
  }

 private:
  Machine& machine_;
  std::optional<ChainState>& handedBack_;
};

inline const Key kRemove = Key::Char('x');  // any key but Esc

class KespDemoTest : public ::testing::Test {
 protected:
  KespDemoTest() {
    WriteShippedControlFile();
    registry = PackagePrograms();
    registry.insert_or_assign("KESPMENU", [this](Machine& m) { return std::make_unique<ShellStandIn>(m, handedBack); });
  }

  // Starts KESPDEMO with `code` and types `keys`; true once it has handed back.
  bool Demo(std::string_view code, const std::vector<Key>& keys) {
    run = std::make_unique<HeadlessRun>(registry);
    handedBack.reset();
    run->machine.chain.RequestCode = std::string(code);
    if (beforeStart) beforeStart(run->console);
    for (const Key key : keys) run->backend.Script(key);
    return run->Run("KESPDEMO", false);
  }

  // Screen `index` (0-based) of the code's sequence, with its help window
  // shown or taken away.
  void ShowScreen(std::string_view code, int index, bool windowShown = false) {
    std::vector<Key> keys(static_cast<std::size_t>(index), keys::Esc);
    if (!windowShown) keys.push_back(kRemove);
    ASSERT_FALSE(Demo(code, keys)) << code << " screen " << index << " ended the run";
  }

  const Console& Screen() const { return run->console; }
  std::string Row(int row, int col = 1, int length = kScreenColumns) const { return RowText(Screen(), row, col, length); }
  int Attr(int row, int col) const { return AttrAt(Screen(), row, col); }

  TempDir dir;
  ProgramRegistry registry;
  std::optional<ChainState> handedBack;
  std::function<void(Console&)> beforeStart;
  std::unique_ptr<HeadlessRun> run;
};

}  // namespace kesp::test
