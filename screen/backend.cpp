/*
 * Turns a fixed point in time into the relative time-out that a wait takes.
 */
#include "screen/backend.h"

#include <algorithm>

namespace kesp {

int WaitMilliseconds(int timeout, std::optional<KeyDeadline> deadline) {
  if (!deadline) return timeout;
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - std::chrono::steady_clock::now());
  // Clamping before the cast keeps a far deadline within int and makes a past one 0.
  const int untilDeadline = static_cast<int>(std::clamp<std::chrono::milliseconds::rep>(left.count(), 0, 1 << 30));
  return timeout < 0 ? untilDeadline : std::min(timeout, untilDeadline);
}

}  // namespace kesp
