#pragma once
// The printer that the setting KESP_PRINTER names.
#include <chrono>
#include <memory>
#include <string_view>

#include "common/printer.h"

namespace kesp {

// How long a printer may take to take output (a FIFO to get a reader, a
// command to take its job and end) before the user is told that it does not answer.
inline constexpr std::chrono::milliseconds kPrinterTimeout{5000};

inline constexpr const char* kDefaultPrinterFile = "PRINTOUT.TXT";

// A path appends to that file, line by line, following links (a FIFO is a
// printer too); a path ending in ".pdf" is a PDF document where the build has
// the PDF printer; a value beginning with '|' is a command, started without a
// shell for each job; empty, lines are appended to PRINTOUT.TXT of the
// current directory, never through a link. Nothing is opened or started
// before the first print operation.
std::unique_ptr<Printer> PrinterFor(std::string_view setting, std::chrono::milliseconds timeout);

// The printer for KESP_PRINTER, with the time-out above.
std::unique_ptr<Printer> ConfiguredPrinter();

}  // namespace kesp
