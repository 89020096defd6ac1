/*
 * Runs a printer command and feeds it through a pipe. Open starts the command and returns the
 * pipe's write end; Closed then waits a limited time for the command to end. The two share child_,
 * which is -1 once there is no process left to wait for. The write end has to be closed before
 * Closed is called, or a command that reads to the end of its input cannot finish.
 */
#include "common/command_destination.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <thread>

#include "common/run_time_error.h"

extern char** environ;

namespace kesp {
namespace {

// Quotes have no meaning here: lp -o "a b" gives four words, the last two being "a and b".
std::vector<std::string> SplitOnBlanks(std::string_view text) {
  std::vector<std::string> words;
  std::size_t start = 0;
  while ((start = text.find_first_not_of(" \t", start)) != std::string_view::npos) {
    const std::size_t end = std::min(text.find_first_of(" \t", start), text.size());
    words.emplace_back(text.substr(start, end - start));
    start = end;
  }
  return words;
}

RunTimeError CannotStart(const std::string& what, int errnoValue) {
  return RunTimeError(error_number::kDeviceFault, "cannot start printer command " + what + ": " + std::strerror(errnoValue));
}

// Starts the command reading from `input`, writing to /dev/null so that it
// cannot draw over the screen, with the default signal mask and SIGPIPE.
int Spawn(const std::vector<std::string>& words, int input, pid_t& child) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  // Has to follow the open above, since it copies whatever standard output is by then.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // Blocked and ignored signals stay so across exec, so the command would otherwise inherit this
  // process's settings.
  sigset_t none, sigpipe;
  sigemptyset(&none);
  sigemptyset(&sigpipe);
  sigaddset(&sigpipe, SIGPIPE);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &sigpipe);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  std::vector<char*> argv;
  for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  // Searches PATH for a name without a slash, and returns the error number itself, which is why
  // CannotStart takes it as an argument.
  const int result = posix_spawnp(&child, argv[0], &actions, &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  return result;
}

}  // namespace

CommandDestination::CommandDestination(std::string_view command, std::chrono::milliseconds exitWait)
    : words_(SplitOnBlanks(command)), exitWait_(exitWait) {}

int CommandDestination::Open() {
  if (words_.empty()) throw RunTimeError(error_number::kDeviceFault, "the printer command is empty");
  int pipeEnds[2];
  // Without close-on-exec the command would inherit the write end too and never see the end of its
  // input.
  if (::pipe2(pipeEnds, O_CLOEXEC) != 0) throw CannotStart(words_[0], errno);
  const int started = Spawn(words_, pipeEnds[0], child_);
  ::close(pipeEnds[0]);  // only the command reads, so its end is the pipe's only reader
  if (started != 0) {
    ::close(pipeEnds[1]);
    child_ = -1;
    throw CannotStart(words_[0], started);
  }
  ::fcntl(pipeEnds[1], F_SETFL, O_NONBLOCK);
  return pipeEnds[1];
}

void CommandDestination::Closed() {
  const auto deadline = std::chrono::steady_clock::now() + exitWait_;
  while (child_ > 0) {
    // Looks without blocking, about every 10 ms until the deadline. An interrupted call is tried
    // again; any other failure ends the wait, and the exit status is not kept.
    const pid_t ended = ::waitpid(child_, nullptr, WNOHANG);
    if (ended == child_ || (ended < 0 && errno != EINTR) || std::chrono::steady_clock::now() >= deadline) {
      child_ = -1;  // reaped, or still busy: left to finish by itself
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
}

// The one timeout serves both the DescriptorPrinter and the wait for the command's exit.
std::unique_ptr<Printer> CommandPrinter(std::string_view command, std::chrono::milliseconds timeout) {
  return std::make_unique<DescriptorPrinter>(std::make_unique<CommandDestination>(command, timeout), timeout);
}

}  // namespace kesp
