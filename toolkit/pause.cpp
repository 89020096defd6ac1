/*
 * Prints a marker word with foreground and background alike, blocks until an accepted key arrives,
 * then sets the normal colours again. PAUESC and ShellPAUESC share one loop and differ in marker
 * and flushing, while PAUSER has its own loop that takes Return alone.
 */
#include "toolkit/pause.h"

#include <string_view>

namespace kesp {
namespace {

PauescResult WaitReturnOrEsc(TextScreen& screen, const ConsoleColours& colours, std::string_view marker,
                             bool flushFirst) {
  Console& console = screen.console();
  PauescResult result;
  const int bg = RoundWhole(colours.Background);
  console.SetColours(bg, bg);
  console.Print(marker);
  if (flushFirst) screen.FlushKeyboard();
  // Other keys are read and dropped, so one of the two flags is set on leaving.
  for (;;) {
    const Key key = console.WaitKey();
    if (key.IsChar(keys::kEsc)) {
      result.escPressed = true;
      break;
    }
    if (key.IsChar(keys::kEnter)) {
      result.returnPressed = true;
      break;
    }
  }
  SetNormalColours(console, colours);
  return result;
}
}  // namespace

void PAUSER(TextScreen& screen, const ConsoleColours& colours) {
  Console& console = screen.console();
  // Backgrounds above 8 drop by 8, so 9 becomes 1, while 8 stays 8.
  const double x = colours.Background > 8 ? colours.Background - 8 : colours.Background;
  console.SetColours(RoundWhole(x), RoundWhole(x));
  console.Print("Pause");
  screen.FlushKeyboard();
  while (!console.WaitKey().IsChar(keys::kEnter)) {
  }
  SetNormalColours(console, colours);
}

PauescResult PAUESC(TextScreen& screen, const ConsoleColours& colours) {
  return WaitReturnOrEsc(screen, colours, "Pauesc", false);
}

PauescResult ShellPAUESC(TextScreen& screen, const ConsoleColours& colours) {
  return WaitReturnOrEsc(screen, colours, " Pauesc", true);
}

}  // namespace kesp
