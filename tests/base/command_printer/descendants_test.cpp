// Nothing a printer command starts outlives its job where the process has
// adopted its descendants, wherever they went: a daemon that left the
// command's group and session by a double fork and ignores SIGTERM, a
// child that stopped itself, a grandchild whose parent lives on in a
// session of its own. A process that has not adopted them (this test's
// own) keeps its other children.
#include "base/command_printer/descendants.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "base/command_printer/command_printer.h"
#include "tests/support/printer_test_support.h"
#include "tests/support/temp_dir.h"

namespace kesp::test {
namespace {
using namespace std::chrono_literals;

// A printer command that reads its job and ends with status 0, leaving
// behind what `leave` starts, each of whose process ids is a line of
// left.pids before the job is read.
std::string Leaving(const std::string& leave, int processes) {
  return "trap '' TERM\n: > left.pids\n" + leave + "\nuntil [ \"$(wc -l < left.pids)\" -ge " +
         std::to_string(processes) + " ]; do sleep 0.01; done\ncat >/dev/null";
}

struct LeftCase {
  std::string name;
  std::string leave;
  int processes;
};

void PrintTo(const LeftCase& c, std::ostream* out) { *out << c.name; }

const LeftCase kLeft[] = {
    // The session leader forks the daemon and ends: the daemon is an orphan, given to the subreaper.
    {"ADaemonThatIgnoresTerm", "setsid sh -c 'trap \"\" TERM; sleep 100 & echo $! >> left.pids' &", 1},
    {"AChildThatStoppedItselfInASessionOfItsOwn", "setsid sh -c 'kill -STOP $$; exec sleep 100' &\necho $! >> left.pids", 1},
    {"AGrandchildWhoseParentLivesOnInASessionOfItsOwn",
     "setsid sh -c 'trap \"\" TERM; sleep 100 & echo $! >> left.pids; wait' &\necho $! >> left.pids", 2},
};

std::vector<pid_t> LeftPids() {
  std::vector<pid_t> pids;
  std::istringstream lines(ReadFile("left.pids"));
  for (pid_t pid; lines >> pid;) pids.push_back(pid);
  return pids;
}

bool Gone(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

class DescendantsTest : public ::testing::TestWithParam<LeftCase> {
 protected:
  TempDir dir;
};

// In a process of its own that adopts its descendants, as the package's
// does: the job prints, and once it has, each process it left is gone,
// ended and reaped. Its status: 0, 1 for a job not printed, 2 for a
// process left.
TEST_P(DescendantsTest, WhatACommandLeavesBehindIsEndedWithItsJob) {
  WriteScript("leaving", Leaving(GetParam().leave, GetParam().processes));
  std::fflush(nullptr);
  const pid_t adopting = ::fork();
  ASSERT_GE(adopting, 0);
  if (adopting == 0) {
    AdoptEveryDescendant();
    CommandPrinter printer("./leaving", 10s);
    if (FailureOf([&] { printer.Print({132, {"LINE"}}, kJobStart); }) != 0) ::_exit(1);
    for (const pid_t pid : LeftPids())
      if (!Gone(pid)) ::_exit(2);
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(adopting, &status, 0), adopting);
  const std::vector<pid_t> left = LeftPids();
  for (const pid_t pid : left) ::kill(pid, SIGKILL);  // where the test failed, nothing stays behind it
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the job failed, 2: a process was left";
  EXPECT_EQ(left.size(), static_cast<std::size_t>(GetParam().processes));
}

INSTANTIATE_TEST_SUITE_P(EachWayToStayBehind, DescendantsTest, ::testing::ValuesIn(kLeft),
                         [](const ::testing::TestParamInfo<LeftCase>& instance) { return instance.param.name; });

TEST_F(DescendantsTest, AProcessThatHasNotAdoptedItsDescendantsKeepsItsOtherChildren) {
  pid_t own = -1;
  char sleep[] = "sleep", seconds[] = "100";
  char* arguments[] = {sleep, seconds, nullptr};
  ASSERT_EQ(::posix_spawnp(&own, "sleep", nullptr, nullptr, arguments, nullptr), 0);
  WriteScript("leaving", Leaving("", 0));
  CommandPrinter printer("./leaving", 10s);
  EXPECT_EQ(FailureOf([&] { printer.Print({132, {"LINE"}}, kJobStart); }), 0);
  EXPECT_EQ(::waitpid(own, nullptr, WNOHANG), 0);  // still running
  ::kill(own, SIGKILL);
  ::waitpid(own, nullptr, 0);
}

}  // namespace
}  // namespace kesp::test
