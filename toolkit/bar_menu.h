#pragma once
// The bar menus: a vertical list of entries with a highlight bar moved by the
// arrow keys, Home and End. TOLBBAR1 is the shell's boxed menu with hot-key
// results; BAR1 (boxed) and BAR2 (entries already on screen) are the
// tutorial's. Each works at the cursor position: entry n stands on row
// cursor row + n from column cursor column + 1. A left click on an entry
// moves the highlight there and chooses it, as the keys would; a right click
// is Esc, and the wheel moves the highlight as Up and Down do.
#include <span>
#include <string>

#include "base/console_colours.h"
#include "screen/console.h"
#include "screen/text_at.h"

namespace kesp {

// Entries are numbered from 1; index 0 and empty entries at the end are not shown.
using MenuItems = std::span<const std::string>;

// The shell's hot keys, E D P N S H X in either case, by the Choice each gives.
enum class HotKey : int { Estimate = 91, Display, Print, Database, SetUp, Help, Exit };

// The Choice of every bar menu that Esc ended.
inline constexpr int kEscChoice = 0;

// How a TOLBBAR1 menu ended. Choice() is the code the shell keeps in
// Choice: the entry 1 to n, 0 for Esc, the hot key's 91 to 97, 99 for Alt+H.
struct MenuOutcome {
  enum class Ending { Entry, Esc, HotKey, AltH };
  static constexpr int kAltH = 99;

  Ending ending;
  int entry = 0;     // the entry chosen, for Entry
  HotKey hotKey{};   // the key pressed, for HotKey

  int Choice() const;
};

// Starts on StartChoice when KeepChoice is set and StartChoice is above 0,
// otherwise on entry 1. `hotKeyLabels` are the hot keys' labels on the
// screen: a click on one is the key of its first letter.
MenuOutcome TOLBBAR1(Console& console, const ConsoleColours& colours, MenuItems items, int Width, bool KeepChoice,
                     int StartChoice, std::span<const TextAt> hotKeyLabels);

// Starts on StartChoice when KeepChoice is set, otherwise on entry 1. Returns
// the Choice: the entry chosen, or kEscChoice.
int BAR1(Console& console, const ConsoleColours& colours, MenuItems items, int Width, bool KeepChoice,
         int StartChoice);

// Starts on Choice. Returns the Choice: the entry chosen, or kEscChoice.
int BAR2(Console& console, const ConsoleColours& colours, MenuItems items, int Choice, int Width);

}  // namespace kesp
