// The real program in a terminal: from the shell's KPD Database Menu, Print
// Database Cost Items, a key on the title screen, a key in the print window,
// Esc, and the bytes that reached the printer file.
#include <gtest/gtest.h>

#include <filesystem>

#include "costdb/master_list.h"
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

  ASSERT_TRUE(Shows(tmux.WaitFor("Estimating Main Menu"), "Estimating Main Menu"));
  tmux.SendKeys({"Down", "Down", "Down", "Enter"});
  ASSERT_TRUE(Shows(tmux.WaitFor("Print Database Cost Items"), "Print Database Cost Items"));
  tmux.SendKeys({"Down", "Down", "Enter"});
  ASSERT_TRUE(Shows(tmux.WaitFor("Report Title"), "Press <ESC> to return or any other key to continue .."));
  tmux.SendText("a");
  ASSERT_TRUE(Shows(tmux.WaitFor("begin printing"), "You may print the whole Kappadex Database with this"));
  tmux.SendText("a");
  tmux.SendKeys({"Escape"});
  ASSERT_TRUE(Shows(tmux.WaitFor("KPD Database Menu"), "Add/Chg/Del Database Cost Item"));

  std::string expected;
  for (const std::string& line : costdb::PrintedMasterList()) expected += line + "\r\n";
  expected += "\f\r\n";
  const std::string bytes = ReadFile(printout.string());
  EXPECT_EQ(bytes.size(), 22u * 134 + 5u * 2 + 3);  // 22 full lines, 5 empty ones, the form feed
  EXPECT_EQ(bytes, expected);
}

}  // namespace
}  // namespace kesp::test
