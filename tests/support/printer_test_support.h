#pragma once
// What the printer tests share: failures as error numbers, stand-in
// commands, and a headless console that lets a test act at each key wait.
#include <sys/wait.h>

#include <cerrno>
#include <functional>
#include <string>

#include "base/run_time_error.h"
#include "screen/headless_backend.h"

namespace kesp::test {

// The error number that `operation` fails with, 0 when it succeeds.
template <typename Operation>
int FailureOf(Operation operation) {
  try {
    operation();
  } catch (const RunTimeError& error) {
    return error.number;
  }
  return 0;
}

// Whether this process has no child left, running or unreaped.
inline bool NoChildLeft() { return ::waitpid(-1, nullptr, WNOHANG) < 0 && errno == ECHILD; }

// Whether this process has a child that is still running; none is reaped.
inline bool AChildRuns() {
  siginfo_t info{};
  return ::waitid(P_ALL, 0, &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == 0;
}

// Writes an executable shell script of `body` into the current directory.
void WriteScript(const std::string& name, const std::string& body);

// The headless back end, calling `onWait` with the screen each time a
// program waits for a key, before the script's next key is taken.
class WatchedBackend : public HeadlessBackend {
 public:
  std::function<void(const Console&)> onWait;

  void WaitForKeys(const Console& console, std::deque<Key>& queue) override {
    if (onWait) onWait(console);
    HeadlessBackend::WaitForKeys(console, queue);
  }
};

}  // namespace kesp::test
