#pragma once
// The keyboard side of the terminal: the raw bytes of standard input, kept
// until they make whole keys or pointer events.
#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "screen/terminal/key_decoder.h"
#include "screen/terminal/startup_probe.h"

namespace kesp {

// The wait after an Esc that ESCDELAY names in milliseconds, as ncurses
// reads it; 25 ms when it is unset or not a number.
std::chrono::milliseconds EscWait(const char* escdelay);

class KeyReader {
 public:
  KeyReader(int fd, KeyTable terminalKeys, std::chrono::milliseconds escWait)
      : fd_(fd), terminalKeys_(std::move(terminalKeys)), escWait_(escWait) {}

  int Fd() const { return fd_; }

  // Reads the bytes that have arrived (the descriptor is readable); throws
  // TerminalGone at the end of input or on a read error.
  void Read();

  // The keys and pointer events the bytes so far make; an unfinished one
  // waits for more bytes, or for the Esc wait to pass.
  std::vector<Input> Take();

  // Takes the answers to the start-up probe out of the bytes read so far,
  // into `replies`. An answer that has begun to come is no keys: its bytes
  // wait for the rest of it however slowly it comes, up to kAnswerPatience,
  // after which they are taken as keys after all.
  void TakeProbeReplies(ProbeReplies& replies);

  // How long a poll may sleep: -1 when no bytes wait, else the milliseconds
  // until the Esc wait (or the patience with an unfinished answer) is over.
  int PollTimeout() const;

  static constexpr std::chrono::milliseconds kAnswerPatience{1000};

 private:
  using Clock = std::chrono::steady_clock;

  int fd_;
  KeyTable terminalKeys_;
  std::chrono::milliseconds escWait_;
  std::string pending_;
  std::size_t answerFrom_ = std::string::npos;  // where in pending_ an unfinished answer begins
  Clock::time_point lastArrival_{};
};

}  // namespace kesp
