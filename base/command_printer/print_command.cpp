#include "base/command_printer/print_command.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <thread>

#include "base/command_printer/descendants.h"
#include "base/printer_failure.h"
#include "screen/ending_signals.h"

extern char** environ;

namespace kesp {
namespace {

using Clock = std::chrono::steady_clock;

// The signals that end a run: held back while a command has the job.
const sigset_t& EndSignals() {
  static const sigset_t ending = [] {
    sigset_t made;
    sigemptyset(&made);
    for (int signal = 1; signal < NSIG; ++signal)
      if (EndsTheRun(signal)) sigaddset(&made, signal);
    return made;
  }();
  return ending;
}

constexpr std::chrono::milliseconds kCheckInterval{10};
// How much of a command's standard error is kept: the last of it.
constexpr std::size_t kKeptStandardError = 4096;

// Holds back the signals that end a run for its life, so that the run never
// ends with the command left behind; Arrived tells the wait to give up.
class EndSignalsHeld {
 public:
  EndSignalsHeld() { pthread_sigmask(SIG_BLOCK, &EndSignals(), &previous_); }
  ~EndSignalsHeld() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
  EndSignalsHeld(const EndSignalsHeld&) = delete;
  EndSignalsHeld& operator=(const EndSignalsHeld&) = delete;

  bool Arrived() const {
    sigset_t pending;
    sigpending(&pending);
    for (int signal = 1; signal < NSIG; ++signal)
      if (EndsTheRun(signal) && sigismember(&pending, signal) == 1 && sigismember(&previous_, signal) != 1) return true;
    return false;
  }

