#pragma once
// A printer's fault in a print job: the run-time error the error handler
// tells apart (24 device timeout, 25 device fault, 27 out of paper), where in
// the job it happened and where the job goes on once the fault is cleared,
// and what failed where, kept apart so that failures can be collected.
#include <string>
#include <utility>

#include "base/print_job.h"
#include "base/run_time_error.h"

namespace kesp {

// A destination's fault before it is placed in a job: its number, and why
// it happened, in the words that follow the printer's name in the line
// after the run ("No such file or directory", "ended with status 1").
struct DestinationFault : RunTimeError {
  DestinationFault(int errorNumber, std::string why) : RunTimeError(errorNumber, why), reason(std::move(why)) {}
  std::string reason;
};

// How a printer is named at the start of the line that says why it failed:
// "printer /home/user/reports.txt", "printer command lp".
struct PrinterNames {
  std::string destination;  // where it prints, as the line after the run says it ("to PRINTOUT.TXT in /home/user")
  std::string subject;      // the printer, as a line about its failure names it
};

struct PrinterFailure : RunTimeError {
  PrinterFailure(const DestinationFault& fault, JobPosition failedAt, JobPosition goOnFrom, const PrinterNames& names)
      : RunTimeError(fault.number, names.subject + ": " + fault.reason),
        at(failedAt),
        resumeFrom(goOnFrom),
        destination(names.destination),
        printer(names.subject),
        reason(fault.reason) {}

  JobPosition at;           // the operation that failed: the error handler names its section
  JobPosition resumeFrom;   // the first one the destination has not taken: where Return goes on, what is owed
  std::string destination;  // where the printer prints, as the line after the run says it ("through lp")
  std::string printer;      // the printer, as the line about the failure names it ("printer command lp")
  std::string reason;       // why, without the printer's name ("ended with status 1")
  std::string standardError;  // the last of what a printer command wrote on its standard error
};

}  // namespace kesp
