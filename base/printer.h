#pragma once
// The line printer: a line width, lines ended by CR LF, form feeds. Each call
// is one print operation; a failure is a RunTimeError with 24 (timeout),
// 25 (fault) or 27 (out of paper), and the failed call can simply be made
// again once the fault has been cleared. A print job is what a report prints
// up to and including its form feed; a printer may hold a job's lines until
// then. The destinations (files, commands, documents) are platform parts of
// their own.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/owed_report.h"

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
  // The report that the next operations print: its lines, then its form
  // feed. A printer that keeps what it owes knows from here what is still to come.
  virtual void StartReport(std::span<const std::string> lines) { static_cast<void>(lines); }
  virtual void SetWidth(int columns) = 0;
  virtual void PrintLine(std::string_view text) = 0;  // the text, then CR LF
  virtual void FormFeed() = 0;
  // A program hands over: whatever is still held (a job without its form
  // feed, the rest of a failed line) goes now, while the program's error
  // handler can report a failure and retry.
  virtual void EndJob() {}
  // The run is over: whatever is still held goes now, with nobody left to
  // ask; what is still owed then is kept in UNPRINTED.TXT, and the report
  // says what became of it. Never throws.
  virtual PrinterEndReport FinishRun() { return {}; }
  // What the printer owes of the report it prints, for a run that ends
  // without FinishRun (by a signal); null for a printer that keeps nothing.
  virtual const OwedReport* Owed() const { return nullptr; }
  // What it has printed; read at any moment, from a signal handler too.
  virtual PrintedSoFar Printed() const noexcept { return {}; }
  // Why it cannot print at all here (a library it needs is missing), for a
  // line after the run; empty while it can. Read at any moment too.
  virtual std::string_view Unavailable() const noexcept { return {}; }
};

// A printer that keeps what it owes of the report it prints, and counts the
// reports its destination has taken.
class OwingPrinter : public Printer {
 public:
  // `destination` says where the printouts go, as Printed() tells it.
  explicit OwingPrinter(std::string destination) : destination_(std::move(destination)) {}
  void StartReport(std::span<const std::string> lines) override { owed_.Expect(lines); }
  const OwedReport* Owed() const override { return &owed_; }
  PrintedSoFar Printed() const noexcept override { return {owed_.ReportsTaken(), 0, destination_}; }

 protected:
  OwedReport owed_;

 private:
  const std::string destination_;
};

}  // namespace kesp
