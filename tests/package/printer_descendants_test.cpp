// A printer command that daemonises (a double fork through setsid, with
// SIGTERM ignored) leaves nothing behind the real package: the daemon is
// gone once its job has printed, while the run goes on, and when a signal
// ends the run in the middle of a job.
#include <gtest/gtest.h>
#include <signal.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/print_menu_steps.h"
#include "tests/support/printer_test_support.h"
#include "tests/support/shipped_control_file.h"
#include "tests/support/temp_dir.h"
#include "tests/support/tmux.h"
#include "tests/support/wait_for.h"

namespace kesp::test {
namespace {

// The command's daemon is running, its process id in daemon.pid, before
// the command goes on to `reads` its job.
std::string Daemonising(const std::string& reads) {
  return "trap '' TERM\n"
         "setsid sh -c 'sleep 100 & echo $! > daemon.new && mv daemon.new daemon.pid' &\n"
         "wait $!\n" + reads;
}

// Waits for the daemon's process id, once the command has written it.
pid_t Daemon() {
  EXPECT_TRUE(WaitFor([] { return std::filesystem::exists("daemon.pid"); }));
  return std::filesystem::exists("daemon.pid") ? std::stoi(ReadFile("daemon.pid")) : -1;
}

bool Gone(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

// Whatever the test found, the daemon does not outlive it.
void EndForGood(pid_t daemon) {
  if (daemon > 0) ::kill(daemon, SIGKILL);
}

// kespmenu in the current folder, printing through ./daemonising.
const std::string kRun = "exec '" + BuildExecutable("kespmenu") + "' 2>stderr.txt";
const std::vector<std::string> kPrinter = {"KESP_PRINTER=|./daemonising"};

TEST(PrinterDescendants, ADaemonIsGoneOnceItsJobHasPrintedAndTheRunGoesOn) {
  TempDir dir;
  WriteShippedControlFile();
  WriteScript("daemonising", Daemonising("cat >/dev/null"));
  const TmuxSession tmux(kRun, {}, kPrinter);
  ASSERT_TRUE(RunSteps(tmux, kUpToTheDetailReportsKey));
  ASSERT_TRUE(RunSteps(tmux, {PrintTheDetailReport(kPrinted)}));
  const pid_t daemon = Daemon();
  EXPECT_TRUE(WaitFor([daemon] { return Gone(daemon); }));
  EndForGood(daemon);
  ASSERT_TRUE(RunSteps(tmux, kLeaveThroughTheMenus));
  tmux.SendKeys({"Escape"});
  EXPECT_EQ(tmux.WaitForExit(), 0);
  EXPECT_EQ(ReadFile("stderr.txt"), "kespmenu: 1 report printed through ./daemonising\n");
}

// The command reads a byte of its job now and then, so that it is still
// printing, never timed out, when the signal comes.
TEST(PrinterDescendants, ADaemonIsGoneWhenASignalEndsTheRunInTheMiddleOfItsJob) {
  for (const int signal : {SIGINT, SIGHUP}) {
    SCOPED_TRACE(signal);
    TempDir dir;
    WriteShippedControlFile();
    WriteScript("daemonising", Daemonising("while :; do head -c 1 >/dev/null; sleep 0.2; done"));
    const TmuxSession tmux(kRun, {}, kPrinter);
    ASSERT_TRUE(RunSteps(tmux, kUpToTheDetailReportsKey));
    tmux.SendText("p");  // the screen stays as it is until the job has printed
    const pid_t daemon = Daemon();
    if (signal == SIGINT) {
      tmux.SendKeys({"C-c"});
    } else {
      ::kill(tmux.PanePid(), signal);
    }
    EXPECT_EQ(tmux.WaitForExit(), 128 + signal);
    EXPECT_TRUE(WaitFor([daemon] { return Gone(daemon); }));
    EndForGood(daemon);
    EXPECT_EQ(ReadFile("stderr.txt"), "kespmenu: the printer did not take the last 50 lines (the run was ended by signal " +
                                          std::to_string(signal) + "); they are kept in UNPRINTED.TXT\n");
  }
}

}  // namespace
}  // namespace kesp::test
