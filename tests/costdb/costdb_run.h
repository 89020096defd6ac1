#pragma once
// KESPDMO2 started as the shell starts it, with a request code, in a fresh
// directory holding the shipped colour record. The shell is a stand-in that
// notes the chained state it was handed and ends the run.
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "package/programs.h"
#include "tests/support/headless_run.h"
#include "tests/support/screen_text.h"
#include "tests/support/shipped_control_file.h"
#include "tests/support/temp_dir.h"

namespace kesp::test {

// A screen row between the frame's two sides (or corners).
inline std::string Framed(char left, std::string inside, char right) {
  inside.insert(inside.begin(), left);
  inside.push_back(right);
  return inside;
}

inline std::string Padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

// A section header of the master list: the text, then dots through column 70.
inline std::string SectionHeaderLine(const std::string& text, std::size_t width) {
  return Padded(text + std::string(70 - text.size(), '.'), width);
}

struct HandBack {
  std::string requestCode;
  int returnFlag;
};

class ShellStandIn : public Program {
 public:
  ShellStandIn(Machine& machine, std::vector<HandBack>& handBacks) : machine_(machine), handBacks_(handBacks) {}
  void Run() override {
    handBacks_.push_back({machine_.chain.RequestCode, machine_.chain.ReturnFlag});
    throw EndOfRun{};
  }

 private:
  Machine& machine_;
  std::vector<HandBack>& handBacks_;
};

class CostDbTest : public ::testing::Test {
 protected:
  CostDbTest() {
    WriteShippedControlFile();
    programs = PackagePrograms();
    programs["KESPMENU"] = [this](Machine& m) { return std::make_unique<ShellStandIn>(m, handBacks); };
  }

  // Runs KESPDMO2 with `code` and the keys; true once it has handed back to the shell.
  bool Start(std::string_view code, std::initializer_list<Key> keys) {
    run.Keys(keys);
    run.machine.chain.RequestCode = std::string(code);
    return run.Run("KESPDMO2", false);
  }

  // Whether it handed back exactly once, with ReturnFlag true.
  bool HandedBackOnce() const { return handBacks.size() == 1 && handBacks[0].returnFlag == kTrue; }

  std::string Row(int row, int col = 1, int length = kScreenColumns) const { return RowText(run.console, row, col, length); }

  // A window of the program's kind: rows `top` to 23, columns 20 to 77, its
  // frame in WindowFrameAttr, and one line of text for each row inside it,
  // two blanks in and padded to 56 cells, in WindowTextAttr.
  void ExpectWindow(int top, std::initializer_list<std::string_view> lines) const {
    EXPECT_EQ(run.console.At(top, 20), MakeCell(0xC9, kWindowFrameAttr));
    EXPECT_EQ(run.console.At(23, 77), MakeCell(0xBC, kWindowFrameAttr));
    EXPECT_EQ(static_cast<int>(lines.size()), 23 - top - 1);
    int row = top + 1;
    for (const std::string_view line : lines) {
      EXPECT_EQ(Row(row, 21, 56), Padded("  " + std::string(line), 56)) << "row " << row;
      EXPECT_TRUE(AllAttr(run.console, row, 21, 56, kWindowTextAttr)) << "row " << row;
      ++row;
    }
  }

  TempDir dir;
  std::vector<HandBack> handBacks;
  ProgramRegistry programs;
  HeadlessRun run{programs};
};

}  // namespace kesp::test
