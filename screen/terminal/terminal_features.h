#pragma once
// What the program turns on for the terminal once the start-up probe has
// been answered: decided from the terminal's terminfo entry, its answers and
// the row of the known terminals that holds for it, never from TERM alone.
#include <optional>
#include <string_view>

#include "screen/terminal/cell_style.h"
#include "screen/terminal/frame_writer.h"
#include "screen/terminal/pc_palette.h"
#include "screen/terminal/startup_probe.h"
#include "screen/terminal/terminfo.h"

namespace kesp {

// KESP_PALETTE: the PC's colours for the run (pc, the default), or the
// terminal's own (terminal).
enum class PaletteChoice { kPc, kTerminal };

// The choice KESP_PALETTE's value makes; nothing for a value it cannot be.
std::optional<PaletteChoice> PaletteChoiceOf(const char* setting);

// KESP_MOUSE: the mouse's clicks and wheel taken by the program where the
// terminal reports them (1, the default), or left to the terminal, for
// selecting text (0).
enum class MouseChoice { kTake, kLeave };

// The choice KESP_MOUSE's value makes; nothing for a value it cannot be.
std::optional<MouseChoice> MouseChoiceOf(const char* setting);


// Whether the start-up probe asks for the terminal's sixteen colours: where
// they are to be set and its terminfo entry sets them by OSC 4.
bool AsksForThePalette(const TerminalCapabilities& caps, Palette palette, PaletteChoice choice);

// The bytes of a repeat trial for the start-up probe: where the entry names
// rep, the top left corner and a character repeated once; else none.
std::string RepeatTrial(const TerminalCapabilities& caps);

struct TerminalFeatures {
  bool synchronizedOutput = false;
  bool keyboardProtocol = false;
  FrameWriter::BeyondTerminfo beyondTerminfo;
  // The palette's change for the run; nothing where it is left alone: the
  // terminal's colours wanted, no colours shown, or no sure way to set the
  // PC's and give the terminal's back.
  std::optional<PaletteChange> palette;
  // The mouse's reports taken (mouse_reports.h): where they are wanted, the
  // entry names a mouse (kmous) and the terminal says it has the SGR form,
  // by its answer or by its row of the known terminals.
  bool mouseReports = false;
};

TerminalFeatures FeaturesOf(const TerminalCapabilities& caps, Palette palette, PaletteChoice choice, MouseChoice mouse,
                            const ProbeReplies& replies);

}  // namespace kesp
