#pragma once
// A number's decimal digits made in place, without allocating, so that a
// signal handler may write them.
#include <cstddef>
#include <string_view>

namespace kesp {

class DecimalText {
 public:
  explicit DecimalText(std::size_t number) noexcept {
    do {
      digits_[--start_] = static_cast<char>('0' + number % 10);
      number /= 10;
    } while (number > 0);
  }
  std::string_view View() const noexcept { return {digits_ + start_, sizeof digits_ - start_}; }

 private:
  char digits_[20] = {};  // enough for the largest 64-bit number
  std::size_t start_ = sizeof digits_;
};

}  // namespace kesp
