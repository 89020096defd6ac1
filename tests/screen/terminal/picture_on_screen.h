#pragma once
// Whether a terminal that has read the frame writer's frames shows the
// picture they were made of, as the terminal's capabilities can show it: the
// attributes it has (a blank's bold, and its blinking unless it is reversed,
// only where it is underlined or under the cursor shown), colours where it
// can set and reset them, each character as UTF-8 or from the line-drawing
// set (ASCII where the set lacks it), and the cursor where the picture has it.
#include <string>

#include "screen/terminal/frame_writer.h"
#include "screen/terminal/picture.h"
#include "screen/terminal/terminfo.h"
#include "tests/screen/terminal/vt_screen.h"

namespace kesp::test {

// The first difference between `screen` and `picture`, described; empty
// where the screen shows the picture. A scroll or a sequence the screen
// does not know is a difference too.
std::string DifferenceFromPicture(const VtScreen& screen, const Picture& picture, const TerminalCapabilities& caps,
                                  Glyphs glyphs);

}  // namespace kesp::test
