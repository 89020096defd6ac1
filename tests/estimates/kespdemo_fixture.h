#pragma once
// Runs of KESPDEMO as the shell starts it, each on a console of its own.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/demonstration_run.h"
#include "tests/support/screen_text.h"
#include "tests/support/shipped_control_file.h"

namespace kesp::test {

inline const Key kRemove = Key::Char('x');  // any key but Esc

class KespDemoTest : public ::testing::Test {
 protected:
  // Starts KESPDEMO on a console of its own with a request code and types
  // `keys`; true once it has handed back.
  bool Demo(std::string_view code, const std::vector<Key>& keys) { return FreshRun().Start(code, keys); }
  bool Demo(const Request& request, const std::vector<Key>& keys) { return FreshRun().Start(request, keys); }

  // Screen `index` (0-based) of the code's sequence, with its help window
  // shown or taken away.
  void ShowScreen(const Request& request, int index, bool windowShown = false) {
    std::vector<Key> keys(static_cast<std::size_t>(index), keys::Esc);
    if (!windowShown) keys.push_back(kRemove);
    ASSERT_FALSE(Demo(request, keys)) << request.code << " screen " << index << " ended the run";
  }

  const Console& Screen() const { return demo->run.console; }
  std::string Row(int row, int col = 1, int length = kScreenColumns) const { return RowText(Screen(), row, col, length); }
  int Attr(int row, int col) const { return AttrAt(Screen(), row, col); }

  std::function<void(Console&)> beforeStart;
  std::unique_ptr<DemonstrationRun> demo;

 private:
  DemonstrationRun& FreshRun() {
    demo.reset();  // the earlier run's folder goes first, giving the current directory back
    demo = std::make_unique<DemonstrationRun>(programs::KESPDEMO);
    if (beforeStart) beforeStart(demo->run.console);
    return *demo;
  }
};

}  // namespace kesp::test