 private:
  sigset_t previous_;
};

// A pipe, both ends closed on exec, this program's end non-blocking.
class Pipe {
 public:
  explicit Pipe(bool writeHere) {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
      throw DestinationFault(error_number::kDeviceFault, std::string("cannot make a pipe: ") + std::strerror(errno));
    readEnd_ = ends[0];
    writeEnd_ = ends[1];
    ::fcntl(writeHere ? writeEnd_ : readEnd_, F_SETFL, O_NONBLOCK);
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
  std::size_t Unread() const {
    int bytes = 0;
    return ::ioctl(readEnd_, FIONREAD, &bytes) == 0 && bytes > 0 ? static_cast<std::size_t>(bytes) : 0;
  }

 private:
  int readEnd_ = -1;
  int writeEnd_ = -1;
};

// A started command, the leader of a process group of its own; the group
// is ended and the command reaped however the delivery is left, and so is
// every descendant that left the group.
class Child {
 public:
  // `spawnError` is 0 when it started.
  Child(const std::vector<std::string>& words, int input, int errors) : spawnError_(Spawn(words, input, errors)) {}
  ~Child() {
    EndGroup();
    EndEveryDescendant();
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  int SpawnError() const { return spawnError_; }

  // Whether the command has ended (and has been reaped), without waiting.
  bool Ended() { return pid_ < 0 || Reaped(WNOHANG); }
  // The wait status once it has ended.
  int Status() const { return status_; }

 private:
  // Reading from `input`, writing to /dev/null and its errors to `errors`,
  // with no signal blocked and SIGPIPE, SIGXFSZ and SIGTERM at their
  // defaults whatever this program does with them.
  int Spawn(const std::vector<std::string>& words, int input, int errors) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, errors, STDERR_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGXFSZ);
    sigaddset(&defaults, SIGTERM);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);
    std::vector<char*> argv;
    for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int result = posix_spawnp(&pid, argv[0], &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (result == 0) pid_ = group_ = pid;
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

  bool GroupGone() const { return ::kill(-group_, 0) != 0 && errno == ESRCH; }

  // TERM to the whole group, KILL to what is left after the grace; the
  // command itself is reaped here, the rest by whoever inherits them.
  void EndGroup() {
    if (group_ < 0 || (Ended() && GroupGone())) return;
    ::kill(-group_, SIGTERM);
    ::kill(-group_, SIGCONT);  // a stopped one takes it
    const auto deadline = Clock::now() + kDescendantGrace;
    while (!(Ended() && GroupGone()) && Clock::now() < deadline) std::this_thread::sleep_for(kCheckInterval);
    if (!GroupGone()) ::kill(-group_, SIGKILL);
    if (pid_ >= 0) Reaped(0);
  }

  pid_t pid_ = -1;
  pid_t group_ = -1;
  int status_ = 0;
  int spawnError_;
};

// Keeps the last kKeptStandardError bytes of what arrives on `fd`.
void TakeStandardError(int fd, std::string& kept) {
  char buffer[4096];
  for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) != 0;) {
    if (got < 0) {
      if (errno == EINTR) continue;
      return;  // nothing more for now
    }
    kept.append(buffer, static_cast<std::size_t>(got));
    if (kept.size() > kKeptStandardError) kept.erase(0, kept.size() - kKeptStandardError);
  }
}

std::string Bytes(std::size_t count) { return std::to_string(count) + (count == 1 ? " byte" : " bytes"); }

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

PrintCommandOutcome RunPrintCommand(const std::vector<std::string>& words, std::string_view job,
                                    std::chrono::milliseconds timeout) {
  PrintCommandOutcome outcome;
  const auto fault = [&](std::string reason) {
    outcome.errorNumber = error_number::kDeviceFault;
    outcome.reason = std::move(reason);
    return outcome;
  };
  if (words.empty()) return fault("the printer command is empty");
  const EndSignalsHeld endSignals;
  // The read end of the input stays open here too, so that what the command
  // leaves unread is still in the pipe to count.
  Pipe input(true), errors(false);
  Child command(words, input.ReadEnd(), errors.WriteEnd());
  errors.CloseWriteEnd();
  if (command.SpawnError() != 0) return fault(std::string("could not start: ") + std::strerror(command.SpawnError()));

  // Progress is the command reading more of the job, or ending.
  std::size_t written = 0, read = 0;
  auto deadline = Clock::now() + timeout;
  while (!command.Ended()) {
    if (input.WriteEnd() >= 0 && written < job.size()) {
      const ssize_t n = ::write(input.WriteEnd(), job.data() + written, job.size() - written);
      if (n > 0) written += static_cast<std::size_t>(n);
      if (n < 0 && errno != EAGAIN && errno != EINTR) input.CloseWriteEnd();  // it closed its input
    }
    if (written == job.size()) input.CloseWriteEnd();
    TakeStandardError(errors.ReadEnd(), outcome.standardError);
    const std::size_t readNow = written - std::min(written, input.Unread());
    if (readNow > read) deadline = Clock::now() + timeout;
    read = readNow;
    if (endSignals.Arrived()) return fault("printing was interrupted");
    if (Clock::now() > deadline) {
      outcome.errorNumber = error_number::kDeviceTimeout;
      outcome.reason = "read " + Bytes(read) + " of " + Bytes(job.size()) + ", then nothing for " +
                       std::to_string(timeout.count()) + " ms";
      return outcome;
    }
    pollfd waits[2] = {{errors.ReadEnd(), POLLIN, 0}, {input.WriteEnd(), POLLOUT, 0}};
    ::poll(waits, input.WriteEnd() >= 0 && written < job.size() ? 2 : 1, static_cast<int>(kCheckInterval.count()));
  }
  TakeStandardError(errors.ReadEnd(), outcome.standardError);
  const int status = command.Status();
  if (WIFSIGNALED(status)) return fault("ended by signal " + std::to_string(WTERMSIG(status)));
  if (WEXITSTATUS(status) != 0) return fault("ended with status " + std::to_string(WEXITSTATUS(status)));
  const std::size_t taken = written - std::min(written, input.Unread());
  if (taken < job.size()) return fault("read " + Bytes(taken) + " of " + Bytes(job.size()));
  return outcome;
}

}  // namespace kesp
