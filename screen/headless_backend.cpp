/*
 * Plays back script_, which the script calls fill at the back and WaitForInput empties from the
 * front.
 */
#include "screen/headless_backend.h"

namespace kesp {

void HeadlessBackend::ScriptText(std::string_view text) {
  for (const char c : text) script_.push_back(Key::Char(static_cast<std::uint8_t>(c)));
}

void HeadlessBackend::ScriptClick(int row, int column, PointerButton button) {
  script_.push_back(PointerEvent{PointerAction::Press, button, row, column});
  script_.push_back(PointerEvent{PointerAction::Release, button, row, column});
}

bool HeadlessBackend::WaitForInput(const Console&, std::deque<Input>& queue, std::optional<KeyDeadline> deadline) {
  for (;;) {
    if (script_.empty()) throw ScriptEnded();
    const std::optional<Input> next = script_.front();
    script_.pop_front();
    if (next) {
      queue.push_back(*next);
      return true;
    }
    // The pause is already popped, so without a deadline two pauses and a key are all used up in
    // one wait.
    if (deadline) return false;
  }
}

}  // namespace kesp
