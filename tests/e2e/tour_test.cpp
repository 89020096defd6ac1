// The whole package in a real terminal at 80 x 25: the tour's steps
// (data/tour-steps.txt) walked key by key, from the tutorial's title screen
// through every shell menu, help window and demonstration, back to the
// tutorial and out, with the printer file, the control file and the
// terminal checked at the end.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/control_file.h"
#include "tests/e2e/tour_steps.h"
#include "tests/support/screen_steps.h"
#include "tests/support/temp_dir.h"
#include "tests/support/tmux.h"

namespace kesp::test {
namespace {

// What the printer file holds: the detail, subdivision and division reports
// and the master list, each followed by a line holding a form feed.
constexpr int kPrintoutLengths[] = {49, 53, 42, 27};

std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < bytes.size();) {
    const std::size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(bytes.substr(start) + "(no line end)");
      break;
    }
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

TEST(TourEndToEnd, TheWholePackageFromTheTutorialAndBack) {
  TempDir dir;
  CopyShippedControlFile(dir.path());
  const auto shipped = std::filesystem::last_write_time(kControlFileName);
  const std::string printout = (dir.path() / "printer.txt").string();
  TmuxSession tmux(RunThenReport(dir.path(), BuildExecutable("kesptext")), {}, {"KESP_PRINTER=" + printout});

  ASSERT_TRUE(RunSteps(tmux, TourSteps()));

  EXPECT_EQ(tmux.WaitForExit(), 0);
  const std::string screen = tmux.Screen();
  EXPECT_TRUE(InNormalMode(screen)) << screen;
  EXPECT_EQ(screen.find("TALLYFRAME"), std::string::npos) << screen;  // the program's screen is gone

  const std::vector<std::string> lines = Lines(ReadFile(printout));
  std::size_t formFeed = 0;
  for (const int length : kPrintoutLengths) {
    formFeed += length;
    ASSERT_LT(formFeed, lines.size());
    EXPECT_EQ(lines[formFeed], "\f") << "after line " << formFeed;
    ++formFeed;
  }
  EXPECT_EQ(lines.size(), formFeed);
  EXPECT_GT(std::filesystem::last_write_time(kControlFileName), shipped);  // the monitor choice was written
  EXPECT_EQ(ReadFile(kControlFileName), std::string(8 * kRecordLength, ' ') + MakeControlRecord(MonitorType::Colour));
}

}  // namespace
}  // namespace kesp::test
