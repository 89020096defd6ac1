#pragma once
// A printout sent to the line printer through the program's error handler.
// Each print operation is a step of its own, so that after a printer fault
// the handler sends that operation again and nothing is printed twice.
#include <span>
#include <string>

#include "base/printer.h"
#include "framework/error_handler.h"
#include "screen/console.h"

namespace kesp {

// The numbered sections that the printout's steps lie in, for the error
// handler's final line: the width setting, the first `headingLines` lines,
// the lines after them, and the form feed.
struct PrintSections {
  int width;
  int heading;
  int headingLines;
  int body;
  int formFeed;
};

// Brings the screen up to date, sets the printer's line width, prints the
// lines and ends the job with a form feed.
void PrintOut(ErrorHandler& errors, Console& console, Printer& printer, int width, std::span<const std::string> lines,
              const PrintSections& sections);

}  // namespace kesp
