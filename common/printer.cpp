#include "common/printer.h"

#include <cstdlib>
#include <string_view>

#include "common/command_destination.h"
#include "common/file_destination.h"

namespace kesp {

std::unique_ptr<Printer> ConfiguredPrinter() {
  const char* setting = std::getenv("KESP_PRINTER");
  const std::string_view destination = setting != nullptr ? setting : "";
  if (destination.empty()) return FilePrinter("PRINTOUT.TXT");
  if (destination.front() == '|') return CommandPrinter(destination.substr(1));
  return FilePrinter(std::string(destination));
}

}  // namespace kesp
