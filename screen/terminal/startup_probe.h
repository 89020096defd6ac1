#pragma once
// The questions put to the terminal at start-up, and its answers. Asked: its
// name and version (XTVERSION), its secondary device attributes, its sixteen
// colours (OSC 4, where its terminfo entry sets colours that way), whether it
// keeps a stack of palettes (XTREPORTCOLORS), whether it has SGR mouse
// reports (DECRQM 1006), synchronized output (DECRQM 2026) and the progressive
// keyboard protocol (CSI ? u), and last its primary device attributes (DA1).
// Every terminal answers the last, so its answer ends the probe even where
// the others go unanswered, and terminals answer in order. Nothing waits for
// the answers but a start-up that asked for a larger size: they are taken
// whenever they come, and what they turn on applies from then.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "screen/pc_colours.h"

namespace kesp {

// The questions; the palette's only where `askPalette`. `repeatTrial`, where
// not empty, writes a character and a repeat of it at the top left corner,
// where the first frame writes anyway: the cursor's place after it, asked
// next, tells whether the terminal repeats.
std::string ProbeQuery(bool askPalette, std::string_view repeatTrial);

// Where the cursor stands after a repeat trial that the terminal honoured
// (1-based): the character and its one repeat written from the first column.
inline constexpr int kColumnAfterRepeat = 3;

// The secondary device attributes: the terminal's kind and version, as it numbers them.
struct SecondaryAttributes {
  int kind = 0;
  int version = 0;
};

// A colour as the terminal answered it: the text after "4;n;" ("rgb:ffff/0000/0000"),
// which gives it back exactly, and its 8-bit channels.
struct AnsweredColour {
  std::string spec;
  Rgb rgb;
};

struct ProbeReplies {
  bool finished = false;            // the primary device attributes have come
  std::string primary;              // their parameters ("?62;22", "?6")
  bool synchronizedOutput = false;  // mode 2026 is known, set or not
  bool keyboardProtocol = false;    // the keyboard protocol's flags have come (CSI ? flags u)
  bool paletteStack = false;        // XTREPORTCOLORS was answered
  std::optional<bool> sgrMouse;     // mode 1006 is known (set or not), or not there
  std::string version;              // XTVERSION's text ("XTerm(379)", "tmux 3.3a")
  std::optional<SecondaryAttributes> secondary;
  std::array<std::optional<AnsweredColour>, 16> palette;
  std::optional<int> cursorColumn;  // where the repeat trial left the cursor (1-based)
};

// Takes the answers to the probe out of `bytes`, what has been read from the
// terminal so far, into `replies`; the rest (keys typed meanwhile, the
// beginning of an answer still to come) stays. Returns where in `bytes` an
// answer still to come begins, or npos: bytes from there are no keys yet.
std::size_t TakeProbeReplies(std::string& bytes, ProbeReplies& replies);

}  // namespace kesp
