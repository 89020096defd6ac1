#include "screen/terminal/key_reader.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>

#include "screen/terminal/terminal_gone.h"

namespace kesp {

std::chrono::milliseconds EscWait(const char* escdelay) {
  constexpr std::chrono::milliseconds kDefault{25};
  if (escdelay == nullptr || *escdelay == '\0') return kDefault;
  const char* end = escdelay + std::strlen(escdelay);
  int milliseconds = 0;
  const auto [stop, error] = std::from_chars(escdelay, end, milliseconds);
  if (error != std::errc() || stop != end || milliseconds < 0) return kDefault;
  return std::chrono::milliseconds(milliseconds);
}

void KeyReader::Read() {
  char buffer[4096];
  const ssize_t got = read(fd_, buffer, sizeof buffer);
  if (got > 0) {
    pending_.append(buffer, static_cast<std::size_t>(got));
    lastArrival_ = Clock::now();
    return;
  }
  if (got < 0 && (errno == EINTR || errno == EAGAIN)) return;
  throw TerminalGone();  // end of input, or the terminal hung up (EIO)
}

std::vector<Input> KeyReader::Take() {
  const bool waitOver = Clock::now() - lastArrival_ >= escWait_;
  DecodedInput decoded = DecodeInput(pending_, waitOver, terminalKeys_);
  pending_.erase(0, decoded.consumed);
  return std::move(decoded.input);
}

int KeyReader::PollTimeout() const {
  if (pending_.empty()) return -1;
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(lastArrival_ + escWait_ - Clock::now());
  return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

}  // namespace kesp
