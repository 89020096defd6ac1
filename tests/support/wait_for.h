#pragma once
// Waiting for a condition rather than for a time: the condition is polled
// until it holds or the limit has passed.
#include <chrono>
#include <thread>

namespace kesp::test {

// Whether `holds()` came true within `limit`.
template <class Condition>
bool WaitFor(Condition holds, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!holds()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

}  // namespace kesp::test
