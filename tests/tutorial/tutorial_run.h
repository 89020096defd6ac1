#pragma once
// What the tutorial's tests share: the colours of the shipped control file,
// a run of the package in a fresh directory, and reading the screen back.
#include <string>

#include "common/chain_state.h"
#include "common/control_file.h"
#include "tests/support/headless_run.h"
#include "tests/support/screen_text.h"
#include "tests/support/temp_dir.h"

namespace kesp::test {

// The colour record: 15 on 1, titles 12, names 14.
inline constexpr int kNormalAttr = 0x1F;
inline constexpr int kTitleAttr = 0x1C;
inline constexpr int kNameAttr = 0x1E;
inline constexpr int kReverseAttr = 0x71;  // 1 on 15, shown as 1 on 7

inline std::string ShippedControlFile() {
  return std::string(8 * kRecordLength, ' ') + MakeControlRecord(MonitorType::Colour);
}

// A tutorial run in its own directory holding the shipped control file.
struct TutorialRun {
  TutorialRun() { WriteFile(kControlFileName, ShippedControlFile()); }
  explicit TutorialRun(const ProgramRegistry& programs) : run(programs) {
    WriteFile(kControlFileName, ShippedControlFile());
  }
  // Starts KESPTEXT as the shell does (ReturnFlag true) or as from the operating system.
  bool Start(bool fromShell) {
    run.machine.chain.ReturnFlag = fromShell ? kTrue : kFalse;
    return run.Run("KESPTEXT", false);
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
