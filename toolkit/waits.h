#pragma once
// The toolkit's waits for the person at the screen, and what a click or the
// wheel means at each kind of wait, the same in every edition. A button acts
// on its release over the cell of its press, a press alone never; what a
// click does is what the keys it stands for would do.
#include <span>

#include "screen/console.h"
#include "screen/text_at.h"

namespace kesp {

// The wait of a prompt that takes any key, or Return, or Esc (a canned
// screen, "Press any key", a help window, a pause prompt): a left click
// anywhere is Return and a right click Esc; the middle button and the wheel
// do nothing.
Key WaitAnyKey(Console& console);

// Where a bar menu stands: entry n on row top + n, in the `width` columns
// from left + 1, for the entries 1 to last; and the labels of hot keys on
// the screen beside it, each the hot key of its first letter.
struct MenuPlace {
  int top, left, width, last;
  std::span<const TextAt> hotKeyLabels;
};

// What a bar menu's user asks for: a key, or a click on an entry, which
// moves the highlight there and chooses it as Return would.
struct MenuRequest {
  Key key;
  int entry = 0;  // the entry clicked on; 0 for a key
};

// The wait of a bar menu: a left click on an entry is that entry and
// Return, on a hot key's label that hot key, and elsewhere nothing; a right
// click is Esc; the wheel is Up and Down.
MenuRequest WaitMenuRequest(Console& console, const MenuPlace& place);

}  // namespace kesp
