/*
 * Chooses the run's printer from the text of KESP_PRINTER, trying empty, command, PDF and plain
 * path in that order.
 */
#include "package/configured_printer.h"

#include <cstdlib>
#include <string>

#include "base/command_printer/command_printer.h"
#if KESP_PDF
#include "base/pdf_printer/pdf_printer.h"
#endif

namespace kesp {

std::unique_ptr<Printer> PrinterFor(std::string_view setting, std::chrono::milliseconds timeout) {
  if (setting.empty()) return std::make_unique<FilePrinter>(kDefaultPrinterFile, PrinterPath::Default, timeout);
  // Drops the bar: "|lp -o cpi=17" passes on "lp -o cpi=17". front() relies on the empty case
  // having returned above.
  if (setting.front() == '|') return std::make_unique<CommandPrinter>(setting.substr(1), timeout);
#if KESP_PDF
  if (pdf::IsPdfPath(setting)) return pdf::ConfiguredPdfPrinter(std::string(setting));
#endif
  return std::make_unique<FilePrinter>(std::string(setting), PrinterPath::Named, timeout);
}

std::unique_ptr<Printer> ConfiguredPrinter() {
  const char* setting = std::getenv("KESP_PRINTER");
  // A string_view cannot be made from a null pointer, so an unset variable becomes empty text.
  return PrinterFor(setting != nullptr ? setting : "", kPrinterTimeout);
}

}  // namespace kesp
