#pragma once
// What the printer tests share: failures as error numbers, stand-in
// commands, and a headless console that lets a test act at each key wait.
#include <sys/wait.h>

#include <cerrno>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

#include "base/printer.h"
#include "base/request_codes.h"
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

// The failure that printing `job` from `from` meets, or nothing when the
// destination takes the whole job.
inline std::optional<PrinterFailure> FailureIn(Printer& printer, const PrintJob& job, JobPosition from = kJobStart) {
  try {
    printer.Print(job, from);
  } catch (const PrinterFailure& failure) {
    return failure;
  }
  return std::nullopt;
}

// Whether this process has no child left, running or unreaped.
inline bool NoChildLeft() { return ::waitpid(-1, nullptr, WNOHANG) < 0 && errno == ECHILD; }

// Whether this process has a child that is still running; none is reaped.
inline bool AChildRuns() {
  siginfo_t info{};
  return ::waitid(P_ALL, 0, &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == 0;
}

inline const std::string kTimeoutMessage = "Device Timeout, System Will Retry, Press <RETURN> When Ready";
inline const std::string kFaultMessage = "Device Fault - Check Your Printer, Press <RETURN> When Ready";

// The printer message that the error handler shows on row 23, or nothing.
std::string HandlerMessage(const Console& console);

// KESPDMO1 with the request of a report, the shell a stand-in: a key on the
// notice, a key in the explanation window prints the report, then `keys`
// for what follows, `onWait` seeing the screen at each wait. True when the
// run reached the shell's stand-in, false when the keys ran out first.
bool PrintReport(Printer& printer, const Request& report, const std::function<void(const Console&)>& onWait,
                 std::initializer_list<Key> keys = {});

// The bytes of a report as a file printer receives them.
std::string ReportBytes(const Request& report);

// Writes an executable shell script of `body` into the current directory.
void WriteScript(const std::string& name, const std::string& body);

// The headless back end, calling `onWait` with the screen each time a
// program waits for a key, before the script's next key is taken.
class WatchedBackend : public HeadlessBackend {
 public:
  std::function<void(const Console&)> onWait;

  bool WaitForInput(const Console& console, std::deque<Input>& queue, std::optional<KeyDeadline> deadline) override {
    if (onWait) onWait(console);
    return HeadlessBackend::WaitForInput(console, queue, deadline);
  }
};

}  // namespace kesp::test
