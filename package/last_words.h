#pragma once
// What a run in a terminal says as a signal ends it: the lines it owes the
// printer, kept in UNPRINTED.TXT (or, where that file cannot take them,
// written on standard error), and one line that says how many and why.
#include <string_view>

#include "base/printer.h"

namespace kesp {

// From now on a signal that ends the run keeps what `printer` owes, the line
// on standard error naming the command `name`; null keeps nothing.
void KeepOwedLinesAtASignal(const Printer* printer, std::string_view name);

}  // namespace kesp
