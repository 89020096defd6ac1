#pragma once
// The three colour numbers every module of a program reads: the normal text
// colours and the border, as the control record gave them.
#include "screen/console.h"

namespace kesp {

struct ConsoleColours {
  double Foreground = 0;
  double Background = 0;
  double Border = 0;
};

// Foreground on Background; the border stays as it is.
inline void SetNormalColours(Console& console, const ConsoleColours& colours) {
  console.SetColours(RoundWhole(colours.Foreground), RoundWhole(colours.Background));
}

// Foreground on Background with Border.
inline void SetConsoleColours(Console& console, const ConsoleColours& colours) {
  console.SetColours(RoundWhole(colours.Foreground), RoundWhole(colours.Background),
                     RoundWhole(colours.Border));
}

// The reverse pair of the bar menus: Background on Foreground, with Border.
inline void SetReverseColours(Console& console, const ConsoleColours& colours) {
  console.SetColours(RoundWhole(colours.Background), RoundWhole(colours.Foreground),
                     RoundWhole(colours.Border));
}

}  // namespace kesp
