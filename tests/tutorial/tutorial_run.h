#pragma once
// What the tutorial's tests share: a run of the package in a fresh directory
// holding the shipped control file, and reading the screen back.
#include <string>

#include "base/chain_state.h"
#include "tests/support/headless_run.h"
#include "tests/support/screen_text.h"
#include "tests/support/shipped_control_file.h"
#include "tests/support/temp_dir.h"

namespace kesp::test {

// A tutorial run in its own directory holding the shipped control file.
struct TutorialRun {
  TutorialRun() { WriteShippedControlFile(); }
  explicit TutorialRun(const ProgramRegistry& programs) : run(programs) { WriteShippedControlFile(); }
  // Starts KESPTEXT as the shell does (ReturnFlag true) or as from the operating system.
  bool Start(bool fromShell) {
    run.machine.chain.ReturnFlag = fromShell ? Flag::True : Flag::False;
    return run.Run(programs::KESPTEXT, false);
  }

  TempDir dir;
  HeadlessRun run;
};

inline bool ScreenIsBlank(const Console& console) {
  for (int row = 1; row <= kScreenRows; ++row)
    if (RowText(console, row) != std::string(kScreenColumns, ' ')) return false;
  return true;
}

// The entry of a BAR1 box at (boxRow, boxColumn) that shows the reverse bar, 0 when none does.
inline int HighlightedEntry(const Console& console, int boxRow, int boxColumn, int width, int entries) {
  for (int entry = 1; entry <= entries; ++entry)
    if (AllAttr(console, boxRow + entry, boxColumn + 1, width, kReverseAttr)) return entry;
  return 0;
}

}  // namespace kesp::test
