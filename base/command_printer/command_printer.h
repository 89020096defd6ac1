#pragma once
// The printer for a command such as a spooler: the lines of a job are kept,
// and at the job's form feed the whole job goes to a command started for it
// (see RunPrintCommand). A failed job is given whole to a new command when
// the form feed is retried, so a successful delivery carries each line once.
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

  // Nothing is sent: a spooler has no width to set, and lines go out as they
  // are, never wrapped.
  void SetWidth(int) override {}
  void PrintLine(std::string_view text) override;
  void FormFeed() override;
  // Lines kept without a form feed go as a job of their own.
  void EndJob() override;
  // What became of the jobs that failed, and what the command said on its
  // standard error, come with the report.
  PrinterEndReport FinishRun() override;

 private:
  void Deliver();

  std::vector<std::string> words_;
  std::chrono::milliseconds timeout_;
  bool formFeedHanded_ = false;  // the form feed being retried is held already
  std::vector<std::string> notices_;
};

}  // namespace kesp
