#pragma once
// The bytes a line device receives: each line ended by CR LF, and a form
// feed as a line of its own.
#include <string>
#include <string_view>

namespace kesp {

inline constexpr std::string_view kFormFeedLine = "\f\r\n";

inline std::string LineBytes(std::string_view text) {
  std::string bytes(text);
  bytes += "\r\n";
  return bytes;
}

}  // namespace kesp
