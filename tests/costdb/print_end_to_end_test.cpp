// The real program in a terminal: from the shell's KPD Database Menu, Print
// Database Cost Items, a key on the title screen, a key in the print window,
// Esc, and the bytes that reached the printer file.
#include <gtest/gtest.h>

#include <filesystem>

#include "costdb/master_list.h"
#include "tests/support/screen_steps.h"
#include "tests/support/shipped_control_file.h"
#include "tests/support/temp_dir.h"
#include "tests/support/tmux.h"

namespace kesp::test {
namespace {

TEST(CostDbEndToEnd, PrintingFromTheKpdDatabaseMenuSendsOneCopyToThePrinterFile) {
  TempDir dir;
  WriteShippedControlFile();
  const std::filesystem::path printout = dir.path() / "PRINTOUT.TXT";
  TmuxSession tmux("cd '" + dir.path().string() + "' && exec " + BuildExecutable("kespmenu"), {},
                   {"KESP_PRINTER=" + printout.string()});

  ASSERT_TRUE(RunSteps(tmux, {
      {.fact = {3, 31, "Estimating Main Menu"}},
      {.keys = {"Down", "Down", "Down", "Enter"}, .fact = {12, 28, "Print Database Cost Items"}},
      {.keys = {"Down", "Down", "Enter"}, .fact = {3, 35, "Report Title"}},
      {.fact = {24, 3, "Press <ESC> to return or any other key to continue .."}},
      {.keys = {"a"}, .fact = {22, 23, "Press <ESC> to return or any key to begin printing .."}},
      {.fact = {18, 23, "You may print the whole Kappadex Database with this"}},
      // A key prints the list and the window opens again at once; Esc leaves it.
      {.keys = {"a", "Escape"}, .fact = {3, 32, "KPD Database Menu"}},
      {.fact = {10, 28, "Add/Chg/Del Database Cost Item"}},
  }));

  std::string expected;
  for (const std::string& line : costdb::PrintedMasterList()) expected += line + "\r\n";
  expected += "\f\r\n";
  const std::string bytes = ReadFile(printout.string());
  EXPECT_EQ(bytes.size(), 22u * 134 + 5u * 2 + 3);  // 22 full lines, 5 empty ones, the form feed
  EXPECT_EQ(bytes, expected);
}

}  // namespace
}  // namespace kesp::test
