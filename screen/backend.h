#pragma once
// What presents the console to a user: a real terminal, or a script in tests.
#include <deque>
#include <string_view>

#include "screen/key.h"

namespace kesp {

class Console;

class TerminalBackend {
 public:
  virtual ~TerminalBackend() = default;

  // Whether the display shows no colours (set once, when the back end starts).
  virtual bool Monochrome() const = 0;

  // Brings the terminal up to date with the console's cells, cursor and border.
  virtual void Present(const Console& console) = 0;

  // Blocks until at least one key has arrived and appends it to the queue.
  virtual void WaitForKeys(const Console& console, std::deque<Key>& queue) = 0;

  // Appends the keys that have already arrived, without waiting.
  virtual void TakeArrivedKeys(std::deque<Key>& queue) = 0;

  virtual void Bell() = 0;

  // Tells a user who cannot see the cells what the last key led to (the
  // entry a menu's highlight moved to, the title of a window or screen it
  // opened), just before the frame that shows it. The text is in code page
  // 437. A display that only shows the cells has nothing to tell.
  virtual void Announce(std::string_view /*text*/) {}
};

}  // namespace kesp
