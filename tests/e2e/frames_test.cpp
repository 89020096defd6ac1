// The frame writer's output as the terminal gets it: the bytes of a change
// on screen, and one write() a frame, read from a real run in tmux.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/screen_steps.h"
#include "tests/support/temp_dir.h"
#include "tests/support/tmux.h"
#include "tests/support/wait_for.h"

namespace kesp::test {
namespace {

constexpr Look kHighlight{.foreground = 4, .background = 7};
constexpr Look kWindowText{.foreground = 0, .background = 7};

// The write() calls a process has made so far.
long WriteCalls(int pid) {
  std::ifstream io("/proc/" + std::to_string(pid) + "/io");
  std::string name;
  long value = 0;
  while (io >> name >> value) {
    if (name == "syscw:") return value;
  }
  return -1;
}

// What the copy of the output holds once it has `size` bytes (or after a few seconds).
std::string CopiedOutput(const std::filesystem::path& path, std::size_t size) {
  WaitFor(
      [&] {
        std::error_code error;
        return std::filesystem::file_size(path, error) >= size;
      },
      std::chrono::seconds(5));
  return ReadFile(path.string());
}

// The fact is kept in its parts: GCC 12 takes a table of whole facts with
// their looks for uninitialised, wrongly.
struct Change {
  std::string key;
  int row, col;
  std::string text;
  Look look;
  std::string bytes;  // empty: not compared, only the writes counted
};

// Each key, what the screen then shows, and the bytes of the change.
const Change kChanges[] = {
    // tmux-256color has no erase runs: the blanks are written; the cursor stays hidden.
    {"Down", 8, 11, "  Display An Estimate  ", kHighlight,
     "\x1b[7;11H  Estimating           \n\x1b[23D\x1b[34;47m  Display An Estimate  "},
    {"h", 9, 15, "Throughout the Tallyframe, Help Screens", kWindowText, ""},
    {"Space", 12, 11, "  Help                 ", kHighlight, ""},  // the window closes on the Help entry
};

TEST(FramesEndToEnd, EachChangeIsItsOwnBytesInOneWrite) {
  TempDir dir;
  CopyShippedControlFile(dir.path());
  TmuxSession tmux("cd '" + dir.path().string() + "' && exec '" + BuildExecutable("kespmenu") + "'");
  ASSERT_TRUE(RunSteps(tmux, {{.fact = {7, 11, "  Estimating           ", kHighlight}}}));
  const int pid = tmux.PanePid();
  for (const Change& change : kChanges) {
    SCOPED_TRACE(change.key);
    const std::filesystem::path output = dir.path() / ("output-" + change.key);
    tmux.CopyOutputTo(output);
    const long writes = WriteCalls(pid);
    Step step;
    step.keys = {change.key};
    step.fact = {change.row, change.col, change.text, change.look};
    ASSERT_TRUE(RunSteps(tmux, {step}));
    EXPECT_EQ(WriteCalls(pid) - writes, 1);
    if (!change.bytes.empty()) {
      EXPECT_EQ(CopiedOutput(output, change.bytes.size()), change.bytes);
    }
    tmux.CopyOutputTo({});  // the copy stops
  }
}

}  // namespace
}  // namespace kesp::test
