#pragma once
// The bar menus: a vertical list of entries with a highlight bar moved by the
// arrow keys, Home and End. TOLBBAR1 is the shell's boxed menu with hot-key
// results; BAR1 (boxed) and BAR2 (entries already on screen) are the
// tutorial's. Each works at the cursor position: entry n stands on row
// cursor row + n from column cursor column + 1.
#include <span>
#include <string>

#include "base/console_colours.h"
#include "screen/console.h"

namespace kesp {

// Entries are numbered from 1; index 0 and empty entries at the end are not shown.
using MenuItems = std::span<const std::string>;

// Result codes of TOLBBAR1 besides the entry numbers.
namespace menu_result {
inline constexpr int kEsc = 0;
inline constexpr int kHotKeyE = 91;  // E D P N S H X give 91 to 97
inline constexpr int kAltH = 99;
}  // namespace menu_result

void TOLBBAR1(Console& console, const ConsoleColours& colours, MenuItems items, int& Choice, int Width,
              int KeepChoice, int StartChoice);

void BAR1(Console& console, const ConsoleColours& colours, MenuItems items, int& Choice, int Width, int KeepChoice,
          int StartChoice);

void BAR2(Console& console, const ConsoleColours& colours, MenuItems items, int& Choice, int Width);

}  // namespace kesp
