#pragma once
// The PC's sixteen colours set as the terminal's palette for the run, and how
// the terminal's own colours are given back: by its palette stack where it
// keeps one, else by the colours it answered at the start, else by its reset.
#include <array>
#include <optional>
#include <string>

#include "screen/terminal/startup_probe.h"

namespace kesp {

// How a terminal takes a colour of its palette: OSC 4 ; n ; rgb:rr/gg/bb, or
// the Linux console's ESC ] P n rrggbb.
enum class PaletteForm { kOsc4, kLinuxConsole };

// The palette's change for the run: the bytes that set the PC's colours and
// the bytes that give the terminal's back.
struct PaletteChange {
  std::string set;
  std::string undo;
};

// By the terminal's stack: pushed, set, popped (OSC 4 only).
PaletteChange PaletteChangeByStack();
// Given back as `answered`, the colours each of the sixteen had (OSC 4 only).
PaletteChange PaletteChangeByAnswers(const std::array<std::optional<AnsweredColour>, 16>& answered);
// Reset to the terminal's defaults: OSC 104, or the Linux console's ESC ] R.
PaletteChange PaletteChangeByReset(PaletteForm form);

}  // namespace kesp
