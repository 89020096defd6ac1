/*
 * Records a job as owed before delivering it, and settles that record however delivery ends.
 */
#include "base/printer.h"

namespace kesp {

void OwingPrinter::Print(const PrintJob& job, JobPosition from) {
  owed_.Owe(job, from);
  try {
    try {
      Deliver(job, from);
    } catch (const DestinationFault& fault) {
      const JobPosition at = owed_.From();
      // Thrown within the outer try, so the handler below records it too.
      throw Failure(fault, at, at);
    }
  } catch (const PrinterFailure& failure) {
    owed_.TakenUpTo(failure.resumeFrom);
    notices_.Add(failure.printer, failure.reason, failure.standardError);
    throw;
  }
  owed_.JobTaken();
}

}  // namespace kesp
