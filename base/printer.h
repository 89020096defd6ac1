#pragma once
// The line printer: a line width, lines ended by CR LF, form feeds. A report
// goes to it as one print job (base/print_job.h), with the position to go
// on from after a fault. A fault is a PrinterFailure (24 timeout, 25 fault,
// 27 out of paper) that says which operation failed and from which one the
// job goes on once the fault has been cleared. The destinations (files,
// commands, documents) are platform parts of their own.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/owed_report.h"
#include "base/print_job.h"
#include "base/printer_failure.h"
#include "base/printer_notices.h"

namespace kesp {

// What a printer has to say once the run is over and the terminal is back:
// lines for standard error, and whether the run failed on its account.
struct PrinterEndReport {
  std::vector<std::string> notices;
  bool failed = false;
  std::string unkeptLines;  // owed lines that no file would take, for standard error as they are
};

// What a printer has printed so far, for the line after the run that says
// where the printouts went.
struct PrintedSoFar {
  std::size_t reports = 0;       // reports whose form feed the destination has taken
  std::size_t pages = 0;         // the pages of a paged document; 0 for a line device
  std::string_view destination;  // where they went: "to PRINTOUT.TXT in /home/user", "through lp"
};

class Printer {
 public:
  virtual ~Printer() = default;
  // Prints `job` from `from` on: kJobStart for a new job, or the resumeFrom
  // of the failure this job last met. Returns once the destination has
  // taken the whole job; a fault is a PrinterFailure.
  virtual void Print(const PrintJob& job, JobPosition from) = 0;
  // The run is over: what is still owed goes once more, with nobody left
  // to ask; what is owed then is kept in UNPRINTED.TXT, and the report says
  // what became of it. Never throws.
  virtual PrinterEndReport FinishRun() { return {}; }
  // What the printer owes of the job it prints, for a run that ends
  // without FinishRun (by a signal); null for a printer that keeps nothing.
  virtual const OwedReport* Owed() const { return nullptr; }
  // What it has printed; read at any moment, from a signal handler too.
  virtual PrintedSoFar Printed() const noexcept { return {}; }
  // What it has to say after the run (why it failed, each distinct failure
  // once); read at any moment, from a signal handler too. Null for a
  // printer that has nothing to say.
  virtual const PrinterNotices* Notices() const noexcept { return nullptr; }
  // Why it cannot print at all here (a library it needs is missing), for a
  // line after the run; empty while it can. Read at any moment too.
  virtual std::string_view Unavailable() const noexcept { return {}; }
};

// A printer that keeps what it owes of the job it prints, counts the jobs
// its destination has taken, and notes each failure.
class OwingPrinter : public Printer {
 public:
  // `names` say where the printouts go, as Printed() tells it, and what the
  // lines about its failures call the printer.
  explicit OwingPrinter(PrinterNames names) : names_(std::move(names)) {}
  // Owes the job from `from`, then less as the destination takes it; a
  // fault leaves it owed from where the failure says the job goes on, and
  // is noted.
  void Print(const PrintJob& job, JobPosition from) final;
  const OwedReport* Owed() const override { return &owed_; }
  PrintedSoFar Printed() const noexcept override { return {owed_.ReportsTaken(), 0, names_.destination}; }
  const PrinterNotices* Notices() const noexcept override { return &notices_; }

 protected:
  // Gives the destination `job` from `from` on, calling Took as it takes
  // each operation. A fault is the PrinterFailure that Failure makes, or a
  // DestinationFault, which is taken to be at the first operation not
  // taken, the job going on from there.
  virtual void Deliver(const PrintJob& job, JobPosition from) = 0;
  void Took(JobPosition next) { owed_.TakenUpTo(next); }
  PrinterFailure Failure(const DestinationFault& fault, JobPosition at, JobPosition resumeFrom) const {
    return PrinterFailure(fault, at, resumeFrom, names_);
  }
  // Something worth saying after the run that is no failure (what a command
  // wrote on its standard error as it printed).
  void Note(std::string_view reason, std::string_view standardError) {
    notices_.Add(names_.subject, reason, standardError);
  }

  OwedReport owed_;

 private:
  const PrinterNames names_;
  PrinterNotices notices_;
};

}  // namespace kesp
