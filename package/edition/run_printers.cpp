/*
 * Owns one printer at a time and adds up their end reports, so that several runs of a tour yield
 * one PrinterEndReport.
 */
#include "package/edition/run_printers.h"

#include <utility>

namespace kesp {

Printer& RunPrinters::Fresh() {
  if (printer_) Keep(printer_->FinishRun());
  printer_ = make_();
  return *printer_;
}

PrinterEndReport RunPrinters::Finish() {
  if (printer_) Keep(printer_->FinishRun());
  // Handing the report over leaves said_ empty.
  return std::exchange(said_, {});
}

void RunPrinters::Keep(PrinterEndReport report) {
  said_.notices.insert(said_.notices.end(), report.notices.begin(), report.notices.end());
  said_.unkeptLines += report.unkeptLines;
  said_.failed = said_.failed || report.failed;
}

}  // namespace kesp
