// The executables' exit status for each way a run ends, so that a script can
// tell them apart: 0 a normal end, 1 the error handler's final line or
// printing left undone, 2 no terminal, 128 + n a signal.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "base/control_file.h"
#include "tests/support/shipped_control_file.h"
#include "tests/support/temp_dir.h"
#include "tests/support/tmux.h"
#include "tests/support/wait_for.h"

namespace kesp::test {
namespace {

std::string InDirectory(const TempDir& dir, const std::string& command) {
  return "cd '" + dir.path().string() + "' && " + command;
}

struct EndingCase {
  std::string name;
  std::string program;
  void (*prepare)();
  std::string before;  // shell commands run in the folder before the program
  std::string shown;  // what the screen shows before the key
  std::vector<std::string> keys;
  int status;
};

void PrintTo(const EndingCase& c, std::ostream* out) { *out << c.name; }

class ExitStatusTest : public ::testing::TestWithParam<EndingCase> {};

TEST_P(ExitStatusTest, TellsHowTheRunEnded) {
  const EndingCase& c = GetParam();
  TempDir dir;
  c.prepare();
  TmuxSession tmux(InDirectory(dir, c.before + "exec '" + BuildExecutable(c.program) + "'"));
  ASSERT_TRUE(Shows(tmux.WaitFor(c.shown), c.shown));
  tmux.SendKeys(c.keys);
  EXPECT_EQ(tmux.WaitForExit(), c.status);
}

INSTANTIATE_TEST_SUITE_P(
    EachWayToEnd, ExitStatusTest,
    ::testing::Values(
        EndingCase{"NormalEnd", "kesptext", WriteShippedControlFile, "", "COLOR OR EGA", {"Escape"}, 0},
        EndingCase{"TheErrorHandlersFinalLine", "kespmenu",
                   [] { std::filesystem::create_directory(kControlFileName); }, "",
                   "Print This Screen, and Press <RETURN> to Exit", {"Enter"}, 1},
        EndingCase{"CtrlC", "kespmenu", WriteShippedControlFile, "", "X=Exit", {"C-c"}, 128 + 2},
        // The shell ends at once when Esc answers its retry prompt: here for
        // "Disk Not Ready", the working folder having gone.
        EndingCase{"EscAtTheShellsRetryPrompt", "kespmenu", [] {}, "mkdir gone && cd gone && rmdir \"$PWD\" && ",
                   "Press <RETURN> To Retry, <ESC> To Exit", {"Escape"}, 1}),
    [](const ::testing::TestParamInfo<EndingCase>& instance) { return instance.param.name; });

// A signal that ends the run while a printer fault waits says why the
// printer failed and keeps what it owes all the same: here the whole report,
// for a FIFO without a reader.
TEST(ExitStatus, ASignalWhileAPrinterFaultWaitsKeepsTheOwedLines) {
  for (const int signal : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal);
    TempDir dir;
    WriteShippedControlFile();
    ASSERT_EQ(::mkfifo("printer.fifo", 0600), 0);
    TmuxSession tmux(InDirectory(dir, "exec '" + BuildExecutable("kespmenu") + "' 2>stderr.txt"), WindowSize{},
                     std::vector<std::string>{"KESP_PRINTER=printer.fifo"});
    ASSERT_TRUE(Shows(tmux.WaitFor("X=Exit"), "X=Exit"));
    tmux.SendKeys({"Down", "Down", "Enter"});  // the Print Menu
    ASSERT_TRUE(Shows(tmux.WaitFor("Division Report (Commercial)"), "Division Report (Commercial)"));
    tmux.SendKeys({"Enter"});  // the detail report's notice
    ASSERT_TRUE(Shows(tmux.WaitFor("Press any key"), "Press any key"));
    tmux.SendKeys({"Enter"});
    ASSERT_TRUE(Shows(tmux.WaitFor("begin printing"), "begin printing"));
    tmux.SendText("p");
    ASSERT_TRUE(Shows(tmux.WaitFor("Device Timeout"), "Device Timeout"));
    ::kill(tmux.PanePid(), signal);
    EXPECT_EQ(tmux.WaitForExit(), 128 + signal);
    const std::string unprinted = ReadFile("UNPRINTED.TXT");
    EXPECT_TRUE(unprinted.ends_with("\f\r\n"));
    EXPECT_EQ(std::count(unprinted.begin(), unprinted.end(), '\n'), 50);  // the 49 lines and the form feed
    const std::string folder = std::filesystem::current_path().string();
    EXPECT_EQ(ReadFile("stderr.txt"), "kespmenu: printer printer.fifo in " + folder +
                                          ": a FIFO with no reader for 5000 ms\n"
                                          "kespmenu: the printer did not take the last 50 lines (the run was ended by "
                                          "signal " + std::to_string(signal) + "); they are kept in UNPRINTED.TXT\n");
  }
}

// A printer setting that cannot work is refused with one line before the
// screen starts, as a bad option is.
TEST(ExitStatus, APrinterSettingThatCannotWorkIsRefusedWithTwo) {
  TempDir dir;
  WriteFile("not-executable", "");
  const struct {
    const char* settings;
    const char* line;
  } cases[] = {
      {"KESP_PRINTER='|no-such-printer -o cpi=17'",
       "kespmenu: KESP_PRINTER=\"|no-such-printer -o cpi=17\": no-such-printer is no executable file on PATH\n"},
      {"KESP_PRINTER='|./not-executable'",
       "kespmenu: KESP_PRINTER=\"|./not-executable\": ./not-executable is not an executable file\n"},
      {"KESP_PRINTER='| '", "kespmenu: KESP_PRINTER=\"| \" names no command\n"},
      // Repeated with its control characters escaped: one line, and nothing sent to the terminal.
      {"KESP_PRINTER='|no\x1b[2Jsuch\n'",
       "kespmenu: KESP_PRINTER=\"|no\\x1b[2Jsuch\\n\": no\\x1b[2Jsuch\\n is no executable file on PATH\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.settings);
    const std::string command = std::string(c.settings) + " exec '" + BuildExecutable("kespmenu") + "' 2>stderr.txt";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_EQ(ReadFile("stderr.txt"), c.line);
    EXPECT_FALSE(std::filesystem::exists("TOLBCNTL.FIL"));  // refused before anything else
  }
}

// KESP_MOUSE is 0 or 1 (or unset); anything else is refused with one line
// before the screen starts.
TEST(ExitStatus, AMouseSettingThatIsNeitherZeroNorOneIsRefusedWithTwo) {
  TempDir dir;
  WriteShippedControlFile();
  TmuxSession tmux(InDirectory(dir, "exec '" + BuildExecutable("kespmenu") + "' 2>stderr.txt"), WindowSize{},
                   std::vector<std::string>{"KESP_MOUSE=2"});
  EXPECT_EQ(tmux.WaitForExit(), 2);
  EXPECT_EQ(ReadFile("stderr.txt"), "kespmenu: KESP_MOUSE=2 is neither 0 nor 1\n");
}

TEST(ExitStatus, WithoutATerminalTheProgramSaysSoAndEndsWithTwo) {
  TempDir dir;
  const std::string command = "exec '" + BuildExecutable("kespmenu") + "' </dev/null >/dev/null 2>stderr.txt";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 2);
  EXPECT_FALSE(ReadFile("stderr.txt").empty());
}

// The terminal goes away while a report waits for the printer that failed
// at its form feed: after the terminal is restored, the run says so on
// standard error, keeps the report in UNPRINTED.TXT and ends with 1. The
// program runs in a session of its own, so that the terminal's going shows
// as the end of its input rather than as a hang-up signal.
TEST(ExitStatus, AReportThatCouldNotBePrintedByTheEndIsKeptAndTheRunEndsWithOne) {
  TempDir dir;
  WriteShippedControlFile();
  auto tmux = std::make_unique<TmuxSession>(
      InDirectory(dir, "exec setsid -w sh -c '\"" + BuildExecutable("kespmenu") + "\" 2>stderr.txt; echo $? >status'"),
      WindowSize{}, std::vector<std::string>{"KESP_PRINTER=|false"});
  ASSERT_TRUE(Shows(tmux->WaitFor("X=Exit"), "X=Exit"));
  tmux->SendKeys({"Down", "Down", "Enter"});  // the Print Menu
  ASSERT_TRUE(Shows(tmux->WaitFor("Division Report (Commercial)"), "Division Report (Commercial)"));
  tmux->SendKeys({"Enter"});  // the detail report's notice
  ASSERT_TRUE(Shows(tmux->WaitFor("Press any key"), "Press any key"));
  tmux->SendKeys({"Enter"});
  ASSERT_TRUE(Shows(tmux->WaitFor("begin printing"), "begin printing"));
  tmux->SendText("p");
  ASSERT_TRUE(Shows(tmux->WaitFor("Device Fault"), "Device Fault - Check Your Printer, Press <RETURN> When Ready"));
  tmux.reset();

  // The shell writes the status once the program has ended: its line whole.
  ASSERT_TRUE(WaitFor([] { return ReadFile("status").ends_with('\n'); }));
  EXPECT_EQ(ReadFile("status"), "1\n");
  const std::string stderrText = ReadFile("stderr.txt");
  // Why, for the try at the fault and the last one at the end, then what became of the report.
  EXPECT_EQ(stderrText.rfind("kespmenu: printer command false: ended with status 1 (2 times)\n", 0), 0u) << stderrText;
  EXPECT_NE(stderrText.find("\nkespmenu: the printer did not take the last 50 lines"), std::string::npos) << stderrText;
  EXPECT_NE(stderrText.find("they are kept in UNPRINTED.TXT\n"), std::string::npos) << stderrText;
  const std::string unprinted = ReadFile("UNPRINTED.TXT");
  EXPECT_TRUE(unprinted.ends_with("\f\r\n"));
  EXPECT_EQ(std::count(unprinted.begin(), unprinted.end(), '\n'), 50);  // the 49 lines and the form feed
}

}  // namespace
}  // namespace kesp::test
