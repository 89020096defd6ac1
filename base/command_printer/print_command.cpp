#include "base/command_printer/print_command.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <thread>

#include "base/file_printer/descriptor_write.h"
#include "base/run_time_error.h"

extern char** environ;

namespace kesp {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kEndSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr std::chrono::milliseconds kEndCheckInterval{10};
// How long an ended command has to go after SIGTERM before SIGKILL.
constexpr std::chrono::milliseconds kTerminateGrace{1000};

RunTimeError Fault(const std::string& what) { return RunTimeError(error_number::kDeviceFault, what); }

// Holds back the signals that end a run for its life, so that the run never
// ends with the command left behind; Arrived tells the waits to give up.
class EndSignalsHeld {
 public:
  EndSignalsHeld() {
    sigemptyset(&set_);
    for (const int signal : kEndSignals) sigaddset(&set_, signal);
    pthread_sigmask(SIG_BLOCK, &set_, &previous_);
  }
  ~EndSignalsHeld() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
  EndSignalsHeld(const EndSignalsHeld&) = delete;
  EndSignalsHeld& operator=(const EndSignalsHeld&) = delete;

  bool Arrived() const {
    sigset_t pending;
    sigpending(&pending);
    return std::any_of(std::begin(kEndSignals), std::end(kEndSignals), [&](int signal) {
      return sigismember(&pending, signal) == 1 && sigismember(&previous_, signal) != 1;
    });
  }

 private:
  sigset_t set_;
  sigset_t previous_;
};

// The command's input: both ends closed on exec; the write end non-blocking.
class Pipe {
 public:
  Pipe() {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) throw Fault(std::string("cannot make a pipe: ") + std::strerror(errno));
    readEnd_ = ends[0];
    writeEnd_ = ends[1];
    ::fcntl(writeEnd_, F_SETFL, O_NONBLOCK);
  }
  ~Pipe() {
    CloseWriteEnd();
    ::close(readEnd_);
  }
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;

  int ReadEnd() const { return readEnd_; }
  int WriteEnd() const { return writeEnd_; }
  void CloseWriteEnd() {
    if (writeEnd_ >= 0) ::close(writeEnd_);
    writeEnd_ = -1;
  }
  // What the reader has left in the pipe.
  int Unread() const {
    int bytes = 0;
    return ::ioctl(readEnd_, FIONREAD, &bytes) == 0 ? bytes : 0;
  }

 private:
  int readEnd_ = -1;
  int writeEnd_ = -1;
};

// A started command, ended and reaped however the delivery is left.
class Child {
 public:
  Child(const std::vector<std::string>& words, int input) {
    const int result = Spawn(words, input);
    if (result != 0) throw Fault("cannot start printer command " + words[0] + ": " + std::strerror(result));
  }
  ~Child() { Terminate(); }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  // Whether it has ended (and has been reaped), without waiting.
  bool Ended() { return pid_ < 0 || Reaped(WNOHANG); }

  // Waits until it ends; false when `deadline` passes or `giveUp` says so first.
  bool EndsBy(Clock::time_point deadline, const std::function<bool()>& giveUp) {
    while (!Ended()) {
      if (Clock::now() >= deadline || (giveUp && giveUp())) return false;
      std::this_thread::sleep_for(kEndCheckInterval);
    }
    return true;
  }

  // The wait status once it has ended.
  int Status() const { return status_; }

 private:
  // Reading from `input`, writing to /dev/null, with no signal blocked and
  // SIGPIPE and SIGTERM at their defaults whatever this program does with them.
  int Spawn(const std::vector<std::string>& words, int input) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGTERM);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    std::vector<char*> argv;
    for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    const int result = posix_spawnp(&pid_, argv[0], &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (result != 0) pid_ = -1;
    return result;
  }

  bool Reaped(int options) {
    for (;;) {
      const pid_t ended = ::waitpid(pid_, &status_, options);
      if (ended == 0) return false;  // still running
      if (ended < 0 && errno == EINTR) continue;
      pid_ = -1;
      return true;
    }
  }

  void Terminate() {
    if (pid_ < 0) return;
    ::kill(pid_, SIGTERM);
    if (EndsBy(Clock::now() + kTerminateGrace, {})) return;
    ::kill(pid_, SIGKILL);
    Reaped(0);
  }

  pid_t pid_ = -1;
  int status_ = 0;
};

}  // namespace

std::vector<std::string> CommandWords(std::string_view command) {
  std::vector<std::string> words;
  std::size_t start = 0;
  while ((start = command.find_first_not_of(" \t", start)) != std::string_view::npos) {
    const std::size_t end = std::min(command.find_first_of(" \t", start), command.size());
    words.emplace_back(command.substr(start, end - start));
    start = end;
  }
  return words;
}

void RunPrintCommand(const std::vector<std::string>& words, std::string_view job, std::chrono::milliseconds timeout) {
  if (words.empty()) throw Fault("the printer command is empty");
  const std::string& name = words[0];
  const EndSignalsHeld endSignals;
  Pipe input;
  // The read end stays open here too, so that what the command leaves
  // unread is still in the pipe to count once it has ended.
  Child command(words, input.ReadEnd());
  const auto giveUp = [&] { return endSignals.Arrived(); };
  const WriteOutcome written =
      WriteWithin(input.WriteEnd(), job, timeout, [&] { return command.Ended() || giveUp(); });
  input.CloseWriteEnd();
  if (written.error != 0) throw Fault("cannot write to printer command " + name + ": " + std::strerror(written.error));
  const bool ended = !written.timedOut && command.EndsBy(Clock::now() + timeout, giveUp);
  if (giveUp()) throw Fault("printing was interrupted");
  if (!ended) throw RunTimeError(error_number::kDeviceTimeout, "printer command " + name + " did not take the job and end in time");
  const int status = command.Status();
  if (WIFSIGNALED(status)) throw Fault("printer command " + name + " ended by signal " + std::to_string(WTERMSIG(status)));
  if (WEXITSTATUS(status) != 0) throw Fault("printer command " + name + " ended with status " + std::to_string(WEXITSTATUS(status)));
  if (written.written < job.size() || input.Unread() > 0) throw Fault("printer command " + name + " ended without reading the whole job");
}

}  // namespace kesp
