#pragma once
// The printer for a command such as a spooler: each job goes whole to a
// command started for it at the job's form feed (see RunPrintCommand). A
// failed job is given whole to a new command on its retry, so a successful
// delivery carries each line once.
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "base/printer.h"

namespace kesp {

class CommandPrinter final : public OwingPrinter {
 public:
  // `command` is split on blanks; `timeout` bounds how long the command may
  // go without reading more of its job or ending.
  CommandPrinter(std::string_view command, std::chrono::milliseconds timeout);

  // Why jobs failed, and what the command said on its standard error as it
  // printed, come with the report.
  PrinterEndReport FinishRun() override;

 private:
  // The job as a spooler takes it: its lines as they are, never wrapped (a
  // spooler has no width to set), and its form feed.
  void Deliver(const PrintJob& job, JobPosition from) override;

  std::vector<std::string> words_;
  std::chrono::milliseconds timeout_;
};

}  // namespace kesp
