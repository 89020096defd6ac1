/*
 * Plays a key script back, handing over at most one key per wait.
 */
#include "screen/headless_backend.h"

namespace kesp {

void HeadlessBackend::ScriptText(std::string_view text) {
  for (const char c : text) script_.push_back(Key::Char(static_cast<std::uint8_t>(c)));
}

bool HeadlessBackend::WaitForKeys(const Console&, std::deque<Key>& queue, std::optional<KeyDeadline> deadline) {
  for (;;) {
    // An exhausted script throws even when the wait has a deadline.
    if (script_.empty()) throw ScriptEnded();
    const std::optional<Key> next = script_.front();
    script_.pop_front();
    if (next) {
      queue.push_back(*next);
      return true;
    }
    // Without a deadline the pause is used up and the loop goes on to the next entry.
    if (deadline) return false;
  }
}

}  // namespace kesp
