#pragma once
// The control file as the package ships it (data/TOLBCNTL.FIL), which the
// tests put where a program starts, and the attributes its colour record
// gives the screens.
#include <string>

namespace kesp::test {

// Eight blank records, then the colour record.
std::string ShippedControlFile();

// Writes it as TOLBCNTL.FIL into the current directory.
void WriteShippedControlFile();

// The colour record "150104121403071112031" as the screens show it.
inline constexpr int kNormalAttr = 0x1F;       // Foreground 15 on Background 1: frames and plain text
inline constexpr int kReverseAttr = 0x71;      // 1 on 15, shown as 1 on 7: a menu's highlighted entry
inline constexpr int kTitleAttr = 0x1C;        // TitleColour 12 on 1
inline constexpr int kNameAttr = 0x1E;         // HighlightColour 14 on 1: the names in the tutorial's pages
inline constexpr int kScreenTextAttr = 31;     // ScreenTextAttr: bright white on blue
inline constexpr int kWindowTextAttr = 112;    // WindowTextAttr: black on light grey
inline constexpr int kWindowFrameAttr = 71;    // WindowFrameAttr: light grey on red

}  // namespace kesp::test
