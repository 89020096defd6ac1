/*
 * Chooses the printer from the environment setting, testing for none, then a command, then a PDF
 * path, with a plain file as the rest.
 */
#include "common/printer.h"

#include <cstdlib>
#include <string_view>

#include "common/command_destination.h"
#include "common/file_destination.h"
#if KESP_PDF
#include "common/pdf/pdf_printer.h"
#endif

namespace kesp {

std::unique_ptr<Printer> ConfiguredPrinter() {
  const char* setting = std::getenv("KESP_PRINTER");
  const std::string_view destination = setting != nullptr ? setting : "";
  if (destination.empty()) return FilePrinter("PRINTOUT.TXT");
  // Tested before the PDF ending, so "|lp a.pdf" is still a command.
  if (destination.front() == '|') return CommandPrinter(destination.substr(1));
#if KESP_PDF
  if (pdf::IsPdfPath(destination)) return pdf::ConfiguredPdfPrinter(std::string(destination));
#endif
  return FilePrinter(std::string(destination));
}

}  // namespace kesp
