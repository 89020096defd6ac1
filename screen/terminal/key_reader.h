#pragma once
// The keyboard side of the terminal: the raw bytes of standard input, kept
// until they make whole keys.
#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "screen/terminal/key_decoder.h"

namespace kesp {

class KeyReader {
 public:
  KeyReader(int fd, KeyTable terminalKeys) : fd_(fd), terminalKeys_(std::move(terminalKeys)) {}

  int Fd() const { return fd_; }

  // Reads the bytes that have arrived (the descriptor is readable); throws
  // TerminalGone at the end of input or on a read error.
  void Read();

  // The keys the bytes so far make; an unfinished one waits for more bytes,
  // or for the short Esc wait to pass.
  std::vector<Key> Take();

  // How long a poll may sleep: -1 when no bytes wait, else the milliseconds
  // until the Esc wait is over.
  int PollTimeout() const;

 private:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::milliseconds kEscWait{25};

  int fd_;
  KeyTable terminalKeys_;
  std::string pending_;
  Clock::time_point lastArrival_{};
};

}  // namespace kesp
