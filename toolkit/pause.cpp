/*
 * Writes a marker word with equal foreground and background, waits until an accepted key arrives,
 * then restores the normal colours. PAUESC and ShellPAUESC share one loop and differ in marker and
 * flushing; PAUSER has its own.
 */
#include "toolkit/pause.h"

#include <optional>
#include <string_view>

#include "toolkit/waits.h"

namespace kesp {
namespace {

PauescResult WaitReturnOrEsc(TextScreen& screen, const ConsoleColours& colours, std::string_view marker,
                             bool flushFirst) {
  Console& console = screen.console();
  console.SetColours(colours.Background, colours.Background);
  console.Print(marker);
  if (flushFirst) screen.FlushKeyboard();
  std::optional<PauescResult> result;
  // Other keys leave the result empty, so the loop reads on.
  while (!result) {
    const Key key = WaitAnyKey(console);
    if (key.IsChar(keys::kEsc)) result = PauescResult::EscPressed;
    if (key.IsChar(keys::kEnter)) result = PauescResult::ReturnPressed;
  }
  SetNormalColours(console, colours);
  return *result;
}
}  // namespace

void PAUSER(TextScreen& screen, const ConsoleColours& colours) {
  Console& console = screen.console();
  // Backgrounds above 8 drop by 8, so 12 becomes 4, while 8 stays as it is.
  const int x = colours.Background > 8 ? colours.Background - 8 : colours.Background;
  console.SetColours(x, x);
  console.Print("Pause");
  screen.FlushKeyboard();
  // Esc is ignored here, unlike in PAUESC.
  while (!WaitAnyKey(console).IsChar(keys::kEnter)) {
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
