#pragma once
// The question put to the terminal at start-up: whether it supports
// synchronized output (DECRQM for mode 2026), followed by a request for its
// primary device attributes (DA1). Every terminal answers the second, so its
// answer ends the probe even where the first goes unanswered. Nothing waits
// for the answers but a start-up that asked for a larger size: they are
// taken whenever they come, and what they turn on applies from then.
#include <string>
#include <string_view>

namespace kesp {

inline constexpr std::string_view kProbeQuery = "\x1b[?2026$p\x1b[c";

struct ProbeReplies {
  bool finished = false;            // the device attributes have come
  bool synchronizedOutput = false;  // mode 2026 is known, set or not
};

// Takes the answers to the probe out of `bytes`, what has been read from the
// terminal so far; the rest (keys typed meanwhile, the beginning of an answer
// still to come) stays.
ProbeReplies TakeProbeReplies(std::string& bytes);

}  // namespace kesp
