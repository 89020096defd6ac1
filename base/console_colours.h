#pragma once
// The three colour numbers every module of a program reads: the normal text
// colours and the border, as the control record gave them, rounded to whole
// numbers when it was read.
#include "screen/console.h"

namespace kesp {

struct ConsoleColours {
  int Foreground = 0;
  int Background = 0;
  int Border = 0;
};

// The nearest whole number, halves to the even neighbour (2.5 is 2, 3.5 is 4):
// how a number the control record spells becomes a colour or an attribute.
// A value beyond int's range gives the nearest end of it, and NaN gives 0.
int RoundWhole(double value);

// Foreground on Background; the border stays as it is.
inline void SetNormalColours(Console& console, const ConsoleColours& colours) {
  console.SetColours(colours.Foreground, colours.Background);
}

// Foreground on Background with Border.
inline void SetConsoleColours(Console& console, const ConsoleColours& colours) {
  console.SetColours(colours.Foreground, colours.Background, colours.Border);
}

// The reverse pair of the bar menus: Background on Foreground, with Border.
inline void SetReverseColours(Console& console, const ConsoleColours& colours) {
  console.SetColours(colours.Background, colours.Foreground, colours.Border);
}

}  // namespace kesp
