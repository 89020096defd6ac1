#pragma once
// The printer of each run of an edition: a looping tour has a fresh one for
// each of its runs, the one before finished as at the end of any run; what
// those ends say is kept until the display has closed.
#include <functional>
#include <memory>

#include "base/printer.h"

namespace kesp {

class RunPrinters {
 public:
  using Make = std::function<std::unique_ptr<Printer>()>;
  explicit RunPrinters(Make make) : make_(std::move(make)) {}

  // The printer of the next run; the one before is finished first.
  Printer& Fresh();

  // The last run's printer finished: what every run's end said, and whether
  // printing failed in any.
  PrinterEndReport Finish();

  // The last run's printer, or null before the first run.
  const Printer* Last() const { return printer_.get(); }

 private:
  void Keep(PrinterEndReport report);

  Make make_;
  std::unique_ptr<Printer> printer_;
  PrinterEndReport said_;
};

}  // namespace kesp
