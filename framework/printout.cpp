/*
 * Turns a printer fault into an error in the numbered section of the failed step, and tries again
 * until the job is through.
 */
#include "framework/printout.h"

namespace kesp {

int PrintSections::At(const PrintJob& job, JobPosition at) const {
  switch (job.StepAt(at)) {
    case JobStep::Width: return width;
    case JobStep::Line: return job.LineIndex(at) < static_cast<std::size_t>(headingLines) ? heading : body;
    case JobStep::FormFeed: return formFeed;
  }
  return body;
}

void PrintOut(ErrorHandler& errors, Console& console, Printer& printer, const PrintJob& job,
              const PrintSections& sections) {
  console.Present();
  // ErrorHandler::Run would repeat the whole step after a fault; this loop keeps its own position
  // across retries.
  for (JobPosition from = kJobStart;;) {
    try {
      printer.Print(job, from);
      return;
    } catch (const PrinterFailure& failure) {
      errors.Handle(failure.number, sections.At(job, failure.at));  // returns only to retry
      from = failure.resumeFrom;
    }
  }
}

}  // namespace kesp
