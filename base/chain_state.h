#pragma once
// The block of values that crosses every hand-over from one program to the next.
#include <array>
#include <string>

#include "base/console_colours.h"
#include "screen/console.h"

namespace kesp {

inline constexpr int kTrue = -1;
inline constexpr int kFalse = 0;

// A whole 80 x 25 screen, in the layout of a saved region of rows 1-25, columns 1-80.
using ScreenBuffer = std::array<Cell, kScreenCells>;

struct ChainState : ConsoleColours {  // Foreground, Background, Border come first
  std::string RequestCode;            // up to 4 characters
  ScreenBuffer ResumeScreen{};
  ScreenBuffer MainMenuScreen{};
  ScreenBuffer SubMenuScreen{};
  ScreenBuffer BareMainMenuScreen{};
  int ReturnFlag = kFalse;
  std::string MenuId;  // "11" to "17", or empty
};

}  // namespace kesp
