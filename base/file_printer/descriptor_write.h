#pragma once
// Writing to a non-blocking descriptor that may be slow to take output (a
// device, a FIFO, a command's pipe). A pipe whose reader has gone reports
// EPIPE instead of a SIGPIPE that would end the program.
#include <chrono>
#include <cstddef>
#include <functional>
#include <string_view>

namespace kesp {

struct WriteOutcome {
  std::size_t written = 0;  // the bytes taken, from the start
  int error = 0;            // the errno of a write that failed
  bool timedOut = false;    // nothing more was taken within the time-out
  bool stopped = false;     // `stop` ended the wait
};

// Writes `bytes` to `fd`, waiting up to `timeout` whenever it takes nothing.
// `stop`, when given, is asked between short waits; true ends the write.
WriteOutcome WriteWithin(int fd, std::string_view bytes, std::chrono::milliseconds timeout,
                         const std::function<bool()>& stop = {});

}  // namespace kesp
