#pragma once
// Debian's CUPS scheduler, started by a test for itself: its configuration,
// spool, state, cache and logs in a folder of its own, listening on a free
// port of 127.0.0.1 alone, never the system's scheduler or its port.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/spooler/background_process.h"
#include "tests/spooler/loopback.h"
#include "tests/support/command.h"

namespace kesp::test {

class PrintSpooler {
 public:
  // Starts the scheduler and waits until its port answers; throws, with its
  // log, when it ends first.
  PrintSpooler();
  ~PrintSpooler();

  // The server as lp's -h takes it: "127.0.0.1:PORT".
  std::string Server() const;
  // Runs a CUPS command (lp, lpadmin, cupsreject, lpstat, ...) against this
  // scheduler: `-h` and the server go after the program's name.
  CommandResult Run(std::vector<std::string> command) const;

  // How many jobs of `queue` the scheduler has completed: each has reached
  // its printer, which has said that it printed it.
  std::size_t CompletedJobs(const std::string& queue) const;

  // Ends the scheduler, and starts it again on the same port with the same
  // queues.
  void Stop();
  void Start();

  // What the scheduler has written in its error log.
  std::string Log() const;

 private:
  OpenFolder folder_;
  int port_;
  std::unique_ptr<BackgroundProcess> cupsd_;
};

// Whether a command ended with status 0; a failure shows what it wrote.
testing::AssertionResult Succeeded(const CommandResult& result);

// Why no scheduler can be started on this machine at all (CUPS is not
// installed), or nothing.
std::string WhyNoSpooler();

}  // namespace kesp::test
