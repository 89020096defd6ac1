#include "base/command_printer/command_printer.h"

#include "base/command_printer/print_command.h"
#include "base/file_printer/unprinted_file.h"
#include "base/run_time_error.h"
#include "screen/escaped_text.h"

namespace kesp {
namespace {

// The command's standard error as lines of a notice, each after two blanks.
std::string Indented(std::string_view text) {
  std::string lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines += "\n  " + std::string(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
  }
  return lines;
}

// The command as its words make it, blanks between them, as a message shows it.
std::string Spelt(const std::vector<std::string>& words) {
  std::string command;
  for (const std::string& word : words) {
    if (!command.empty()) command += ' ';
    command += Escaped(word);
  }
  return command;
}

}  // namespace

CommandPrinter::CommandPrinter(std::string_view command, std::chrono::milliseconds timeout)
    : OwingPrinter("through " + Spelt(CommandWords(command))), words_(CommandWords(command)), timeout_(timeout) {}

PrinterEndReport CommandPrinter::FinishRun() {
  PrinterEndReport report = LastDelivery(*this, owed_);
  report.notices.insert(report.notices.begin(), notices_.begin(), notices_.end());
  notices_.clear();
  return report;
}

// Nothing of the job is taken until the command has printed it: a failure
// at the form feed leaves it owed from where this delivery began.
void CommandPrinter::Deliver(const PrintJob& job, JobPosition from) {
  PrintCommandOutcome outcome;
  try {
    outcome = RunPrintCommand(words_, job.BytesFrom(from), timeout_);
  } catch (const RunTimeError& fault) {
    throw Failure(fault, job.FormFeed(), from);
  }
  const std::string name = words_.empty() ? std::string("(none)") : Escaped(words_[0]);
  if (outcome.errorNumber != 0 || !outcome.standardError.empty()) {
    std::string notice = "printer command " + name + ": " + (outcome.errorNumber == 0 ? "printed" : outcome.reason);
    if (!outcome.standardError.empty()) notice += "; its standard error ended:" + Indented(outcome.standardError);
    if (notices_.empty() || notices_.back() != notice) notices_.push_back(notice);
  }
  if (outcome.errorNumber == 0) return;
  PrinterFailure failure =
      Failure(RunTimeError(outcome.errorNumber, "printer command " + name + " " + outcome.reason), job.FormFeed(), from);
  failure.standardError = outcome.standardError;
  throw failure;
}

}  // namespace kesp
