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

// The shell's hot keys, E D P N S H X in either case, by the Choice each gives.
enum class HotKey : int { Estimate = 91, Display, Print, Database, SetUp, Help, Exit };

// How a TOLBBAR1 menu ended. Choice() is the code the menu leaves in
// Choice: the entry 1 to n, 0 for Esc, the hot key's 91 to 97, 99 for Alt+H.
struct MenuOutcome {
  enum class Ending { Entry, Esc, HotKey, AltH };
  static constexpr int kEsc = 0;
  static constexpr int kAltH = 99;

  Ending ending;
  int entry = 0;     // the entry chosen, for Entry
  HotKey hotKey{};   // the key pressed, for HotKey

  int Choice() const;
};

// Leaves the outcome's code in Choice, as the shell reads it, and returns the outcome.
MenuOutcome TOLBBAR1(Console& console, const ConsoleColours& colours, MenuItems items, int& Choice, int Width,
                     bool KeepChoice, int StartChoice);

// Choice: the entry chosen, or 0 for Esc.
void BAR1(Console& console, const ConsoleColours& colours, MenuItems items, int& Choice, int Width, bool KeepChoice,
          int StartChoice);

// Choice: the entry highlighted first; then the entry chosen, or 0 for Esc.
void BAR2(Console& console, const ConsoleColours& colours, MenuItems items, int& Choice, int Width);

}  // namespace kesp
