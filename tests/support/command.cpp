/*
 * Forks a child that sets up its streams, folder and environment and then becomes the program,
 * while the parent drains two pipes and afterwards reaps it. Reaping comes last because a child
 * blocked on a full pipe would not exit.
 */
#include "tests/support/command.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

namespace kesp::test {
namespace {

// Reads both pipes until the program has closed them.
void ReadBoth(int outFd, int errFd, CommandResult& result) {
  // poll skips a negative descriptor, so a finished pipe is marked with -1. A hang-up also sets
  // revents, and the read then returns 0.
  pollfd fds[2] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}};
  std::string* into[2] = {&result.out, &result.err};
  int open = 2;
  char buffer[4096];
  while (open > 0) {
    if (::poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error("poll failed");
    }
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      const ssize_t got = ::read(fds[i].fd, buffer, sizeof buffer);
      if (got > 0) {
        into[i]->append(buffer, static_cast<std::size_t>(got));
      } else if (got == 0 || errno != EINTR) {
        ::close(fds[i].fd);
        fds[i].fd = -1;
        --open;
      }
    }
  }
}

[[noreturn]] void StartChild(const std::vector<std::string>& arguments, const CommandOptions& options, int outFd,
                             int errFd) {
  const int in = ::open("/dev/null", O_RDONLY);
  ::dup2(in, STDIN_FILENO);
  // Opened before the change of folder, so a relative name counts from the caller's folder. The
  // pipe then gets nothing and result.out stays empty.
  if (!options.outputFile.empty()) {
    outFd = ::open(options.outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  }
  ::dup2(outFd, STDOUT_FILENO);
  ::dup2(errFd, STDERR_FILENO);
  if (!options.directory.empty() && ::chdir(options.directory.c_str()) != 0) _exit(126);
  for (const std::string& setting : options.environment) {
    // Splitting at the first equals sign keeps later ones in the value: A=b=c sets A to b=c.
    const std::size_t equals = setting.find('=');
    const std::string name = setting.substr(0, equals);
    const std::string value = setting.substr(equals + 1);
    if (value.empty())
      ::unsetenv(name.c_str());
    else
      ::setenv(name.c_str(), value.c_str(), 1);
  }
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  ::execvp(argv[0], argv.data());
  // Reached only when exec fails; _exit skips the exit handlers and buffers copied from the
  // parent.
  _exit(127);
}

}  // namespace

CommandResult RunCommand(const std::vector<std::string>& arguments, const CommandOptions& options) {
  int out[2];
  int err[2];
  if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) throw std::runtime_error("cannot make pipes");
  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("cannot start " + arguments.front());
  if (child == 0) StartChild(arguments, options, out[1], err[1]);
  ::close(out[1]);
  ::close(err[1]);
  // The parent's write ends must be closed by now, or the reads would never meet end of file.
  CommandResult result;
  ReadBoth(out[0], err[0], result);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  // A program killed by signal 9 gives 137.
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return result;
}

}  // namespace kesp::test
