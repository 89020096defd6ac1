#include "screen/headless_backend.h"

namespace kesp {

void HeadlessBackend::ScriptText(std::string_view text) {
  for (const char c : text) script_.push_back(Key::Char(static_cast<std::uint8_t>(c)));
}

void HeadlessBackend::WaitForKeys(const Console&, std::deque<Key>& queue) {
  if (script_.empty()) throw ScriptEnded();
  queue.push_back(script_.front());
  script_.pop_front();
}

}  // namespace kesp
