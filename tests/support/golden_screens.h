#pragma once
// A program's screens kept as golden files: each reached by scripted keys
// from a fresh start of the package on the headless console, with the
// shipped control file, and kept as `.cells` text (tests/support/
// cells_text.h) in the screens/ folder of the program's tests, which compare
// it with what the package shows now. When a screen changes on purpose,
// `make golden-screens` writes every program's files again.
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "screen/key.h"
#include "tests/support/cells_text.h"
#include "tests/support/headless_run.h"

namespace kesp::test {

struct GoldenScreen {
  std::string name;         // screens/<name>.cells
  std::string shows;        // what it shows, the file's first line
  std::string_view first;   // the program the run starts at
  std::vector<Key> keys;    // typed from the start; the screen is what the run then waits on
};

// The keys that choose entry `entry` of a menu that offers its first entry:
// Down to it, then Enter.
std::vector<Key> Choose(int entry);
// Keys typed one part after another.
std::vector<Key> Typed(std::initializer_list<std::vector<Key>> parts);

// Screens that open with a help window that any key takes away, each as two
// golden screens: <name>_help with the window, <name> once a key has taken it away.
std::vector<GoldenScreen> WithHelpAndWithout(std::initializer_list<GoldenScreen> screens);

// Runs the package from `first` with the shipped control file put into the
// current folder and `keys` typed; true when the run is still waiting for a key.
bool WaitsAfterKeys(HeadlessRun& run, std::string_view first, const std::vector<Key>& keys);

// Each screen against its file in `folder`, and no file there that none of
// them keeps. With KESP_GOLDEN_SCREENS=rewrite in the environment (which is
// what `make golden-screens` runs) it writes the files instead, and removes
// those that no screen keeps.
void ExpectGoldenScreens(const std::filesystem::path& folder, const std::vector<GoldenScreen>& screens);

}  // namespace kesp::test
