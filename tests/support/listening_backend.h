#pragma once
// A headless back end that keeps what the console told a screen reader: one
// text for each key wait, empty where nothing was told before it.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "screen/headless_backend.h"

namespace kesp::test {

class ListeningBackend : public HeadlessBackend {
 public:
  using HeadlessBackend::HeadlessBackend;

  void Announce(std::string_view text) override { told_ = text; }
  bool WaitForInput(const Console& console, std::deque<Input>& queue, std::optional<KeyDeadline> deadline) override {
    heard_.push_back(std::exchange(told_, {}));
    return HeadlessBackend::WaitForInput(console, queue, deadline);
  }

  // What was told before each key wait, in order.
  const std::vector<std::string>& Heard() const { return heard_; }

 private:
  std::string told_;
  std::vector<std::string> heard_;
};

}  // namespace kesp::test
