/*
 * Gathers lines into job_ and runs the command once for each job; Deliver clears job_ only after
 * RunPrintCommand returns, so a delivery that throws leaves it for another try.
 */
#include "common/posix/command/command_printer.h"

#include "common/posix/printer/line_bytes.h"
#include "common/posix/command/print_command.h"
#include "common/posix/printer/unprinted_file.h"

namespace kesp {

CommandPrinter::CommandPrinter(std::string_view command, std::chrono::milliseconds timeout)
    : words_(CommandWords(command)), timeout_(timeout) {}

void CommandPrinter::PrintLine(std::string_view text) {
  job_ += LineBytes(text);
  formFeedKept_ = false;
}

// The flag survives a failed Deliver, so a repeated call does not add a second form feed.
void CommandPrinter::FormFeed() {
  if (!formFeedKept_) job_ += kFormFeedLine;
  formFeedKept_ = true;
  Deliver();
}

void CommandPrinter::EndJob() { Deliver(); }

PrinterEndReport CommandPrinter::FinishRun() {
  PrinterEndReport report = LastDelivery([this] { Deliver(); }, job_);
  job_.clear();
  return report;
}

void CommandPrinter::Deliver() {
  if (job_.empty()) return;
  RunPrintCommand(words_, job_, timeout_);
  job_.clear();
  formFeedKept_ = false;
}

}  // namespace kesp
