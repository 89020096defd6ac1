#include "base/command_printer/command_printer.h"

#include "base/command_printer/print_command.h"
#include "base/file_printer/unprinted_file.h"
#include "screen/escaped_text.h"

namespace kesp {
namespace {

// The command as its words make it, blanks between them, as a message shows it.
std::string Spelt(const std::vector<std::string>& words) {
  std::string command;
  for (const std::string& word : words) {
    if (!command.empty()) command += ' ';
    command += Escaped(word);
  }
  return command;
}

// "through lp -o cpi=17" for where the printouts went, "printer command lp"
// for a line about its failures.
PrinterNames CommandNames(const std::vector<std::string>& words) {
  return {"through " + Spelt(words), "printer command " + (words.empty() ? std::string("(none)") : words[0])};
}

}  // namespace

CommandPrinter::CommandPrinter(std::string_view command, std::chrono::milliseconds timeout)
    : OwingPrinter(CommandNames(CommandWords(command))), words_(CommandWords(command)), timeout_(timeout) {}

PrinterEndReport CommandPrinter::FinishRun() { return LastDelivery(*this, owed_); }

// Nothing of the job is taken until the command has printed it: a failure
// at the form feed leaves it owed from where this delivery began.
void CommandPrinter::Deliver(const PrintJob& job, JobPosition from) {
  PrintCommandOutcome outcome;
  try {
    outcome = RunPrintCommand(words_, job.BytesFrom(from), timeout_);
  } catch (const DestinationFault& fault) {
    throw Failure(fault, job.FormFeed(), from);
  }
  if (outcome.errorNumber == 0) {
    if (!outcome.standardError.empty()) Note("printed", outcome.standardError);
    return;
  }
  PrinterFailure failure = Failure(DestinationFault(outcome.errorNumber, outcome.reason), job.FormFeed(), from);
  failure.standardError = outcome.standardError;
  throw failure;
}

}  // namespace kesp
