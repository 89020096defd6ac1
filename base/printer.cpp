#include "base/printer.h"

namespace kesp {

void OwingPrinter::Print(const PrintJob& job, JobPosition from) {
  owed_.Owe(job, from);
  try {
    Deliver(job, from);
  } catch (const PrinterFailure& failure) {
    owed_.TakenUpTo(failure.resumeFrom);
    throw;
  } catch (const RunTimeError& fault) {
    const JobPosition at = owed_.From();
    throw Failure(fault, at, at);
  }
  owed_.JobTaken();
}

}  // namespace kesp
