#pragma once
// What a run in a terminal says about its printer as it ends: the lines it
// owes the printer, when a signal ends it, kept in UNPRINTED.TXT (or, where
// that file cannot take them, written on standard error) with one line that
// says how many and why; and however it ends, what the printer lacked to
// print at all and where the printouts went.
#include <string_view>

#include "base/printer.h"

namespace kesp {

// From now on a signal that ends the run keeps what `printer` owes and says
// what became of its printouts, the lines on standard error naming the command
// `name`; null says nothing.
void KeepOwedLinesAtASignal(const Printer* printer, std::string_view name);

// On standard error, a line for what the printer lacked to print at all
// ("kesp: the PDF printer needs libharu, ..."), then "kesp: 3 reports printed
// to PRINTOUT.TXT in /home/user", each only when there is something to say;
// with async-signal-safe calls only.
void SayWhatBecameOfThePrintouts(std::string_view name, const Printer& printer);

}  // namespace kesp
