#pragma once
// What a run in a terminal says about its printer as it ends: when a signal
// ends it, why the printer failed (the last few distinct failures), and the
// lines it owes the printer, kept in UNPRINTED.TXT (or, where that file
// cannot take them, written on standard error) with one line that says how
// many and why; and however it ends, what the printer lacked to print at
// all and where the printouts went.
#include <string_view>

#include "base/printer.h"

namespace kesp {

// From now on a signal that ends the run says why `printer` failed, keeps
// what it owes, says what became of its printouts, the lines on standard
// error naming the command `name`, and then ends every descendant still
// living (EndEveryDescendant); null says and does nothing.
void KeepOwedLinesAtASignal(const Printer* printer, std::string_view name);

// On standard error, a line for what the printer lacked to print at all
// ("kesp: the PDF printer needs libharu, ..."), then "kesp: 3 reports printed
// to PRINTOUT.TXT in /home/user", each only when there is something to say;
// with async-signal-safe calls only.
void SayWhatBecameOfThePrintouts(std::string_view name, const Printer& printer);

}  // namespace kesp
