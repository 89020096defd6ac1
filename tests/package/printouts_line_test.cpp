// After a run that printed, one line on standard error says how many
// reports went where, for each kind of printer, once the terminal is
// restored: at a normal end and at a signal alike. A run that printed
// nothing says nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/screen_steps.h"
#include "tests/support/shipped_control_file.h"
#include "tests/support/temp_dir.h"
#include "tests/support/tmux.h"

namespace kesp::test {
namespace {

struct PrintoutsCase {
  std::string name;
  std::string printer;  // KESP_PRINTER, a path relative to the run's folder; empty: unset
  int reports;          // how many times the detail report is printed
  bool signal;          // the run is ended by Ctrl-C rather than from the menus
  std::string line;     // what standard error says, "{folder}" for the run's folder
};

void PrintTo(const PrintoutsCase& c, std::ostream* out) { *out << c.name; }

std::string InFolder(std::string text, const std::string& folder) {
  for (std::size_t at; (at = text.find("{folder}")) != std::string::npos;) text.replace(at, 8, folder);
  return text;
}

// The Print Menu's detail report, printed with its key.
const std::vector<Step> kPrintTheDetailReport = {
    {.keys = {"Enter"}, .fact = {24, 3, "Press any key"}},
    {.keys = {"Enter"}, .fact = {22, 23, "Press <ESC> to return or any key to begin printing .."}},
    {.typed = "p", .fact = {22, 23, std::string(53, ' ')}},
};

class PrintoutsLineTest : public testing::TestWithParam<PrintoutsCase> {};

TEST_P(PrintoutsLineTest, SaysHowManyReportsWentWhere) {
  const PrintoutsCase& c = GetParam();
  TempDir dir;
  WriteShippedControlFile();
  const std::string folder = std::filesystem::current_path().string();
  std::vector<std::string> environment;
  if (!c.printer.empty()) environment.push_back("KESP_PRINTER=" + InFolder(c.printer, folder));
  TmuxSession tmux("cd '" + folder + "' && exec '" + BuildExecutable("kespmenu") + "' 2>stderr.txt", {}, environment);
  ASSERT_TRUE(RunSteps(tmux, {
      {.fact = {25, 71, "X=Exit"}},
      {.keys = {"Down", "Down", "Enter"}, .fact = {12, 28, "Division Report (Commercial)"}},  // the Print Menu
  }));
  for (int i = 0; i < c.reports; ++i) ASSERT_TRUE(RunSteps(tmux, kPrintTheDetailReport));
  if (c.signal) {
    tmux.SendKeys({"C-c"});
    EXPECT_EQ(tmux.WaitForExit(), 128 + 2);
  } else {
    ASSERT_TRUE(RunSteps(tmux, {
        {.keys = {"Escape"}, .fact = {0, 0, "Print An Estimate"}},  // the sub-menu closed
        {.typed = "x", .fact = {0, 0, "RETURN TO DOS"}},            // the tutorial's topic menu
    }));
    tmux.SendKeys({"Escape"});
    EXPECT_EQ(tmux.WaitForExit(), 0);
  }
  EXPECT_EQ(ReadFile("stderr.txt"), InFolder(c.line, folder));
}

std::vector<PrintoutsCase> Cases() {
  std::vector<PrintoutsCase> cases = {
      {"NothingPrinted", "", 0, false, ""},
      {"TheDefaultFile", "", 1, false, "kespmenu: 1 report printed to PRINTOUT.TXT in {folder}\n"},
      {"ANamedFile", "{folder}/reports.txt", 2, false, "kespmenu: 2 reports printed to {folder}/reports.txt\n"},
      {"ARelativeFileAtASignal", "reports.txt", 2, true, "kespmenu: 2 reports printed to reports.txt in {folder}\n"},
      {"ACommand", "|cat -u", 2, false, "kespmenu: 2 reports printed through cat -u\n"},
  };
#if KESP_PDF
  cases.push_back({"APdfDocument", "{folder}/reports.pdf", 2, false,
                   "kespmenu: 2 reports printed to {folder}/reports.pdf (2 pages)\n"});
#endif
  return cases;
}

INSTANTIATE_TEST_SUITE_P(EachPrinter, PrintoutsLineTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<PrintoutsCase>& instance) { return instance.param.name; });

}  // namespace
}  // namespace kesp::test
