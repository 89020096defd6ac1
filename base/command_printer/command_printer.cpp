#include "base/command_printer/command_printer.h"

#include "base/command_printer/print_command.h"
#include "base/file_printer/line_bytes.h"
#include "base/file_printer/unprinted_file.h"

namespace kesp {

CommandPrinter::CommandPrinter(std::string_view command, std::chrono::milliseconds timeout)
    : words_(CommandWords(command)), timeout_(timeout) {}

void CommandPrinter::PrintLine(std::string_view text) {
  job_ += LineBytes(text);
  formFeedKept_ = false;
}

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
