/*
 * Finds a program on a widened PATH, forks and executes it with its output appended to a log, then
 * keeps just its process id for polling and ending it. A pid_ of -1 means there is no child left
 * to wait for: Running() sets it on reaping the child, and Stop(), which the destructor also
 * calls, then returns at once, so stopping twice does no harm.
 */
#include "tests/spooler/background_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

#include "tests/support/wait_for.h"

extern char** environ;

namespace kesp::test {
namespace {

// The pointers lead into the strings themselves, so `strings` must outlive the result and stay
// unchanged; the closing null is where execve stops reading.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

// The path of the executable `name` on PathWithSystemCommands(), or nothing.
std::string Found(const std::string& name) {
  if (name.find('/') != std::string::npos) return name;
  const std::string path = PathWithSystemCommands();
  // A view into `path`, shortened from the front: "/usr/bin:/sbin" tries /usr/bin first, then
  // /sbin, and ends empty.
  std::string_view folders = std::string_view(path).substr(std::string_view("PATH=").size());
  while (!folders.empty()) {
    const std::size_t end = folders.find(':');
    const std::string candidate = std::string(folders.substr(0, end)) + "/" + name;
    struct stat found {};
    if (::stat(candidate.c_str(), &found) == 0 && S_ISREG(found.st_mode) && ::access(candidate.c_str(), X_OK) == 0)
      return candidate;
    folders = end == std::string_view::npos ? std::string_view{} : folders.substr(end + 1);
  }
  return {};
}

}  // namespace

BackgroundProcess::BackgroundProcess(const std::vector<std::string>& arguments, const std::filesystem::path& log,
                                     const std::vector<std::string>& environment) {
  // Everything is made before the fork, so that the child, a copy of a
  // process with threads, makes only async-signal-safe calls.
  const std::string program = Found(arguments.front());
  if (program.empty()) throw std::runtime_error(arguments.front() + " is not installed");
  std::vector<std::string> argv = arguments;
  // The inherited PATH is dropped below, so the child gets the same search path that Found() used.
  std::vector<std::string> envp = {PathWithSystemCommands()};
  for (char** entry = environ; *entry != nullptr; ++entry)
    if (!std::string_view(*entry).starts_with("PATH=")) envp.emplace_back(*entry);
  envp.insert(envp.end(), environment.begin(), environment.end());
  std::vector<char*> argvPointers = Pointers(argv);
  std::vector<char*> envpPointers = Pointers(envp);
  const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (out < 0) throw std::runtime_error("cannot open " + log.string());
  pid_ = ::fork();
  if (pid_ == 0) {
    ::setpgid(0, 0);
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);  // a test that dies leaves no server behind
    // dup2 clears close-on-exec on the copies, so the log stays open as 1 and 2 while `out` itself
    // closes at execve.
    const int in = ::open("/dev/null", O_RDONLY);
    ::dup2(in, STDIN_FILENO);
    ::dup2(out, STDOUT_FILENO);
    ::dup2(out, STDERR_FILENO);
    ::execve(program.c_str(), argvPointers.data(), envpPointers.data());
    // Reached when execve fails; _exit skips the exit handlers and stdio buffers copied from the
    // parent.
    _exit(127);
  }
  ::close(out);
  if (pid_ < 0) throw std::runtime_error("cannot start " + program);
  ::setpgid(pid_, pid_);
}

BackgroundProcess::~BackgroundProcess() { Stop(); }

bool BackgroundProcess::Running() {
  if (pid_ < 0) return false;
  // 0 means still running. The child's id means it has just been reaped, after which the system
  // may reuse the number, so it is forgotten.
  if (::waitpid(pid_, nullptr, WNOHANG) == 0) return true;
  pid_ = -1;
  return false;
}

void BackgroundProcess::Stop(std::chrono::milliseconds limit) {
  if (!Running()) return;
  // A copy, because Running() overwrites pid_ during the wait below.
  const int group = pid_;
  ::kill(group, SIGTERM);
  if (!WaitFor([this] { return !Running(); }, limit)) {
    ::kill(-group, SIGKILL);
    ::waitpid(group, nullptr, 0);
    pid_ = -1;
  }
}

std::string PathWithSystemCommands() {
  const char* path = std::getenv("PATH");
  return std::string("PATH=") + (path != nullptr ? path : "/usr/bin:/bin") + ":/usr/sbin:/sbin";
}

bool OnPath(const std::string& name) { return !Found(name).empty(); }

}  // namespace kesp::test
