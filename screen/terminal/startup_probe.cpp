#include "screen/terminal/startup_probe.h"

namespace kesp {

ProbeReplies TakeProbeReplies(std::string& bytes) {
  ProbeReplies replies;
  std::size_t at = 0;
  while ((at = bytes.find("\x1b[?", at)) != std::string::npos) {
    // Esc [ ? parameters, intermediate bytes, a final byte.
    std::size_t end = at + 3;
    while (end < bytes.size() && bytes[end] >= 0x20 && bytes[end] <= 0x3F) ++end;
    if (end == bytes.size()) break;  // the rest is still to come
    const std::string_view body = std::string_view(bytes).substr(at + 3, end - at - 3);
    const char final = bytes[end];
    if (final == 'c') {
      replies.finished = true;
    } else if (final == 'y' && body.starts_with("2026;") && body.ends_with("$")) {
      const char mode = body.size() == 7 ? body[5] : '0';  // 1 set, 2 reset, 3 always set, 0 or 4 not there
      replies.synchronizedOutput = mode == '1' || mode == '2' || mode == '3';
    } else if (final == 'u' && body.find_first_not_of("0123456789") == std::string_view::npos) {
      replies.keyboardProtocol = true;
    } else {
      at = end;
      continue;
    }
    bytes.erase(at, end + 1 - at);
  }
  return replies;
}

}  // namespace kesp
