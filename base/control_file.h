#pragma once
// The control file TOLBCNTL.FIL: fixed 37-byte records in the current
// directory; record 9 holds the colour settings as plain decimal digits.
#include <optional>
#include <string>
#include <string_view>

#include "base/console_colours.h"
#include "base/local_file.h"
#include "screen/console.h"

namespace kesp {

inline constexpr int kRecordLength = 37;
inline constexpr int kColourRecord = 9;
inline constexpr const char* kControlFileName = "TOLBCNTL.FIL";

// The 37 bytes of a record.
using ControlRecord = std::string;

enum class MonitorType { Colour, Monochrome };

// The values the reading program keeps for itself; Foreground, Background and
// Border go to the chained state.
struct ColourScheme {
  int TitleColour = 0;
  int HighlightColour = 0;
  int SpareColour = 0;
  int WindowFrameAttr = 0;
  int WindowTextAttr = 0;
  int ScreenTextAttr = 0;
};

// The file name the error handler prints, as two parts.
struct CurrentFileName {
  std::string name;
  std::string extension;
};

// The name of the control file as the error handler prints it: set before
// the record is read, so that a failure to read it is reported with it.
inline const CurrentFileName kControlFileCurrentName{":TOLBCNTL", ".FIL"};

// The ready-made record for a monitor type.
ControlRecord MakeControlRecord(MonitorType type);

// The number a text starts with: leading blanks skipped, then a sign and the
// longest decimal number that follows; 0 when there is none ("1A" is 1, "A1" is 0).
double DecimalValue(std::string_view text);

// The nine fields of a record, by position, each rounded to a whole number.
struct ControlFields {
  ConsoleColours colours;
  ColourScheme scheme;
};
ControlFields ParseControlRecord(std::string_view record);

// The attribute of fg on bg, as the console forms it.
inline int MakeTextAttribute(int fg, int bg) { return ColourAttribute(fg, bg); }

// Reads record 9 (creating an empty file when there is none), applies the
// monochrome override of a monochrome console to the colours, sets the
// console colours and returns what it read. A file error is a RunTimeError.
ControlFields ReadControlRecord(Console& console, LocalFiles& files);

// The monitor type whose ready-made record record 9 holds, byte for byte;
// nothing for any other record. A file error is a RunTimeError.
std::optional<MonitorType> ReadyMadeMonitorType(LocalFiles& files);

// Replaces record 9 with the ready-made record; records before it that do not
// exist yet are filled with blanks. The running program's colours stay.
void WriteControlRecord(LocalFiles& files, MonitorType type);

}  // namespace kesp
