#pragma once
// A printout sent to the line printer as one print job, through the
// program's error handler: a printer fault shows the handler's messages for
// the numbered section of the step that failed, and Return goes on from
// where the printer says, so that nothing is printed twice.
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

  // The section of the job's step at `at`.
  int At(const PrintJob& job, JobPosition at) const;
};

// Brings the screen up to date, then prints the job: its line width, its
// lines and its form feed.
void PrintOut(ErrorHandler& errors, Console& console, Printer& printer, const PrintJob& job,
              const PrintSections& sections);

}  // namespace kesp
