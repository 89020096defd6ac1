#pragma once
// The end of the run for a printer: the job it still owes printed once
// more, what is owed after that kept in UNPRINTED.TXT, and why it failed.
#include <string_view>

#include "base/owed_report.h"
#include "base/printer.h"

namespace kesp {

inline constexpr const char* kUnprintedFileName = "UNPRINTED.TXT";

// Prints the job that `printer` owes once more, from where it is owed, when
// it owes one. What is owed then is appended to UNPRINTED.TXT of the current
// directory (a regular file only, never through a link) and forgotten; the
// report says how many lines and why, and marks the run failed. Where the
// file cannot take them, the lines themselves go to standard error. The
// report's first lines are the printer's notices: why it failed, each
// distinct failure once, that last try's among them.
PrinterEndReport LastDelivery(Printer& printer, OwedReport& owed);

// Appends `bytes` to UNPRINTED.TXT with async-signal-safe calls only; the
// errno of the failure, or 0.
int KeepUnprinted(std::string_view bytes) noexcept;

}  // namespace kesp
