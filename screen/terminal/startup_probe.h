#pragma once
// The questions put to the terminal at start-up: whether it supports
// synchronized output (DECRQM for mode 2026) and the progressive keyboard
// protocol (CSI ? u), followed by a request for its primary device
// attributes (DA1). Every terminal answers the last, so its answer ends the
// probe even where the others go unanswered. Nothing waits for the answers
// but a start-up that asked for a larger size: they are taken whenever they
// come, and what they turn on applies from then.
#include <string>
#include <string_view>

namespace kesp {

inline constexpr std::string_view kProbeQuery = "\x1b[?2026$p\x1b[?u\x1b[c";

struct ProbeReplies {
  bool finished = false;            // the device attributes have come
  bool synchronizedOutput = false;  // mode 2026 is known, set or not
  bool keyboardProtocol = false;    // the keyboard protocol's flags have come (CSI ? flags u)
};

// Takes the answers to the probe out of `bytes`, what has been read from the
// terminal so far; the rest (keys typed meanwhile, the beginning of an answer
// still to come) stays.
ProbeReplies TakeProbeReplies(std::string& bytes);

}  // namespace kesp
