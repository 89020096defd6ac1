#pragma once
// What known terminals really do beyond their terminfo entries: one row per
// terminal and range of versions, each confirmed by running that terminal.
// A terminal is known by the name and version it gives to XTVERSION, or
// where it gives none by the kind and version of its secondary device
// attributes. Where no row holds, terminfo and the probe's answers rule:
// nothing is assumed from TERM alone.
#include <optional>
#include <string_view>

#include "screen/terminal/startup_probe.h"

namespace kesp {

// Each is known to hold (true), known not to hold (false), or left to the
// terminal's terminfo entry and its answers (nothing).
struct TerminalTraits {
  std::optional<bool> repeat{};              // honours REP, CSI n b
  std::optional<bool> eraseCharacters{};     // erases characters, ECH
  std::optional<bool> backgroundErase{};     // erases in the current background colour
  std::optional<bool> synchronizedOutput{};  // mode 2026
  std::optional<bool> keyboardProtocol{};    // the progressive keyboard protocol
  std::optional<bool> sgrMouse{};            // SGR mouse reports, mode 1006
  std::optional<bool> paletteSetting{};      // takes its sixteen colours by OSC 4
  std::optional<bool> paletteStack{};        // XTPUSHCOLORS and XTPOPCOLORS
};

struct KnownTerminal {
  std::string_view name;  // as XTVERSION gives it ("XTerm", "tmux"), or a name for a kind of DA2
  int secondaryKind;      // the kind its secondary device attributes give where XTVERSION is not answered; 0: none
  std::string_view from, to;  // the versions of the row, both included
  TerminalTraits traits;
};

// The row that holds for the terminal that gave `replies`, if any.
const KnownTerminal* KnownTerminalOf(const ProbeReplies& replies);

// Whether version `version` lies between `from` and `to`, both included:
// their numbers compared in turn ("3.3a" is 3.3; a missing number is 0).
bool VersionBetween(std::string_view version, std::string_view from, std::string_view to);

}  // namespace kesp
