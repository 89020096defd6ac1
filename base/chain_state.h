#pragma once
// The block of values that crosses every hand-over from one program to the next.
#include <array>
#include <string>

#include "base/console_colours.h"
#include "screen/console.h"

namespace kesp {

// A flag as the system keeps it: a number, -1 for true and 0 for false. Only
// those two are ever stored; a test of a flag asks whether it is True.
enum class Flag : int { False = 0, True = -1 };

// A whole 80 x 25 screen, in the layout of a saved region of rows 1-25, columns 1-80.
using ScreenBuffer = std::array<Cell, kScreenCells>;

struct ChainState : ConsoleColours {  // Foreground, Background, Border come first
  std::string RequestCode;            // up to 4 characters
  ScreenBuffer ResumeScreen{};
  ScreenBuffer MainMenuScreen{};
  ScreenBuffer SubMenuScreen{};
  ScreenBuffer BareMainMenuScreen{};
  Flag ReturnFlag = Flag::False;
  std::string MenuId;  // "11" to "17", or empty
};

}  // namespace kesp
