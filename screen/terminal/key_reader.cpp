/*
 * Gathers the terminal's bytes in one buffer and hands them out as decoded input. Read appends
 * bytes and stamps their arrival, TakeProbeReplies marks where an unfinished reply begins, and
 * Take decodes up to that mark. PollTimeout tells how long until Take can settle what is left.
 */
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
  // The whole string must be a number: "50" gives 50 ms, "50ms" stops short of the end and gives
  // the default.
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

void KeyReader::TakeProbeReplies(ProbeReplies& replies) {
  const std::size_t unfinished = kesp::TakeProbeReplies(pending_, replies);
  answerFrom_ = replies.finished ? std::string::npos : unfinished;
}

std::vector<Input> KeyReader::Take() {
  const auto waited = Clock::now() - lastArrival_;
  if (waited >= kAnswerPatience) answerFrom_ = std::string::npos;
  const std::string_view bytes = std::string_view(pending_).substr(0, answerFrom_);
  DecodedInput decoded = DecodeInput(bytes, waited >= escWait_, terminalKeys_);
  pending_.erase(0, decoded.consumed);
  // The erase moved the remaining bytes forward, so the mark moves equally.
  if (answerFrom_ != std::string::npos) answerFrom_ -= decoded.consumed;
  return std::move(decoded.input);
}

int KeyReader::PollTimeout() const {
  if (pending_.empty()) return -1;
  const auto wait = answerFrom_ == 0 ? kAnswerPatience : escWait_;
  // Rounded up: with 0.4 ms left, a timeout of 0 would end before Take counts the wait as over.
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(lastArrival_ + wait - Clock::now());
  return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

}  // namespace kesp
