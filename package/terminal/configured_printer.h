#pragma once
// The printer that the setting KESP_PRINTER names, for the terminal edition.
#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "base/file_printer/file_printer.h"

namespace kesp {

// A path appends to that file, line by line, following links (a FIFO is a
// printer too); a path ending in ".pdf" is a PDF document where the build has
// the PDF printer; a value beginning with '|' is a command, started without a
// shell for each job; empty, lines are appended to PRINTOUT.TXT of the
// current directory, never through a link. Nothing is opened or started
// before the first print operation.
std::unique_ptr<Printer> PrinterFor(std::string_view setting, std::chrono::milliseconds timeout);

// Where a looping tour prints when KESP_PRINTER is unset: a file of the
// current directory that each run rewrites, so that it never grows beyond
// one tour's printouts.
inline constexpr const char* kTourPrinterFile = "TOUR.TXT";

// The printer for KESP_PRINTER, with the time-out above; unset, for a run of
// a looping tour, TOUR.TXT.
std::unique_ptr<Printer> ConfiguredPrinter(bool loopingTour = false);

// Why the printer's settings cannot work, for a refusal before the screen
// starts: a KESP_PRINTER command that is no executable file (looked up on
// PATH unless it names a path), a KESP_PAPER that names no paper for a PDF
// document. Empty when they can.
std::string PrinterSettingFault();

}  // namespace kesp
