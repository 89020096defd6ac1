/*
 * Forks a program onto a pseudo-terminal and keeps the master side to act as its keyboard and
 * screen. The constructor opens the terminals before the fork, so both processes hold them, and
 * the child never returns from it. Output is gathered only by ReadSome, which ReadUntil and
 * WaitStatus call in a loop, so the program's writes are drained only while one of them runs.
 * status_ is set once the child has been reaped.
 */
#include "tests/e2e/pty_program.h"

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utmp.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <utility>

namespace kesp::test {
namespace {

constexpr auto kLimit = std::chrono::seconds(10);

// In the child: leaves the session's leader in the foreground, waiting, and
// goes on in a process group of its own whose parent has ended.
void BecomeOrphanedGroup() {
  const pid_t middle = fork();
  if (middle > 0) {
    waitpid(middle, nullptr, 0);
    // The leader must stay alive: its exit would hang up the terminal.
    for (;;) pause();
  }
  setpgid(0, 0);
  // Taken before the fork, so that the grandchild sees getppid() change once the middle process
  // has gone; only then is its group orphaned.
  const pid_t parent = getpid();
  if (fork() > 0) _exit(0);
  while (getppid() == parent) sched_yield();
}

[[noreturn]] void Exec(const std::vector<std::string>& command, const PtySetup& setup) {
  setenv("TERM", "xterm-256color", 1);
  setenv("LC_ALL", "C.UTF-8", 1);
  for (const std::string& setting : setup.environment) {
    // Only the first '=' divides: "A=b=c" sets A to "b=c".
    const std::size_t equals = setting.find('=');
    setenv(setting.substr(0, equals).c_str(), setting.substr(equals + 1).c_str(), 1);
  }
  if (!setup.folder.empty() && chdir(setup.folder.c_str()) != 0) _exit(126);
  // The signals at their defaults and none blocked, whatever the test runner does with them.
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  // An ignored signal stays ignored across exec, so the defaults are restored here.
  for (const int signal : {SIGINT, SIGQUIT, SIGTTOU, SIGTTIN, SIGPIPE, SIGXFSZ}) ::signal(signal, SIG_DFL);
  std::vector<std::string> words = command;
  if (setup.placement == Placement::kOrphanedGroup) {
    // The last "sh" becomes $0, so "$@" is exactly the command, its words unsplit.
    words.insert(words.begin(), {"sh", "-c", "\"$@\"; echo exit=$?", "sh"});
  }
  // These pointers lead into words, which must not change from here on.
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  execvp(argv[0], argv.data());
  _exit(127);
}

}  // namespace

PtyProgram::PtyProgram(const std::vector<std::string>& command, const PtySetup& setup) : probeAnswer_(setup.probeAnswer) {
  winsize size = setup.size;
  if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) {
    ADD_FAILURE() << "no pseudo-terminal";
    return;
  }
  if (setup.placement == Placement::kOwnInput && openpty(&inputMaster_, &inputSlave_, nullptr, nullptr, &size) != 0) {
    ADD_FAILURE() << "no second pseudo-terminal";
    return;
  }
  if (setup.outputStopped) tcflow(slave_, TCOOFF);
  child_ = fork();
  if (child_ != 0) return;
  close(master_);
  // Makes the child a session and group leader, which lets the destructor signal the group as
  // -child_.
  if (login_tty(slave_) != 0) _exit(126);
  if (inputSlave_ >= 0) {
    close(inputMaster_);
    dup2(inputSlave_, STDIN_FILENO);
    close(inputSlave_);
  }
  if (setup.placement == Placement::kOrphanedGroup) BecomeOrphanedGroup();
  Exec(command, setup);
}

PtyProgram::~PtyProgram() {
  // A reaped child's number may belong to another process, so it is signalled only while status_
  // is empty.
  if (child_ > 0 && !status_) {
    kill(-child_, SIGKILL);
    waitpid(child_, nullptr, 0);
  }
  for (const int fd : {master_, slave_, inputMaster_, inputSlave_}) {
    if (fd >= 0) close(fd);
  }
}

bool PtyProgram::ReadSome(int timeoutMilliseconds) {
  pollfd master = {master_, POLLIN, 0};
  if (poll(&master, 1, timeoutMilliseconds) <= 0) return false;
  char buffer[65536];
  const ssize_t got = read(master_, buffer, sizeof buffer);
  if (got <= 0) return false;
  output_.append(buffer, static_cast<std::size_t>(got));
  // The whole output is searched, as a request may arrive split over two reads; the exchange
  // empties the answer, so it is sent once.
  if (!probeAnswer_.empty() && output_.find("\x1b[c") != std::string::npos) Type(std::exchange(probeAnswer_, {}));
  return true;
}

testing::AssertionResult PtyProgram::ReadUntil(const std::string& text) {
  const auto deadline = std::chrono::steady_clock::now() + kLimit;
  while (output_.find(text) == std::string::npos && std::chrono::steady_clock::now() < deadline) ReadSome(10);
  if (output_.find(text) != std::string::npos) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "no " << testing::PrintToString(text) << " in "
                                     << testing::PrintToString(output_);
}

std::string PtyProgram::TakeOutput() { return std::exchange(output_, std::string()); }

void PtyProgram::Type(const std::string& bytes) {
  const int fd = inputMaster_ >= 0 ? inputMaster_ : master_;
  ASSERT_EQ(write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
}

void PtyProgram::Resize(winsize size) { ioctl(master_, TIOCSWINSZ, &size); }

void PtyProgram::Signal(int signal) { kill(child_, signal); }

void PtyProgram::HangUpInput() {
  // The child closed its copy, so this closes the last master and the keys' terminal hangs up.
  close(inputMaster_);
  inputMaster_ = -1;
}

void PtyProgram::ResumeOutput() { tcflow(slave_, TCOON); }

bool PtyProgram::WaitingToWrite() const {
  // The system call it is in, and its first argument: the descriptor.
  std::ifstream syscall("/proc/" + std::to_string(child_) + "/syscall");
  long number = -1;
  std::string fd;
  // The file gives the number in decimal and the arguments in hex; for a running process it holds
  // a word instead, the extraction fails and the result is false.
  return syscall >> number >> fd && number == SYS_write && fd == "0x1";
}

std::optional<int> PtyProgram::WaitStatus() {
  const auto deadline = std::chrono::steady_clock::now() + kLimit;
  while (!status_ && std::chrono::steady_clock::now() < deadline) {
    int status = 0;
    if (waitpid(child_, &status, WNOHANG) == child_) {
      status_ = status;
    } else {
      // Reading between checks keeps the program from blocking on a full terminal buffer and never
      // ending.
      ReadSome(10);
    }
  }
  // Collects what was written just before the end.
  while (ReadSome(0)) {
  }
  return status_;
}

std::string Ending(const std::optional<int>& status) {
  if (!status) return "running";
  if (WIFSIGNALED(*status)) return "signal " + std::to_string(WTERMSIG(*status));
  return "exit " + std::to_string(WEXITSTATUS(*status));
}

termios PtyProgram::Mode() const {
  termios mode{};
  // The test's own open slave keeps the mode readable after the program has ended.
  EXPECT_EQ(tcgetattr(inputSlave_ >= 0 ? inputSlave_ : slave_, &mode), 0);
  return mode;
}

}  // namespace kesp::test
