#pragma once
// What presents the console to a user: a real terminal, or a script in tests.
#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "screen/input.h"

namespace kesp {

class Console;

// When a wait for keys gives up.
using KeyDeadline = std::chrono::steady_clock::time_point;

// The time-out of a poll-like wait, in whole milliseconds (-1 for none):
// the sooner of `timeout` and the time left until `deadline` (rounded up,
// never below 0).
int WaitMilliseconds(int timeout, std::optional<KeyDeadline> deadline);

class TerminalBackend {
 public:
  virtual ~TerminalBackend() = default;

  // Whether the display shows no colours (set once, when the back end starts).
  virtual bool Monochrome() const = 0;

  // Brings the terminal up to date with the console's cells, cursor and border.
  virtual void Present(const Console& console) = 0;

  // Blocks until at least one key or pointer event has arrived and appends
  // it to the queue, or until `deadline` has passed; false when it passed
  // first. A display that can be touched ends the wait too when the person
  // at it touches the screen, with nothing to append: they are there.
  virtual bool WaitForInput(const Console& console, std::deque<Input>& queue, std::optional<KeyDeadline> deadline) = 0;

  // Appends the keys and pointer events that have already arrived, without waiting.
  virtual void TakeArrivedInput(std::deque<Input>& queue) = 0;

  virtual void Bell() = 0;

  // Tells a user who cannot see the cells what the last key led to (the
  // entry a menu's highlight moved to, the title of a window or screen it
  // opened), just before the frame that shows it. The text is in code page
  // 437. A display that only shows the cells has nothing to tell.
  virtual void Announce(std::string_view /*text*/) {}
};

// A display made ready for a run, or, where there is none, why not (one line).
struct OpenedDisplay {
  std::unique_ptr<TerminalBackend> display;
  std::string whyNot;
};

// The display went away under a running program (a terminal's hang-up, end
// of input, a write that fails): the run ends quietly.
struct DisplayGone : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace kesp
