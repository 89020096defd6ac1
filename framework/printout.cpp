/*
 * Even with no lines to print, the width is set and a form feed sent, each as its own retryable
 * step.
 */
#include "framework/printout.h"

namespace kesp {

void PrintOut(ErrorHandler& errors, Console& console, Printer& printer, int width, std::span<const std::string> lines,
              const PrintSections& sections) {
  console.Present();
  printer.StartReport(lines);
  errors.Run(sections.width, [&] { printer.SetWidth(width); });
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const bool heading = i < static_cast<std::size_t>(sections.headingLines);
    errors.Run(heading ? sections.heading : sections.body, [&] { printer.PrintLine(lines[i]); });
  }
  errors.Run(sections.formFeed, [&] { printer.FormFeed(); });
}

}  // namespace kesp
