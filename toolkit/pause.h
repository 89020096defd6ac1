#pragma once
// The two pause prompts of the error handlers: a marker word in invisible
// colours at the cursor, then a wait for Return (PAUSER) or Return or Esc
// (PAUESC); a click is Return and a right click Esc (WaitAnyKey).
#include "base/console_colours.h"
#include "screen/text_screen.h"

namespace kesp {

// Which of the two keys ended PAUESC.
enum class PauescResult { EscPressed, ReturnPressed };

void PAUSER(TextScreen& screen, const ConsoleColours& colours);

// Keys typed before the call count.
PauescResult PAUESC(TextScreen& screen, const ConsoleColours& colours);

// The shell's copy: writes " Pauesc" and empties the type-ahead queue before reading.
PauescResult ShellPAUESC(TextScreen& screen, const ConsoleColours& colours);

}  // namespace kesp
