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

struct PrinterFailure : RunTimeError {
  PrinterFailure(const RunTimeError& fault, JobPosition failedAt, JobPosition goOnFrom, std::string where)
      : RunTimeError(fault), at(failedAt), resumeFrom(goOnFrom), destination(std::move(where)) {}

  JobPosition at;           // the operation that failed: the error handler names its section
  JobPosition resumeFrom;   // the first one the destination has not taken: where Return goes on, what is owed
  std::string destination;  // where the printer prints, as the line after the run says it ("through lp")
  std::string standardError;  // the last of what a printer command wrote on its standard error
};

}  // namespace kesp
