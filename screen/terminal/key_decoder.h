#pragma once
// Turns the bytes a terminal sends into PC key values and pointer events. It
// is a pure function of the bytes and of whether the short wait after an Esc
// has passed, so that split sequences and Esc against Alt+letter are decided
// the same way in a test as at a keyboard.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "screen/input.h"

namespace kesp {

// A key string of the terminal in use (from its terminfo entry) and its key.
struct KeyString {
  std::string bytes;
  Key key;
};
using KeyTable = std::vector<KeyString>;

struct DecodedInput {
  std::vector<Input> input;
  std::size_t consumed = 0;  // the bytes used up; the rest begins an unfinished key
};

// Decodes the keys and pointer events in `pending`. An unfinished escape
// sequence, a lone Esc or part of a UTF-8 character at the end is left
// unconsumed until `escWaitOver`; then everything is consumed: a lone Esc is
// the Esc key and an unfinished sequence is dropped. Entries of `extra` that
// begin with Esc are tried before the built-in forms. Modified cursor and
// function keys give the PC's extended codes for them. The progressive
// keyboard protocol's forms (Esc [ number ; modifiers u, a lone Esc among
// them as Esc [ 2 7 u) give the same keys as the other terminals' forms,
// complete as they arrive. The mouse's SGR reports, Esc [ < button ; column
// ; row and M (a press or a step of the wheel) or m (a release), are pointer
// events on the terminal's cell: the modifier bits of the button number
// (Shift 4, Alt 8, Ctrl 16) are passed over, and motion, the buttons beyond
// the third and the wheel's sideways steps are dropped, as are reports
// without three numbers or on a row or column 0. Unknown sequences, the
// terminal's other reports (Esc [ ? ...) and characters without a code page
// 437 glyph are consumed and dropped.
DecodedInput DecodeInput(std::string_view pending, bool escWaitOver, const KeyTable& extra = {});

}  // namespace kesp
