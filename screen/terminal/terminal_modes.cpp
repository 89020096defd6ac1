/*
 * Keeps the modes set on the terminal in a list and mirrors their undo bytes into the reset
 * sequence that the signal handlers write. While a stop has the modes undone, changes are only
 * recorded in the list, and PutBackAfterStop later publishes and sends them together. UndoAll
 * empties both.
 */
#include "screen/terminal/terminal_modes.h"

#include <algorithm>

#include "screen/terminal/terminal_gone.h"
#include "screen/terminal/terminal_signals.h"
#include "screen/terminal/terminal_write.h"

namespace kesp {

// Every change below happens with the handled signals held back, so that a
// signal's reset sequence always undoes exactly what the terminal has.

void TerminalModes::Set(TerminalMode mode, std::string set, std::string undo, std::string_view then) {
  const terminal_signals::HandledSignalsBlocked blocked;
  settings_.push_back({mode, std::move(set), std::move(undo)});
  std::string bytes;
  if (!terminal_signals::UndoneByStop()) {
    // Published before the write, so that a write failing partway still leaves the undo in place.
    PublishReset();
    bytes = settings_.back().set;
  }
  bytes += then;
  if (!WriteToTerminal(outFd_, bytes)) throw TerminalGone();
}

void TerminalModes::Change(TerminalMode mode, std::string set, std::string undo) {
  const terminal_signals::HandledSignalsBlocked blocked;
  const auto setting = std::find_if(settings_.begin(), settings_.end(), [mode](const Setting& s) { return s.mode == mode; });
  if (setting == settings_.end()) return;
  setting->set = std::move(set);
  setting->undo = std::move(undo);
  // After a stop the reset stays empty: an ending signal must not undo modes that are already off.
  if (!terminal_signals::UndoneByStop()) PublishReset();
}

bool TerminalModes::PutBackAfterStop() {
  const terminal_signals::HandledSignalsBlocked blocked;
  if (!terminal_signals::TakeUndoneByStop()) return false;
  PublishReset();
  std::string bytes;
  for (const Setting& setting : settings_) bytes += setting.set;
  if (!WriteToTerminal(outFd_, bytes)) throw TerminalGone();
  return true;
}

void TerminalModes::UndoAll() noexcept {
  const terminal_signals::HandledSignalsBlocked blocked;
  // A stop has written the undo bytes already, so they are not sent twice.
  if (!terminal_signals::TakeUndoneByStop()) {
    std::string bytes;
    for (auto setting = settings_.rbegin(); setting != settings_.rend(); ++setting) bytes += setting->undo;
    WriteToTerminal(outFd_, bytes);
  }
  settings_.clear();
  PublishReset();
}

void TerminalModes::PublishReset() const {
  std::string bytes;
  // With the screen set before the mouse, the mouse's undo comes first.
  for (auto setting = settings_.rbegin(); setting != settings_.rend(); ++setting) bytes += setting->undo;
  terminal_signals::SetResetSequence(bytes);
}

}  // namespace kesp
