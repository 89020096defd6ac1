#pragma once
// What a run in a terminal says about its printer as it ends: the lines it
// owes the printer, when a signal ends it, kept in UNPRINTED.TXT (or, where
// that file cannot take them, written on standard error) with one line that
// says how many and why; and however it ends, one line that says where the
// printouts went.
#include <string_view>

#include "base/printer.h"

namespace kesp {

// From now on a signal that ends the run keeps what `printer` owes and says
// where its printouts went, the lines on standard error naming the command
// `name`; null says nothing.
void KeepOwedLinesAtASignal(const Printer* printer, std::string_view name);

// "kesp: 3 reports printed to PRINTOUT.TXT in /home/user" on standard error,
// or nothing when no report was printed; with async-signal-safe calls only.
void SayWhereThePrintoutsWent(std::string_view name, const Printer& printer);

}  // namespace kesp
