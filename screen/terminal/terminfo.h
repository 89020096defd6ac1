#pragma once
// What the terminal in use can do, read from its terminfo entry through
// ncurses' tinfo library (ncurses itself does not draw).
#include <array>
#include <optional>
#include <string>

#include "screen/terminal/key_decoder.h"

namespace kesp {

// The capabilities the frame writer and the key reader use, by their terminfo
// names. Strings are as the entry gives them, padding removed; empty where the
// entry has none. The parametrised ones go through Expand.
struct TerminalCapabilities {
  std::string cup, home, cr, clear;                             // placing the cursor, clearing
  std::string cuf, cuf1, cub, cub1, cud, cud1, cuu, cuu1, hpa, vpa;  // relative and one-axis moves
  std::string ech;                                              // erasing a run of characters
  std::string rep;                                              // repeating a character
  std::string civis, cnorm;                                     // hiding and showing the cursor
  std::string smcup, rmcup;                                     // the program's own screen
  std::string enacs, smacs, rmacs;                              // the line-drawing set
  std::string rmam, smam;                                       // automatic margins off and on
  std::string sgr0, bold, blink, rev, smul, rmul, setaf, setab, op;  // renditions and colours
  std::string bel;
  std::string initc;  // setting a colour of the palette (its form only: the values are the program's)
  std::string kmous;  // how the mouse's reports begin; empty where the entry names no mouse
  int colors = 0;
  bool bce = false;   // erasing fills with the current background colour
  bool am = false;    // writing the last column wraps
  bool xenl = false;  // ... only at the next character
  // The terminal's character for each letter of the line-drawing set; 0
  // where the set has none.
  std::array<char, 128> acs{};
  KeyTable keys;  // the key strings of the entry
};

// The entry of the terminal type `name`; nothing when the type is unknown.
std::optional<TerminalCapabilities> ReadTerminfo(const char* name);

// A parametrised capability with its parameters filled in.
std::string Expand(const std::string& capability, int first, int second = 0);

}  // namespace kesp
