/*
 * Runs each screen of a table from a fresh start and either compares its cells with the file of
 * that name or writes the file again, depending on one environment variable. ExpectGoldenScreens
 * drives this: ScreenNow produces the cells, Difference words the first mismatch, and a last pass
 * over the folder deals with files that no screen claimed. The other public functions build key
 * lists and tables for it.
 */
#include "tests/support/golden_screens.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>

#include "tests/support/shipped_control_file.h"
#include "tests/support/temp_dir.h"

namespace kesp::test {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kRewrite =
    "if the screen has changed on purpose, `make golden-screens` writes the golden screens again";

bool Rewriting() {
  const char* mode = std::getenv("KESP_GOLDEN_SCREENS");
  return mode != nullptr && std::string_view(mode) == "rewrite";
}

// An unchanged file isn't opened for writing, so a rewrite touches only the screens that differ.
// The flush brings out a write error while it can still be reported.
void WriteIfChanged(const fs::path& path, const std::string& text) {
  if (fs::exists(path) && ReadFile(path) == text) return;
  std::ofstream out(path, std::ios::binary);
  out << text;
  if (!out.flush()) ADD_FAILURE() << "cannot write " << path.string();
}

// The row's characters from `col`, as glyphs, without the blanks that end it.
std::string TextFrom(const ScreenCells& screen, int row, int col) {
  std::string text;
  for (int c = col; c <= kScreenColumns; ++c)
    text += static_cast<char>(CellChar(screen.At(row, c)));
  // On a row of blanks find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole text is
  // erased and the result is a pair of quotes.
  text.erase(text.find_last_not_of(' ') + 1);
  std::string quoted(1, '"');
  quoted += Utf8Text(text);
  quoted += '"';
  return quoted;
}

std::string Attribute(const ScreenCells& screen, int row, int col) {
  char hex[3];
  std::snprintf(hex, sizeof hex, "%02X", CellAttr(screen.At(row, col)));
  return hex;
}

// Where the kept cells and those now first differ: the row and column, with
// the text from there and its attribute; then the border and the first line.
std::string FirstDifference(const ScreenCells& kept, const ScreenCells& now) {
  // Cells go before the border and the first line, and only the first mismatch is told, since one
  // change often shifts much of what follows it.
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int col = 1; col <= kScreenColumns; ++col) {
      if (kept.At(row, col) == now.At(row, col)) continue;
      return "row " + std::to_string(row) + ", column " + std::to_string(col) + ": the file keeps " +
             TextFrom(kept, row, col) + " in " + Attribute(kept, row, col) + ", the package shows " +
             TextFrom(now, row, col) + " in " + Attribute(now, row, col);
    }
  }
  if (kept.border != now.border) {
    return "the border: the file keeps " + std::to_string(kept.border) + ", the package shows " +
           std::to_string(now.border);
  }
  if (kept.shows != now.shows) {
    return "the first line: the file keeps \"" + kept.shows + "\", the table says \"" + now.shows + "\"";
  }
  return {};
}

// What the file keeps, or why it cannot be read.
std::string Difference(const fs::path& file, const ScreenCells& now) {
  // An empty result means the file matches. A missing or malformed file comes back as text too, so
  // the caller can go on to the next screen.
  if (!fs::exists(file)) return file.string() + " is missing";
  try {
    const std::string difference = FirstDifference(ReadCellsText(ReadFile(file)), now);
    return difference.empty() ? "" : file.string() + " is not what the package shows now:\n  " + difference;
  } catch (const std::runtime_error& e) {
    return file.string() + " is not a screen's cells: " + e.what();
  }
}

// What the package shows for `screen` now, run in a folder of its own.
ScreenCells ScreenNow(const GoldenScreen& screen) {
  TempDir folder;
  HeadlessRun run;
  // A run that ended early is a failure of the test, but the cells are still returned and
  // compared.
  EXPECT_TRUE(WaitsAfterKeys(run, screen.first, screen.keys)) << screen.name << ": the run ended before it waited";
  return CellsOf(run.console, screen.shows);
}

}  // namespace

// `entry` counts from 1 and must not be less: entry 3 gives Down, Down, Enter, and entry 1 just
// Enter.
std::vector<Key> Choose(int entry) {
  std::vector<Key> keys(static_cast<std::size_t>(entry - 1), keys::Down);
  keys.push_back(keys::Enter);
  return keys;
}

std::vector<Key> Typed(std::initializer_list<std::vector<Key>> parts) {
  std::vector<Key> keys;
  for (const std::vector<Key>& part : parts) keys.insert(keys.end(), part.begin(), part.end());
  return keys;
}

std::vector<GoldenScreen> WithHelpAndWithout(std::initializer_list<GoldenScreen> screens) {
  std::vector<GoldenScreen> both;
  for (const GoldenScreen& screen : screens) {
    both.push_back({screen.name + "_help", screen.shows + " with its help window", screen.first, screen.keys});
    // The same keys reach the window again in a run of its own, and the added x is the key that
    // takes it away.
    both.push_back({screen.name, screen.shows, screen.first, Typed({screen.keys, {Key::Char('x')}})});
  }
  return both;
}

bool WaitsAfterKeys(HeadlessRun& run, std::string_view first, const std::vector<Key>& keys) {
  WriteShippedControlFile();
  for (const Key key : keys) run.backend.Script(key);
  // Run gives false when the keys ran out at a wait, which is the outcome wanted here.
  return !run.Run(first);
}

void ExpectGoldenScreens(const fs::path& folder, const std::vector<GoldenScreen>& screens) {
  const bool rewriting = Rewriting();
  if (rewriting) fs::create_directories(folder);
  std::set<fs::path> kept;
  for (const GoldenScreen& screen : screens) {
    const fs::path file = folder / (screen.name + ".cells");
    // Two screens with one name would share a file, so a failed insert is reported.
    EXPECT_TRUE(kept.insert(file).second) << "two screens named " << screen.name;
    const ScreenCells now = ScreenNow(screen);
    if (rewriting) {
      WriteIfChanged(file, CellsText(now));
    } else {
      const std::string difference = Difference(file, now);
      if (!difference.empty()) ADD_FAILURE() << difference << "\n" << kRewrite;
    }
  }
  // Without the folder there is nothing left over to look for; when comparing, each screen has
  // already been reported as missing.
  if (!fs::is_directory(folder)) return;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    // The iterator's paths start with `folder` as given, just as those in `kept` do, so they
    // compare equal without being made absolute.
    if (kept.contains(entry.path())) continue;
    if (rewriting) {
      fs::remove(entry.path());
    } else {
      ADD_FAILURE() << entry.path().string() << " keeps none of the screens of the table: `make golden-screens` removes it";
    }
  }
}

}  // namespace kesp::test
